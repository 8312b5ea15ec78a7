#pragma once
#include <QString>
#include <optional>

// The calculator's own number texts, whatever the regional settings say.

// Reads a number the way the calculator does: blanks, tabs and line feeds anywhere are skipped;
// then an optional sign, digits, an optional "." with more digits and an optional exponent
// ("E", an optional sign, digits). Reading stops at the first character that cannot continue
// the number; a text without digits reads 0. Empty when the number lies beyond a double.
std::optional<double> NumberFromText(const QString& text);

// Writes a number with a leading blank (or "-"), rounded to 15 significant digits, "." as the
// decimal point, no trailing zeros and no "0" before the point: 0.5 gives " .5". From 10^15 on
// and below 0.0001 the exponent form is used: " 1.23456789012346E+15". Minus zero gives " 0".
QString TextFromNumber(double number);
