/*
 * Records a screen's widgets in one walk: their paint order, those the screen shows and the panels
 * among them. The queries then compare places, order and rendered pixels, all in screen
 * coordinates. A Form is cut to its design size.
 */
#include "ScreenLayers.h"

#include "ui/Form.h"

#include <QWidget>

namespace {

// A Form is measured by its design size from the origin, so anything beyond that counts as off the
// screen even where the widget is larger.
QRect screenRect(QWidget* screen) {
    if (auto* form = qobject_cast<Form*>(screen))
        return QRect(QPoint(0, 0), form->designSize());
    return screen->rect();
}

// A frame of controls with a background of its own, such as the settings the child opens.
bool isPanel(const QWidget* w) {
    // A panel needs at least one direct child widget, so a filled label on its own is not one.
    return w->autoFillBackground() &&
           !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

} // namespace

ScreenLayers::ScreenLayers(QWidget* screen) : screen_(screen) {
    // A parent paints before its children, and children in their stacking order: the order of
    // a walk down the tree.
    QList<QWidget*> walk{screen};
    // Children are pushed in reverse so that the first one pops first. For a screen holding A and
    // B, with C inside A, the order is screen 0, A 1, C 2, B 3.
    while (!walk.isEmpty()) {
        QWidget* w = walk.takeLast();
        order_.insert(w, int(order_.size()));
        // The screen gets a place in the order but is not listed as shown.
        if (w != screen && w->isVisibleTo(screen)) {
            shown_ << w;
            if (isPanel(w))
                panels_ << w;
        }
        const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto c = children.crbegin(); c != children.crend(); ++c)
            if (!(*c)->isWindow())
                walk << *c;
    }
}

QImage ScreenLayers::drawingOver(QWidget* control, const QRect& area) const {
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // The area is moved into the control's coordinates, so render draws exactly that region at the
    // image's origin.
    const QRect source = area.translated(-placeOf(control).topLeft());
    control->render(&image, QPoint(), QRegion(source), QWidget::DrawChildren);
    return image;
}

bool ScreenLayers::inksIn(QWidget* control, const QRect& area) const {
    // Only the visible part is drawn; with none visible the answer is false and nothing is
    // rendered.
    const QRect part = area & visibleArea(control);
    if (part.isEmpty())
        return false;
    const QImage image = drawingOver(control, part);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (inked(row[x]))
                return true;
    }
    return false;
}

bool ScreenLayers::panelOver(const QWidget* control, const QRect& area) const {
    for (const QWidget* panel : panels_)
        if (!related(panel, control) && placeOf(panel).intersects(area) && above(panel, control))
            return true;
    return false;
}

const QWidget* ScreenLayers::openedPanelHolding(const QWidget* control) const {
    for (const QWidget* panel : panels_)
        if (panel == control || panel->isAncestorOf(control))
            return panel;
    return nullptr;
}

QRect placeOn(const QWidget* control, const QWidget* screen) {
    return QRect(control->mapTo(screen, QPoint(0, 0)), control->size());
}

QRect visibleArea(const QWidget* control, QWidget* screen) {
    QRect area = screenRect(screen) & placeOn(control, screen);
    // The screen's rect cuts the control's place first, then each parent up to the screen cuts it
    // further.
    for (QWidget* w = control->parentWidget(); w && w != screen; w = w->parentWidget())
        area &= placeOn(w, screen);
    return area;
}

bool related(const QWidget* a, const QWidget* b) {
    return a == b || a->isAncestorOf(b) || b->isAncestorOf(a);
}
