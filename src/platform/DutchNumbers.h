#pragma once
#include <QLocale>
#include <QString>
#include <optional>

// Numbers as a Dutch child reads and types them: decimal comma, no thousands point.
namespace DutchNumbers {
const QLocale& locale();
// "3,5", "42", "0,25": shortest text with up to `maxDecimals` decimals, no separators.
QString text(double value, int maxDecimals = 10);
// Whole numbers in plain digits: "42", "-7".
QString text(long long value);
// "3,5" or "3.5" or " 42" read as a number; nothing when the text is not a number.
std::optional<double> parse(const QString& text);
// The numeric value of a text as the old Val() reads it: leading blanks skipped, then as many
// characters as form a number ("12abc" gives 12, "" and "abc" give 0).
double leadingValue(const QString& text);
// The text with no-break spaces where a line must not break inside a measure: between a number
// and the unit after it ("4 cm", "24 cm²") and around a times sign ("4 cm x 8 cm").
QString keepMeasuresWhole(const QString& text);
} // namespace DutchNumbers
