#pragma once
#include <QString>

// The Dutch phrase a child builds for a clock with the number and phrase buttons, and the
// phrase that belongs to a time of day.
namespace ClockPhrase {

// The phrase text of phrase button 1 to 6 ("kwart voor", "kwart over", "half", "uur",
// "minuten voor", "minuten over"); empty for any other number.
QString phraseText(int phraseNumber);

// The number after a click on a number button of value `value`: the value's digits appended
// to the number so far, or the value alone while there is no number yet ("0").
QString appendNumber(const QString& number, int value);

// The phrase as the buttons compose it: the phrases of the upper band (1 to 3, and "none")
// stand before the number, the others after it, always with one blank between.
QString compose(const QString& number, int phraseNumber, const QString& phrase);

// The phrase for a time on a clock with minutes in steps of five, written as the buttons
// compose it: "3 uur", "kwart over 3", "half 4", "kwart voor 4", "10 minuten over",
// "10 minuten voor". Hours count from 1 to 12.
QString forTime(int hours, int minutes);

// Whether the number buttons (1 to 12, each appending its digits) can give this number: no
// "0" but the one of "10".
bool canComposeNumber(const QString& number);

// Whether the buttons can compose this phrase: one of the six phrases with a number before or
// after it as `compose` writes it, the number one the number buttons can give.
bool canCompose(const QString& phrase);

} // namespace ClockPhrase
