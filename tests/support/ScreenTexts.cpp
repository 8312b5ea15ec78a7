#include "ScreenTexts.h"

#include "ui/Controls.h"
#include "ui/TextRooms.h"

#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <optional>

namespace {

// The gap that keeps two texts side by side apart for the eye: a blank of the smaller font.
// A separator such as the colon of a clock belongs to its neighbours and may stand close.
int gapBetween(const ShownText& a, const ShownText& b) {
    auto isSeparator = [](const QString& text) {
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    if (isSeparator(a.text) || isSeparator(b.text))
        return 0;
    return std::min(QFontMetrics(a.control->font()).horizontalAdvance(QLatin1Char(' ')),
                    QFontMetrics(b.control->font()).horizontalAdvance(QLatin1Char(' ')));
}

QRect screenRect(QWidget* screen) {
    if (auto* form = qobject_cast<Form*>(screen))
        return QRect(QPoint(0, 0), form->designSize());
    return screen->rect();
}

// The part of the screen where the control can be seen: its parents cut off what lies outside them.
QRect visibleArea(QWidget* control, QWidget* screen) {
    QRect area = screenRect(screen);
    for (QWidget* w = control->parentWidget(); w && w != screen; w = w->parentWidget())
        area &= QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
    return area;
}

std::optional<ShownText> measure(QWidget* screen, QWidget* control, const QString& text) {
    const std::optional<TextRoom> room = textRoomOf(control);
    if (!room || text.trimmed().isEmpty())
        return std::nullopt;
    const QPoint at = control->mapTo(screen, QPoint(0, 0));
    TextFit fit = measureText(control->font(), room->rect.translated(at), room->flags, text);
    fit.room &= visibleArea(control, screen);
    if (fit.room.isEmpty())
        return std::nullopt; // it lies outside the window: nobody sees it
    return ShownText{control, text, fit};
}

QString nameOf(QWidget* control) {
    if (!control->objectName().isEmpty())
        return control->objectName();
    return QString::fromLatin1(control->metaObject()->className());
}

QString quoted(const QString& text) {
    QString flat = text;
    flat.replace(QLatin1Char('\n'), QStringLiteral("\\n")).remove(QLatin1Char('\r'));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

QString sizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Whether `upper` is drawn over `lower`: the later of their branches below the nearest widget
// that holds both.
bool drawnAbove(QWidget* upper, QWidget* lower) {
    for (QWidget* a = upper; a; a = a->parentWidget()) {
        for (QWidget* b = lower; b; b = b->parentWidget()) {
            if (a->parentWidget() && a->parentWidget() == b->parentWidget() && a != b) {
                const QObjectList& siblings = a->parentWidget()->children();
                return siblings.indexOf(a) > siblings.indexOf(b);
            }
        }
    }
    return false;
}

bool isPictureShown(QWidget* w, QWidget* screen) {
    auto* picture = qobject_cast<ImageControl*>(w);
    return picture && w->isVisibleTo(screen) && !picture->picture().isNull();
}

QRect placeOn(QWidget* w, QWidget* screen) {
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// Whether the picture's own pixels (not its clear parts) lie over the area of the screen.
bool inkedOver(QWidget* picture, const QRect& area, QWidget* screen) {
    QImage image(picture->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    picture->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect part = area.translated(-picture->mapTo(screen, QPoint(0, 0))) & image.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 127)
                return true;
    return false;
}

// Whether a drawn border runs through the text: the shape holds the text's control, and within the
// text's box some of its pixels are not the colour of its middle.
bool onBorder(QWidget* shape, const ShownText& text, QWidget* screen) {
    const QRect place = placeOn(shape, screen);
    const QRect control = placeOn(text.control, screen);
    if (!place.contains(control.center()))
        return false;
    QImage image(shape->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    shape->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRgb middle = image.pixel(image.rect().center());
    const QRect part = (text.fit.ink & place).translated(-place.topLeft());
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 127 && image.pixel(x, y) != middle)
                return true;
    return false;
}

// Whether the text stands on a background of its own (its control's or a frame's around it) that
// hides the shape beneath.
bool backedAgainst(QWidget* control, QWidget* shape) {
    for (QWidget* w = control; w && !w->isAncestorOf(shape); w = w->parentWidget())
        if (w->autoFillBackground())
            return true;
    return false;
}

// Whether a panel that the child opens over the screen (a frame of controls with a background of
// its own) hides the text, wholly or in part: what it hides is not on view to touch anything.
bool underPanel(const ShownText& text, const QList<QWidget*>& controls, QWidget* screen) {
    for (QWidget* w : controls)
        if (w != text.control && w->autoFillBackground() && w->isVisibleTo(screen) &&
            !w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty() &&
            !w->isAncestorOf(text.control) && placeOn(w, screen).intersects(text.fit.ink) &&
            drawnAbove(w, text.control))
            return true;
    return false;
}

} // namespace

std::vector<ShownText> shownTexts(QWidget* screen) {
    const QList<QWidget*> controls = screen->findChildren<QWidget*>();
    std::vector<ShownText> texts;
    for (QWidget* control : controls) {
        if (!control->isVisibleTo(screen))
            continue;
        std::optional<ShownText> shown = measure(screen, control, shownTextOf(control));
        if (shown) {
            shown->partlyHidden = underPanel(*shown, controls, screen);
            texts.push_back(*shown);
        }
    }
    return texts;
}

bool TextFitCheck::allowed(QWidget* a, QWidget* b) const {
    return allowed_.contains(nameOf(a) + QLatin1Char('/') + nameOf(b)) ||
           allowed_.contains(nameOf(b) + QLatin1Char('/') + nameOf(a));
}

void TextFitCheck::add(const QString& fault) {
    if (!seen_.contains(fault)) {
        seen_.insert(fault);
        faults_ << fault;
    }
}

void TextFitCheck::checkText(QWidget* screen, QWidget* control, const QString& text,
                             const QString& state) {
    const std::optional<ShownText> shown = measure(screen, control, text);
    if (!shown)
        return;
    ++checked_;
    if (!shown->fit.fits())
        add(QStringLiteral("%1 %2 %3 needs %4 px, has %5 px%6")
                .arg(screen->objectName(), nameOf(control), quoted(text),
                     sizeText(shown->fit.room.united(shown->fit.ink).size()),
                     sizeText(shown->fit.room.size()),
                     state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')'));
}

void TextFitCheck::check(QWidget* screen, const QString& state) {
    const std::vector<ShownText> texts = shownTexts(screen);
    const QString after = state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')';
    for (const ShownText& t : texts) {
        checkText(screen, t.control, t.text, state);
        if (fileTextSteppedDown(t.control)) // what we ship is read at its own size
            add(QStringLiteral("%1 %2 %3 is shown at %4 pt, below its size%5")
                    .arg(screen->objectName(), nameOf(t.control), quoted(t.text))
                    .arg(t.control->font().pointSizeF())
                    .arg(after));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!texts[i].partlyHidden && !texts[j].partlyHidden &&
                !allowed(texts[i].control, texts[j].control) &&
                textsTouch(texts[i].fit, texts[j].fit, gapBetween(texts[i], texts[j])))
                add(QStringLiteral("%1 %2 %3 touches %4 %5%6")
                        .arg(screen->objectName(), nameOf(texts[i].control), quoted(texts[i].text),
                             nameOf(texts[j].control), quoted(texts[j].text), after));
    for (auto* shape : screen->findChildren<ShapeControl*>()) {
        if (!shape->isVisibleTo(screen))
            continue;
        for (const ShownText& t : texts)
            if (!t.partlyHidden && !backedAgainst(t.control, shape) &&
                drawnAbove(t.control, shape) && onBorder(shape, t, screen))
                add(QStringLiteral("%1 %2 %3 runs onto the border of %4%5")
                        .arg(screen->objectName(), nameOf(t.control), quoted(t.text), nameOf(shape),
                             after));
    }
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if (!isPictureShown(w, screen))
            continue;
        const QRect picture = placeOn(w, screen);
        for (const ShownText& t : texts)
            if (!t.partlyHidden && !allowed(w, t.control) && picture.intersects(t.fit.ink) &&
                (drawnAbove(w, t.control) || apart_.contains(nameOf(w))) &&
                inkedOver(w, picture & t.fit.ink, screen))
                add(QStringLiteral("%1 picture %2 covers %3 %4%5")
                        .arg(screen->objectName(), nameOf(w), nameOf(t.control), quoted(t.text),
                             after));
    }
}
