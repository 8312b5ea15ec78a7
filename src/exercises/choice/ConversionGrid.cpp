/*
 * Holds the widget-free rules of the twenty-button conversion grid: button and grid rectangles in
 * twips, the colour and the enabled and visible flags of each button state, and the state change a
 * choice causes. It also maps a random value to an animal number and wraps captions to a button's
 * width. ConversionGridExercise calls these while it builds, repaints and fills its grid.
 */
#include "exercises/choice/ConversionGrid.h"

#include "ui/LineBreaks.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ConversionGrid {

namespace {
constexpr int kLeft = 4200;
constexpr int kTop = 1320;
constexpr int kPitchX = 1920;
constexpr int kPitchY = 1200;
// A width of 1935 against a pitch of 1920 makes horizontal neighbours overlap by 15, and a height
// of 1215 against a pitch of 1200 does the same vertically.
constexpr int kWidth = 1935;
constexpr int kHeight = 1215;
} // namespace

// Buttons run row by row. For example, k = 6 gives column 2 and row 1, so left = 4200 + 3840 =
// 8040 and top = 1320 + 1200 = 2520.
QRect buttonPlace(int k) {
    const int column = k % kColumns;
    const int row = k / kColumns;
    return {kLeft + kPitchX * column, kTop + kPitchY * row, kWidth, kHeight};
}

// Spans four columns and five rows: three pitches plus a button width across (7695), and four
// pitches plus a button height down (6015).
QRect gridPlace() {
    return {kLeft, kTop, kPitchX * 3 + kWidth, kPitchY * 4 + kHeight};
}

// Right buttons share the default colour, but visibleIn hides them anyway.
QColor colourOf(ButtonState state) {
    switch (state) {
    case ButtonState::Chosen:
        return {0xE0, 0xE0, 0xE0};
    case ButtonState::Wrong:
        return {0xFF, 0xC0, 0xC0};
    default:
        return {0xC0, 0xC0, 0xFF};
    }
}

// Empty and Wrong buttons take no clicks. Right buttons stay enabled but are hidden.
bool enabledIn(ButtonState state) {
    return state == ButtonState::Open || state == ButtonState::Chosen ||
           state == ButtonState::Right;
}

bool visibleIn(ButtonState state) {
    return state != ButtonState::Right;
}

// Wrong, Right and Empty do not change on a choice. Open and Chosen become Chosen for the clicked
// button and Open for every other button, so at most one button is Chosen afterwards.
ButtonState afterChoice(ButtonState state, bool chosenOne) {
    if (state == ButtonState::Wrong || state == ButtonState::Right || state == ButtonState::Empty)
        return state;
    return chosenOne ? ButtonState::Chosen : ButtonState::Open;
}

// For example, random = 0.5 gives floor(6 + 1) = 7. An input of exactly 1 would give 13, and the
// clamp brings it back to 12.
int animalNumber(double random) {
    const int n = static_cast<int>(std::floor(random * kAnimals + 1));
    return std::clamp(n, 1, kAnimals);
}

namespace {
// Greedy wrapping at the blanks a line may break at.
QString wrapWords(const QString& text, const QFontMetrics& metrics, int width) {
    const QStringList words = LineBreaks::wordsBetweenBreaks(text);
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A word opens a new line only when the current line already holds something, so a word
        // wider than the width still gets a line of its own.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}
} // namespace

// A question that does not fit on one line breaks before its "=" where both halves fit:
// "3 km" over "= … m".
QString wrapCaption(const QString& text, const QFontMetrics& metrics, int width) {
    // simplified() trims the text and collapses whitespace runs to single blanks before anything
    // is measured.
    const QString simple = text.simplified();
    if (metrics.horizontalAdvance(simple) <= width)
        return simple;
    const qsizetype equals = simple.indexOf(QStringLiteral(" = "));
    // The break falls at the "=" itself, one character past the blank. It needs text before " = "
    // and a place where LineBreaks lets a line begin.
    if (equals > 0 && LineBreaks::mayBeginLineAt(simple, equals + 1)) {
        const QString first = simple.left(equals);
        // The first half drops the blank before "=", and the second half starts with "=".
        const QString second = simple.mid(equals + 1);
        if (metrics.horizontalAdvance(first) <= width && metrics.horizontalAdvance(second) <= width)
            return first + QLatin1Char('\n') + second;
    }
    // Neither one line nor the split at "=" fits, so greedy word wrapping decides the breaks.
    return wrapWords(simple, metrics, width);
}

} // namespace ConversionGrid
