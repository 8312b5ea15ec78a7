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
// A number as a Dutch teacher writes it, with its points read: digits with at most one decimal
// comma. A point between groups of exactly three digits is a thousands point and is dropped
// ("40.000" is 40000, "12.345.600" and "1.000,5" too; not "0.034", whose first group is a lone
// 0); any other point is the decimal comma ("3.50" is 3,50). The digits stay as written ("064").
// Nothing when the text is not such a number: blanks, a sign or a unit are for the caller.
std::optional<QString> withPointsRead(const QString& written);
// The same number in its plain form: as withPointsRead() gives it, and the zeros that lead the
// whole part dropped ("064" is 64, "0,5" stays).
std::optional<QString> plainNumber(const QString& written);
// A number's digits without the zeros that lead them ("064" as "64"); the zero before a decimal
// sign or the end stays ("0,5", "0").
QString withoutLeadingZeros(QString digits);
// The numeric value of a text as the old Val() reads it: leading blanks skipped, then as many
// characters as form a number ("12abc" gives 12, "" and "abc" give 0).
double leadingValue(const QString& text);
// The text with no-break spaces where a line must not break inside a measure: between a number
// and the unit after it ("4 cm", "24 cm²") and around a times sign ("4 cm x 8 cm").
QString keepMeasuresWhole(const QString& text);
} // namespace DutchNumbers
