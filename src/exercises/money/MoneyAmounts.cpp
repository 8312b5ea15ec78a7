/*
 * Holds the fixed table of the fifteen euro pieces and the helpers that turn amount texts with a
 * decimal comma into doubles and back. Amounts are rounded to cents so that sums of doubles print
 * and compare as whole cents.
 */
#include "exercises/money/MoneyAmounts.h"

#include "platform/DutchNumbers.h"

#include <cmath>

namespace Money {

const std::array<Denomination, 15>& EuroDenominations() {
    static const std::array<Denomination, 15> table{{
        {1, 500, "x 500 euro ="},
        {2, 200, "x 200 euro ="},
        {3, 100, "x 100 euro ="},
        {4, 50, "x 50 euro ="},
        {5, 20, "x 20 euro ="},
        {6, 10, "x 10 euro ="},
        {7, 5, "x 5 euro ="},
        {8, 2, "x 2 euro ="},
        {9, 1, "x 1 euro ="},
        {10, 0.5, "x 50 eurocent ="},
        {11, 0.2, "x 20 eurocent ="},
        {12, 0.1, "x 10 eurocent ="},
        {13, 0.05, "x 5 eurocent ="},
        {14, 0.02, "x 2 eurocent ="},
        {15, 0.01, "x 1 eurocent ="},
    }};
    return table;
}

double denominationValue(int k) {
    if (k < 1 || k > 15)
        return 0;
    return EuroDenominations()[static_cast<size_t>(k - 1)].value;
}

// Compares doubles exactly: denominationOf(0.5) gives 10 and denominationOf(0.3) gives 0. A value
// that has passed through roundCents matches the table's literal, since whole cents divided by 100
// give the same double.
int denominationOf(double value) {
    for (const Denomination& d : EuroDenominations())
        if (d.value == value)
            return d.number;
    return 0;
}

bool isNote(int k) {
    return k >= 1 && k <= 7;
}

double parseAmount(const QString& text) {
    return DutchNumbers::parse(text).value_or(0.0);
}

double roundCents(double amount) {
    return std::nearbyint(amount * 100.0) / 100.0; // the default rounding takes halves to even
}

double StepAmount(const QString& amount, double step) {
    return roundCents(parseAmount(amount) + step);
}

long long centsOf(double amount) {
    // llround takes halves away from zero, unlike roundCents, which takes them to even.
    return std::llround(amount * 100);
}

QString FormatAmount(double amount) {
    QString text = QString::number(roundCents(amount), 'f', 2);
    // A tiny negative such as -0.001 rounds to -0.0, which QString::number prints with its sign.
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString FormatAmount(const QString& amount) {
    return FormatAmount(parseAmount(amount));
}

QString shortestText(double number) {
    if (number == 0)
        return QStringLiteral("0"); // never "-0"
    return QString::number(number, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString RowPieceCount(const QString& rowText, double value) {
    if (value == 0)
        return QStringLiteral("0");
    // The 15-digit 'g' form hides what division leaves behind: 0,3 / 0.1 is 2.9999999999999996 in
    // doubles and prints as 3.
    return shortestText(parseAmount(rowText) / value);
}

} // namespace Money
