/*
 * Measures where the texts of a screen's controls lie and checks them. Each text is laid out in
 * its control's text room, moved into screen coordinates and cut to what the parents let be seen.
 * TextFitCheck records each distinct fault once, in the order found: ink beyond the room, a number
 * torn by a line break, a font below its size, texts touching each other, and the checks of
 * grounds, clicks and marks. check builds ScreenLayers once and leaves texts partly hidden by an
 * opened panel out of the touching test.
 */
#include "ScreenTexts.h"

#include "ScreenLayers.h"
#include "ui/Controls.h"
#include "ui/LineBreaks.h"
#include "ui/TextRooms.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

// The gap that keeps two texts side by side apart for the eye: a blank of the smaller font.
// A separator such as the colon of a clock belongs to its neighbours and may stand close.
int gapBetween(const ShownText& a, const ShownText& b) {
    // A text with no letter or digit, an empty one included, counts as a separator.
    auto isSeparator = [](const QString& text) {
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    if (isSeparator(a.text) || isSeparator(b.text))
        return 0;
    // Otherwise the gap is the narrower of the two fonts' spaces: spaces of 4 and 6 pixels give a
    // gap of 4.
    return std::min(QFontMetrics(a.control->font()).horizontalAdvance(QLatin1Char(' ')),
                    QFontMetrics(b.control->font()).horizontalAdvance(QLatin1Char(' ')));
}

// How a control lays a text out, in its own coordinates.
std::optional<TextFit> layOut(QWidget* control, const QString& text) {
    const std::optional<TextRoom> room = textRoomOf(control);
    // Controls without a text room and blank texts are not measured.
    if (!room || text.trimmed().isEmpty())
        return std::nullopt;
    return measureText(control->font(), room->rect, room->flags, text);
}

// The text where it lies on the screen, cut to what the control's parents let be seen.
std::optional<ShownText> placed(QWidget* screen, QWidget* control, const QString& text,
                                const std::optional<TextFit>& laidOut) {
    if (!laidOut)
        return std::nullopt;
    const QPoint at = placeOn(control, screen).topLeft();
    // Room, ink and every line move by the control's offset. Only the room is then cut to the
    // visible area, so ink and lines keep their full extent.
    TextFit fit = *laidOut;
    fit.room.translate(at);
    fit.ink.translate(at);
    for (QRect& line : fit.lines)
        line.translate(at);
    fit.room &= visibleArea(control, screen);
    if (fit.room.isEmpty())
        return std::nullopt; // it lies outside the window: nobody sees it
    return ShownText{control, text, fit};
}

// The number with its unit that a line break of the laid-out text tears apart; empty when none.
QString tornNumber(const ShownText& shown) {
    const std::optional<LineBreaks::Stretch> s =
        LineBreaks::tornStretch(shown.text, shown.fit.lineStarts);
    // The text between the stretch's start and end indices.
    return s ? shown.text.mid(s->start, s->end - s->start) : QString();
}

QString sizeText(const QSize& size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

QString nameOf(const QWidget* control) {
    // Unnamed controls fall back to their class name, so a fault still says which kind of control
    // is meant.
    if (!control->objectName().isEmpty())
        return control->objectName();
    return QString::fromLatin1(control->metaObject()->className());
}

QString quoted(const QString& text) {
    QString flat = text;
    // A newline becomes a literal backslash-n and a carriage return vanishes, so each fault stays
    // on one line.
    flat.replace(QLatin1Char('\n'), QStringLiteral("\\n")).remove(QLatin1Char('\r'));
    return QLatin1Char('"') + flat + QLatin1Char('"');
}

std::vector<ShownText> shownTexts(QWidget* screen) {
    std::vector<ShownText> texts;
    // findChildren returns every descendant, so isVisibleTo removes those under hidden parents.
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (control->isVisibleTo(screen))
            if (auto shown = placed(screen, control, shownTextOf(control),
                                    layOut(control, shownTextOf(control))))
                texts.push_back(*shown);
    return texts;
}

std::optional<ShownText> TextFitCheck::measured(QWidget* screen, QWidget* control,
                                                const QString& text) {
    return placed(screen, control, text, layOut(control, text));
}

bool TextFitCheck::allowed(const QWidget* a, const QWidget* b) const {
    // With no allowed pairs nothing is allowed; otherwise a pair matches "a/b" by nameOf, in
    // either order.
    if (allowed_.isEmpty())
        return false;
    return allowed_.contains(nameOf(a) + QLatin1Char('/') + nameOf(b)) ||
           allowed_.contains(nameOf(b) + QLatin1Char('/') + nameOf(a));
}

void TextFitCheck::add(const QString& fault) {
    // seen_ keeps duplicates out, while faults_ keeps the order of first finding.
    if (!seen_.contains(fault)) {
        seen_.insert(fault);
        faults_ << fault;
    }
}

void TextFitCheck::checkText(QWidget* screen, QWidget* control, const QString& text,
                             const QString& state) {
    if (const std::optional<ShownText> shown = measured(screen, control, text))
        checkFit(screen, *shown, state);
}

void TextFitCheck::checkFit(QWidget* screen, const ShownText& shown, const QString& state) {
    // Every text checked is counted, whether or not it has a fault.
    ++checked_;
    // Only ink that fits its room goes on to the drawn-place check, while a torn number is
    // reported either way. The fault weighs room and ink together against the room alone, e.g.
    // "needs 120x20 px, has 100x20 px".
    if (!shown.fit.inkWithin())
        add(QStringLiteral("%1 %2 %3 needs %4 px, has %5 px%6")
                .arg(screen->objectName(), nameOf(shown.control), quoted(shown.text),
                     sizeText(shown.fit.room.united(shown.fit.ink).size()),
                     sizeText(shown.fit.room.size()),
                     state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')'));
    else
        checkDrawnPlace(screen, shown, state);
    if (const QString torn = tornNumber(shown); !torn.isEmpty())
        add(QStringLiteral("%1 %2 %3 breaks a line inside %4%5")
                .arg(screen->objectName(), nameOf(shown.control), quoted(shown.text), quoted(torn),
                     state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')'));
}

void TextFitCheck::check(QWidget* screen, const QString& state) {
    ScreenLayers layers(screen);
    std::vector<ShownText> texts;
    // layers.shown() leaves out the screen itself and the controls hidden on it.
    for (QWidget* control : layers.shown())
        if (std::optional<ShownText> shown = measured(screen, control, shownTextOf(control))) {
            // Such a text is still checked for fit, but not tested for touching.
            shown->partlyHidden = layers.panelOver(control, shown->fit.ink);
            texts.push_back(*shown);
        }
    const QString after = state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')';
    for (const ShownText& t : texts) {
        checkFit(screen, t, state);
        // A stepped-down font is reported unless smaller fonts are allowed.
        if (!smallerFontsAllowed_ && fileTextSteppedDown(t.control))
            add(QStringLiteral("%1 %2 %3 is shown at %4 pt, below its size%5")
                    .arg(screen->objectName(), nameOf(t.control), quoted(t.text))
                    .arg(t.control->font().pointSizeF())
                    .arg(after));
    }
    // Each unordered pair is tried once: n texts give n(n-1)/2 pairs, which is 10 for 5 texts.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (!texts[i].partlyHidden && !texts[j].partlyHidden &&
                !allowed(texts[i].control, texts[j].control) &&
                textsTouch(texts[i].fit, texts[j].fit, gapBetween(texts[i], texts[j])))
                add(QStringLiteral("%1 %2 %3 touches %4 %5%6")
                        .arg(screen->objectName(), nameOf(texts[i].control), quoted(texts[i].text),
                             nameOf(texts[j].control), quoted(texts[j].text), after));
    // These checks run last, so their faults follow the fit and touching faults.
    checkGrounds(layers, texts, after);
    checkClicks(layers, after);
    checkMark(layers, after);
}
