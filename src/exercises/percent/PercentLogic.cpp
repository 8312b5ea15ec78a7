/*
 * Pure helpers for the percent screens, with no shared state. They cover a random rotation of four
 * choices, where each grid cell sits, vat cover heights on a grid of 120-twip steps, the start
 * screen's six-step colour cycle, and euro amounts in cents read from and written in the Dutch
 * form. The vat helpers all rest on kFullCover, kEmptyCover and kFillStep, so filledPercent and
 * coverFor undo each other for every valid cover.
 */
#include "exercises/percent/PercentLogic.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace PercentLogic {

int choiceRotation(double random) {
    // A random value in [0, 1) maps to 1 to 4: 0.6 gives floor(3.4) = 3. The clamp keeps a value
    // of exactly 1, or below 0, inside the range.
    const int r = static_cast<int>(std::floor(random * 4 + 1));
    return std::clamp(r, 1, 4);
}

std::array<QString, 4> rotatedChoices(const std::array<QString, 4>& texts, int rotation) {
    const int r = std::clamp(rotation, 1, 4);
    std::array<QString, 4> labels;
    for (int k = 0; k < 4; ++k)
        labels[k] = texts[(k + r - 1) % 4];
    return labels;
}

int visibleCells(int level) {
    return level == 1 ? 20 : kGridCells;
}

QPoint cellPosition(int cell) {
    // The QPoint is (column, row). Cells 0 to 15 fill a 4×4 block column by column (cell 6 is
    // column 1, row 2). Cells 16 to 19 form row 4, and cells 20 to 24 form column 4, so level 1's
    // 20 cells leave out the last column.
    if (cell < 0 || cell >= kGridCells)
        return {-1, -1};
    if (cell < 16)
        return {cell / 4, cell % 4};
    if (cell < 20)
        return {cell - 16, 4};
    return {4, cell - 20};
}

int greenCells(int count) {
    return std::clamp(count, 0, kGridCells);
}

int filledCover(int cover) {
    // One tick lowers the cover by a step and never goes past full: 135 gives 15, and 15 stays 15.
    return cover > kFullCover ? cover - kFillStep : cover;
}

bool validCover(int cover) {
    // 255 is valid because (255 − 15) % 120 is 0; 200 is refused.
    return cover >= kFullCover && cover <= kEmptyCover && (cover - kFullCover) % kFillStep == 0;
}

std::optional<int> filledPercent(int cover) {
    if (!validCover(cover))
        return std::nullopt;
    // Cover 255 gives 100 − 5 × 240 / 120 = 90 %, and cover 2415 gives 0 %.
    return 100 - 5 * (cover - kFullCover) / kFillStep;
}

int coverFor(int percent) {
    // 90 % gives 15 + 10 / 5 × 120 = 255. A percent that is not a multiple of 5 is truncated to a
    // step: 92 gives 135, which is 95 %.
    return kFullCover + (100 - percent) / 5 * kFillStep;
}

ColourPair startScreenColours(int step) {
    static const ColourPair kSteps[6] = {
        {QColor(0x00, 0x80, 0x00), QColor(0xFF, 0x00, 0x00)},
        {QColor(0x80, 0x00, 0x80), QColor(0x00, 0x00, 0xFF)},
        {QColor(0xFF, 0x80, 0x00), QColor(0x00, 0x00, 0x80)},
        {QColor(0xFF, 0x00, 0x00), QColor(0x00, 0x80, 0x00)},
        {QColor(0xC0, 0x00, 0x00), QColor(0x40, 0x40, 0x40)},
        {QColor(0xFF, 0x00, 0xFF), QColor(0x00, 0x80, 0x80)},
    };
    // A step outside 1 to 6 is clamped, so 0 shows step 1's colours and 9 shows step 6's.
    return kSteps[std::clamp(step, 1, 6) - 1];
}

int nextColourStep(int step) {
    const int next = step + 1;
    // Steps run 1 to 6 and wrap: 6 goes back to 1.
    return next >= 7 ? 1 : next;
}

std::optional<long long> parseEuro(const QString& text) {
    static const QRegularExpression kAmount(
        QStringLiteral("^\\s*(\\d{1,3}(?:\\.\\d{3})*|\\d+)(?:,(\\d{1,2}))?\\s*(?:€)?\\s*$"));
    const QRegularExpressionMatch m = kAmount.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    whole.remove(QLatin1Char('.'));
    QString cents = m.captured(2);
    while (cents.size() < 2)
        cents += QLatin1Char('0');
    bool ok = false;
    const long long euros = whole.toLongLong(&ok);
    // After the points are removed, more than 12 euro digits are refused, as is a number
    // toLongLong cannot hold.
    if (!ok || whole.size() > 12)
        return std::nullopt;
    return euros * 100 + cents.toLongLong();
}

long long discounted(long long cents, int percent) {
    // Whole cents: round half up of cents * (100 - percent) / 100.
    const long long scaled = cents * (100 - percent);
    // 1999 cents at 15 % gives 1999 × 85 = 169915, then (169915 + 50) / 100 = 1699.
    return (scaled + 50) / 100;
}

QString typedAmount(long long cents) {
    const long long euros = cents / 100;
    // 105000 gives "1050", 105050 gives "1050,5" (a trailing zero cent is dropped), and 105005
    // gives "1050,05".
    const long long rest = cents % 100;
    if (rest == 0)
        return QString::number(euros);
    if (rest % 10 == 0)
        return QStringLiteral("%1,%2").arg(euros).arg(rest / 10);
    return QStringLiteral("%1,%2").arg(euros).arg(rest, 2, 10, QLatin1Char('0'));
}

QString writtenAmount(long long cents) {
    QString euros = QString::number(cents / 100);
    // A point goes in every three digits from the right: "1050" becomes "1.050", and "1234567"
    // becomes "1234.567" and then "1.234.567".
    for (int i = euros.size() - 3; i > 0; i -= 3)
        euros.insert(i, QLatin1Char('.'));
    return QStringLiteral("%1,%2 €").arg(euros).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace PercentLogic
