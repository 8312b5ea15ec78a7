// What a text stands on and what lies over it: the window's background or a panel drawn to hold
// it, never a figure, a control that takes clicks or a border; which control takes the clicks
// where two lie on each other; and what lies over the right/wrong mark.
#include "ScreenLayers.h"
#include "ScreenTexts.h"

#include "exercises/frame/WatchingEyes.h"
#include "info/HatchedBar.h"
#include "ui/ControlRoles.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

namespace {

bool isPicture(const QWidget* w) {
    auto* picture = qobject_cast<const ImageControl*>(w);
    return picture && !picture->picture().isNull();
}

// A picture, line or drawing that is not drawn to hold texts: a child, an animal, a bubble, an
// arrow, the eyes, the mark.
bool isFigure(const QWidget* w) {
    if (isPicture(w))
        return !holdsText(w);
    return qobject_cast<const LineControl*>(w) || qobject_cast<const WatchingEyes*>(w) ||
           qobject_cast<const HatchedBar*>(w);
}

// Drawn as a part of a figure around it, which speaks for it.
bool insideFigure(const QWidget* w, const QWidget* screen) {
    for (const QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
        if (isFigure(p))
            return true;
    return false;
}

// Whether the text stands on a background of its own that hides what lies beneath: its control's
// (a button's face, a filled label) or a frame's around it.
bool backedAgainst(const QWidget* control, const QWidget* beneath) {
    if (auto* button = qobject_cast<const QPushButton*>(control); button && !button->isFlat())
        return true;
    for (const QWidget* w = control; w && !w->isAncestorOf(beneath); w = w->parentWidget())
        if (w->autoFillBackground())
            return true;
    return false;
}

// Whether two pixels show one colour, but for the rounding at the edge of a drawn area.
bool sameColour(QRgb a, QRgb b) {
    constexpr int kTolerance = 8;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= kTolerance;
}

// The share of a text's colour at which its edge still shows against a border.
constexpr double kVisibleInk = 0.1;

// How close a border may come to a text's ink: two clear pixels all round. Closer beside the
// letters it reads as a stroke of them; closer above or below, as a lid or an underline.
constexpr QSize kBorderClearance(2, 2);
// A figure keeps one clear pixel all round a text's ink: letters that stand on its outline are
// read as a part of it.
constexpr QSize kFigureClearance(1, 1);

// Whether the control draws a pixel that `counts` closer to the text's ink than the clearance.
// A label's ink is its letters as drawn; another control's, its lines.
template <class Counts>
bool drawsNear(const ScreenLayers& layers, QWidget* w, const ShownText& text, QSize clear,
               Counts counts) {
    const int cx = clear.width(), cy = clear.height();
    QList<QPoint> drawn; // screen coordinates
    for (const QRect& line : text.fit.lines) {
        const QRect part = line.adjusted(-cx, -cy, cx, cy) & layers.visibleArea(w);
        if (part.isEmpty())
            continue;
        const QImage image = layers.drawingOver(w, part);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (counts(image.pixel(x, y)))
                    drawn << part.topLeft() + QPoint(x, y);
    }
    auto* label = qobject_cast<QLabel*>(text.control);
    if (drawn.isEmpty() || !label)
        return !drawn.isEmpty();
    const QImage glyphs = glyphsOf(label, kVisibleInk);
    const QPoint at = layers.placeOf(label).topLeft();
    for (const QPoint& p : drawn)
        for (int dy = -cy; dy <= cy; ++dy)
            for (int dx = -cx; dx <= cx; ++dx) {
                const QPoint g = p - at + QPoint(dx, dy);
                if (glyphs.valid(g) && glyphs.constScanLine(g.y())[g.x()])
                    return true;
            }
    return false;
}

// Whether a drawn border comes closer to the text's ink than its clearance: the shape's pixels
// there that are not the colour of its middle.
bool nearBorder(const ScreenLayers& layers, QWidget* shape, const ShownText& text) {
    const QRect place = layers.placeOf(shape);
    const QRgb middle = layers.drawingOver(shape, QRect(place.center(), QSize(1, 1))).pixel(0, 0);
    return drawsNear(layers, shape, text, kBorderClearance,
                     [middle](QRgb pixel) { return inked(pixel) && !sameColour(pixel, middle); });
}

// Whether a figure comes closer to the text's ink than its clearance.
bool nearFigure(const ScreenLayers& layers, QWidget* figure, const ShownText& text) {
    return drawsNear(layers, figure, text, kFigureClearance,
                     [](QRgb pixel) { return inked(pixel); });
}

// Whether a filled shape between the picture and the text covers each of the text's lines whole:
// the text then stands on that panel, which hides the picture.
bool onFilledShape(const ScreenLayers& layers, const QWidget* picture, const ShownText& text) {
    for (const QRect& line : text.fit.lines) {
        bool covered = false;
        for (QWidget* w : layers.shown()) {
            auto* shape = qobject_cast<ShapeControl*>(w);
            if (!shape || !layers.above(shape, picture) || !layers.above(text.control, shape) ||
                !layers.visibleArea(shape).contains(line))
                continue;
            const QImage ground = layers.drawingOver(shape, line);
            covered = true;
            for (int y = 0; y < ground.height() && covered; ++y)
                for (int x = 0; x < ground.width() && covered; ++x)
                    covered = qAlpha(ground.pixel(x, y)) == 255;
            if (covered)
                break;
        }
        if (!covered)
            return false;
    }
    return true;
}

bool inksOnLines(const ScreenLayers& layers, QWidget* w, const ShownText& text) {
    for (const QRect& line : text.fit.lines)
        if (layers.inksIn(w, line))
            return true;
    return false;
}

bool onLines(const QRect& area, const ShownText& text) {
    for (const QRect& line : text.fit.lines)
        if (area.intersects(line))
            return true;
    return false;
}

QString rectKey(const QRect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What decides a text's ink on the screen.
QString textKey(const ShownText& t) {
    return QStringLiteral("%1|%2|%3|%4|")
               .arg(quintptr(t.control))
               .arg(t.control->font().key(), rectKey(t.fit.ink), rectKey(t.fit.room)) +
           t.text;
}

// What decides what a picture, line or shape draws where it lies: its place, its picture and
// state, the places of the parts it holds, and for a shape its colours.
QString drawingKey(const ScreenLayers& layers, QWidget* w) {
    QString key = QStringLiteral("%1|%2|%3|")
                      .arg(quintptr(w))
                      .arg(rectKey(layers.visibleArea(w)))
                      .arg(w->isEnabled());
    if (auto* picture = qobject_cast<const ImageControl*>(w))
        key += QString::number(picture->picture().cacheKey());
    for (const QWidget* part : w->findChildren<QWidget*>())
        key += QLatin1Char('|') + rectKey(part->geometry()) + QString::number(part->isVisible());
    if (qobject_cast<const ShapeControl*>(w)) {
        const QRect place = layers.placeOf(w);
        const QImage middle = layers.drawingOver(w, QRect(place.center(), QSize(1, 1)));
        const QImage corner = layers.drawingOver(w, QRect(place.topLeft(), QSize(1, 1)));
        key += QStringLiteral("|%1|%2").arg(middle.pixel(0, 0)).arg(corner.pixel(0, 0));
    }
    return key;
}

// Verdicts on a text and a drawing, each worked out once for each state of the two, whatever
// the check of a screen they were asked in.
class Verdicts {
  public:
    Verdicts(QHash<QString, bool>& seen, const ScreenLayers& layers)
        : seen_(seen), layers_(layers) {}

    template <class Verdict>
    bool operator()(char what, QWidget* w, const ShownText& t, Verdict verdict) {
        const QString key = QLatin1Char(what) + drawing(w) + QLatin1Char('#') + text(t);
        auto found = seen_.constFind(key);
        if (found == seen_.constEnd())
            found = seen_.insert(key, verdict());
        return *found;
    }

  private:
    const QString& drawing(QWidget* w) {
        auto found = drawings_.constFind(w);
        if (found == drawings_.constEnd())
            found = drawings_.insert(w, drawingKey(layers_, w));
        return *found;
    }
    const QString& text(const ShownText& t) {
        auto found = texts_.constFind(&t);
        if (found == texts_.constEnd())
            found = texts_.insert(&t, textKey(t));
        return *found;
    }

    QHash<QString, bool>& seen_;
    const ScreenLayers& layers_;
    QHash<const QWidget*, QString> drawings_;
    QHash<const ShownText*, QString> texts_;
};

bool takesClicksNow(const QWidget* w) {
    return takesClicks(w) && w->isEnabled();
}

// Whether the mouse passes through the control to what lies beneath.
bool mouseTransparent(const QWidget* w, const QWidget* screen) {
    for (; w && w != screen; w = w->parentWidget())
        if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
            return true;
    return false;
}

} // namespace

void TextFitCheck::checkGrounds(const ScreenLayers& layers, const std::vector<ShownText>& texts,
                                const QString& after) {
    const QString screen = layers.screen()->objectName();
    Verdicts verdict(groundsSeen_, layers);
    for (QWidget* w : layers.shown()) {
        const bool figure = isFigure(w);
        if (!(figure || isPicture(w)) || insideFigure(w, layers.screen()))
            continue;
        const int cx = kFigureClearance.width(), cy = kFigureClearance.height();
        const QRect reach = layers.placeOf(w).adjusted(-cx, -cy, cx, cy);
        for (const ShownText& t : texts) {
            if (t.partlyHidden || related(w, t.control) || allowed(w, t.control) ||
                !onLines(reach, t))
                continue;
            const bool over = layers.above(w, t.control);
            if (!(over || figure))
                continue;
            const bool near = figure
                                  ? verdict('f', w, t, [&] { return nearFigure(layers, w, t); })
                                  : verdict('i', w, t, [&] { return inksOnLines(layers, w, t); });
            if (!near)
                continue;
            if (over || isMark(w))
                add(QStringLiteral("%1 picture %2 covers %3 %4%5")
                        .arg(screen, nameOf(w), nameOf(t.control), quoted(t.text), after));
            else if (!backedAgainst(t.control, w) && !onFilledShape(layers, w, t))
                add(QStringLiteral("%1 %2 %3 lies on picture %4%5")
                        .arg(screen, nameOf(t.control), quoted(t.text), nameOf(w), after));
        }
    }
    for (auto* shape : layers.screen()->findChildren<ShapeControl*>()) {
        if (!shape->isVisibleTo(layers.screen()))
            continue;
        for (const ShownText& t : texts) {
            if (t.partlyHidden || !onLines(layers.placeOf(shape).adjusted(-2, -2, 2, 2), t))
                continue;
            if (layers.above(shape, t.control)) {
                if (verdict('i', shape, t, [&] { return inksOnLines(layers, shape, t); }))
                    add(QStringLiteral("%1 shape %2 covers %3 %4%5")
                            .arg(screen, nameOf(shape), nameOf(t.control), quoted(t.text), after));
            } else if (!backedAgainst(t.control, shape) &&
                       verdict('b', shape, t, [&] { return nearBorder(layers, shape, t); })) {
                add(QStringLiteral("%1 %2 %3 runs onto the border of %4%5")
                        .arg(screen, nameOf(t.control), quoted(t.text), nameOf(shape), after));
            }
        }
    }
    for (QWidget* target : layers.shown()) {
        if (!takesClicksNow(target))
            continue;
        const QRect area = layers.visibleArea(target);
        for (const ShownText& t : texts)
            if (!t.partlyHidden && onLines(area, t) && !related(target, t.control) &&
                !allowed(target, t.control) && !isCaptionOf(t.control, target) &&
                !(layers.above(t.control, target) && backedAgainst(t.control, target)))
                add(QStringLiteral("%1 %2 %3 lies on %4, which takes clicks%5")
                        .arg(screen, nameOf(t.control), quoted(t.text), nameOf(target), after));
    }
}

void TextFitCheck::checkClicks(const ScreenLayers& layers, const QString& after) {
    QWidget* screen = layers.screen();
    for (QWidget* target : layers.shown()) {
        if (!takesClicksNow(target) || mouseTransparent(target, screen))
            continue;
        const QRect area = layers.visibleArea(target);
        for (QWidget* w : layers.shown())
            // One control over another that takes clicks is the design's stacking; a panel the
            // child opened covers what lies beneath while it is open.
            if (!related(w, target) && !takesClicks(w) && !mouseTransparent(w, screen) &&
                layers.above(w, target) && layers.visibleArea(w).intersects(area) &&
                !layers.openedPanelHolding(w))
                add(QStringLiteral("%1 %2 takes the clicks of %3%4")
                        .arg(screen->objectName(), nameOf(w), nameOf(target), after));
    }
}

bool TextFitCheck::isMark(const QWidget* w) const {
    return !marks_.isEmpty() && w->objectName().startsWith(marks_);
}

void TextFitCheck::checkMark(const ScreenLayers& layers, const QString& after) {
    for (QWidget* mark : layers.shown()) {
        auto* picture = qobject_cast<ImageControl*>(mark);
        if (!isMark(mark) || !picture || picture->picture().isNull())
            continue;
        const QRect place = layers.visibleArea(mark);
        const QImage ink = layers.drawingOver(mark, place);
        for (QWidget* w : layers.shown()) {
            if (w->parentWidget() != mark->parentWidget() || w == mark || !layers.above(w, mark) ||
                layers.openedPanelHolding(w))
                continue;
            const QRect both = place & layers.visibleArea(w);
            if (both.isEmpty())
                continue;
            const QImage drawn = layers.drawingOver(w, both);
            bool covers = false;
            for (int y = 0; y < both.height() && !covers; ++y)
                for (int x = 0; x < both.width() && !covers; ++x)
                    covers =
                        inked(drawn.pixel(x, y)) && inked(ink.pixel(x + both.left() - place.left(),
                                                                    y + both.top() - place.top()));
            if (covers)
                add(QStringLiteral("%1 %2 covers the mark %3%4")
                        .arg(layers.screen()->objectName(), nameOf(w), nameOf(mark), after));
        }
    }
}
