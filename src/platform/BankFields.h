#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <span>

// The typed reading of a question-bank line: each exercise kind declares what its fields hold,
// and a line is checked against that before anything of it reaches the screen. Pure logic.
namespace BankFields {

enum class Kind {
    Text,        // anything, the empty text included
    Integer,     // a whole number written plainly (no blanks, no leading zero) in [low, high],
                 // on the grid low + k * step
    Amount,      // euro as a paid sum prints: 3,5 or 12 or 0,05 (no trailing zero, no blanks)
    FixedAmount, // euro with two decimals: 15,75 or 3,00
    Digits,      // low to high characters, all of them digits
    ClockTime,   // four digits as a 24-hour clock writes them, hours then minutes ("0705"),
                 // the minutes on the grid of `step`
};

// One declaration: fields `first` to `last` (from 0) each hold a value of `kind`.
struct Rule {
    int first;
    int last;
    Kind kind;
    int low = 0;
    int high = 0;
    int step = 1;
    // Integer fields that together hold every number of [low, high] exactly once.
    bool eachOnce = false;
};

constexpr Rule text(int first, int last) {
    return {first, last, Kind::Text};
}
constexpr Rule integer(int field, int low, int high, int step = 1) {
    return {field, field, Kind::Integer, low, high, step};
}
constexpr Rule integers(int first, int last, int low, int high, int step = 1) {
    return {first, last, Kind::Integer, low, high, step};
}
// Fields first..last hold every whole number of [low, high] once, in any order.
constexpr Rule ranks(int first, int last, int low, int high) {
    return {first, last, Kind::Integer, low, high, 1, true};
}
constexpr Rule amount(int field) {
    return {field, field, Kind::Amount};
}
constexpr Rule fixedAmount(int field) {
    return {field, field, Kind::FixedAmount};
}
constexpr Rule digits(int field, int shortest, int longest) {
    return {field, field, Kind::Digits, shortest, longest};
}

// A time a clock that steps its minutes by `minuteStep` can show, as four digits.
constexpr Rule clockTime(int field, int minuteStep) {
    return {field, field, Kind::ClockTime, 0, 0, minuteStep};
}

using Rules = std::span<const Rule>;

// What is wrong with a line.
struct Fault {
    enum class Kind { TooFewFields, BadField, TextTooLong };
    Kind kind;
    int field = 0; // the first field at fault (BadField, TextTooLong), from 0
};

// The fields a line must hold: at least `fields`, and as many as the rules name.
int fieldsNeeded(Rules rules, int fields);
// Whether one text meets one kind of value.
bool meets(const QString& value, const Rule& rule);
// The first fault of a split line, or nothing when it holds what the rules declare.
std::optional<Fault> check(const QStringList& fields, Rules rules, int minimumFields = 0);
// The integer value of a field that met an Integer rule.
int integerValue(const QString& value);
// The Dutch words for a fault at a line, to follow "Het vragenbestand "x"".
QString faultWords(const Fault& fault, int line);

} // namespace BankFields
