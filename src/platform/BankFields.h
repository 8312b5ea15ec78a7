#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>

// The typed reading of a question-bank line: each exercise kind declares what its fields hold,
// and a line is checked against that before anything of it reaches the screen. Pure logic.
namespace BankFields {

enum class Kind {
    Text,        // only shown: anything, the empty text included
    ShownNumber, // only shown, and a number where it reads as one: shown in its plain form
    Read,        // a text the child must read to answer: not empty, nor only blanks or
                 // characters that show nothing (a zero-width space); one quantity where the
                 // rule says so, read as the program writes it (UnitSizes::writtenQuantity)
    Integer,     // a whole number in [low, high], on the grid low + k * step; read as a number:
                 // blanks around it and leading zeros are no fault
    Amount,      // euro as a paid sum prints: 3,5 or 12 or 0,05 (no trailing zero); blanks
                 // around it and leading zeros are no fault
    FixedAmount, // euro with two decimals: 15,75 or 3,00; blanks around and leading zeros too
    Digits,      // low to high characters, all of them digits; blanks around them are no fault
    ClockTime,   // four digits as a 24-hour clock writes them, hours then minutes ("0705"),
                 // the minutes on the grid of `step`; blanks around it are no fault
    // How a child answers: what the line asks must be what the screen lets a child give.
    Typed,      // typed in a box of `high` characters: read as a teacher writes a number (see
                // `teachersForm`), then through the box's key filter and its own change ("."
                // becomes ","), not empty, every character passes
    TypedForms, // the accepted forms of `boxes` typed answers, each read as Typed says: one form
                // of each answer that a child can type is enough; a form a child cannot type,
                // the empty one included, is simply never matched
    Choice,     // one of the choices the line shows in fields `from` to `to`, not empty
    SizeRanks,  // ranks low..high, each once, that agree with the sizes of the quantities or
                // units the line shows from field `from` on, as far as their sizes can be read
    Composed,   // a text the screen's buttons can compose, as `composable` says
};

// What is wrong with a field, in the terms a teacher is told.
enum class Problem {
    Empty,              // nothing written
    NotANumber,         // not a whole number
    PlusSign,           // a number with a "+" in front, which the screen does not read
    MinusSign,          // a number with a "-" in front where none below zero can stand
    OutOfRange,         // a number outside [low, high], or off its grid of `step`
    Repeated,           // a number that must come once comes twice
    NotAnAmount,        // not written as a paid sum prints (3,5 or 12 or 0,05)
    NotAFixedAmount,    // not written with two decimals (15,75)
    NotDigits,          // not low to high digits
    NotAClockTime,      // not a time the clock can show
    NotTypable,         // a character the answer box does not take
    BlankNotTypable,    // a blank inside, which the answer box does not take
    TooLongForBox,      // more characters than the answer box takes
    NotAChoice,         // none of the choices the line shows
    RanksAgainstSizes,  // ranks against the sizes of what they rank
    EqualSizes,         // two of what ranks rank are of one size: no order is the right one
    NotComposable,      // a text the screen's buttons cannot give
    NotPayable,         // an amount the money on the screen cannot pay exactly
    FewestNotReachable, // the fewest pieces that pay an amount, more with the money on the screen
};

// The key filter of an answer box: the code a typed character becomes, 0 when it is refused.
using KeyFilter = int (*)(int keyCode);
// Whether a screen's own buttons can give this answer.
using Composable = bool (*)(const QString& answer);

// What a field is to the teacher who writes the bank: the words a broken line is named in.
enum class Role {
    Value,    // a number the screen draws with: a picture, a count, a place
    Question, // what the child reads and answers
    Answer,   // what the child must give
    Rank,     // the place the child must give something in an order
    Choice,   // one of the answers the child chooses from
    Caption,  // a text on something the child moves or clicks
    Solution, // the worked answer shown after the verdict
};

// Which way ranks count: the largest quantity has the highest rank, or rank 0.
enum class Largest { Highest, Lowest };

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
    // The fields the answer is compared with: the choices, or what the ranks order.
    int from = 0;
    int to = 0;
    KeyFilter keyFilter = nullptr; // Typed: none where the box takes every key
    Composable composable = nullptr;
    Largest largest = Largest::Highest;
    Role role = Role::Value;
    // TypedForms: how many answers the fields hold forms of, each in its own box.
    int boxes = 1;
    // What the field is to the teacher, where its role alone does not say it ("het plaatje").
    const char* name = nullptr;
    // Read: each field is one quantity ("40 dam"), also as a teacher writes it without a blank.
    bool quantity = false;
};

// Texts that are only shown (a worked answer, a picture's name): anything, empty included.
constexpr Rule text(int first, int last) {
    return {first, last, Kind::Text};
}
// A number that is only shown (a count at the verdict): shown in its plain form ("007" as "7"),
// anything else as written; never refused.
constexpr Rule shownNumber(int field) {
    return {field, field, Kind::ShownNumber};
}
// Texts the child must read to answer, to the teacher `role`: never empty.
constexpr Rule read(int first, int last, Role role) {
    Rule rule{first, last, Kind::Read};
    rule.role = role;
    return rule;
}
// Texts the child must read to answer that are each one quantity, to the teacher `role`: never
// empty, and read as the program writes a quantity ("40dam" as "40 dam").
constexpr Rule quantities(int first, int last, Role role) {
    Rule rule = read(first, last, role);
    rule.quantity = true;
    return rule;
}
constexpr Rule integer(int field, int low, int high, int step = 1) {
    return {field, field, Kind::Integer, low, high, step};
}
constexpr Rule integers(int first, int last, int low, int high, int step = 1) {
    return {first, last, Kind::Integer, low, high, step};
}
// Fields first..last hold every whole number of [low, high] once, in any order: the places in an
// order.
constexpr Rule ranks(int first, int last, int low, int high) {
    Rule rule{first, last, Kind::Integer, low, high, 1, true};
    rule.role = Role::Rank;
    return rule;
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

// Answers typed into a box that takes `boxLength` characters through `filter` (null: every key).
constexpr Rule typed(int first, int last, int boxLength, KeyFilter filter) {
    Rule rule{first, last, Kind::Typed, 1, boxLength};
    rule.keyFilter = filter;
    rule.role = Role::Answer;
    return rule;
}

// Accepted forms of answers typed into boxes of `boxLength` characters through `filter` (null:
// every key). Fields first..last hold them box after box: the forms of answer k (from 0) are in
// fields first + k, first + k + boxes, and so on. Where each text is a question of its own, each
// must be typable: declare it `typed`.
constexpr Rule typedForms(int first, int last, int boxLength, KeyFilter filter, int boxes = 1) {
    Rule rule{first, last, Kind::TypedForms, 1, boxLength};
    rule.keyFilter = filter;
    rule.boxes = boxes;
    rule.role = Role::Answer;
    return rule;
}

// The answer in `field` is one of the choices in fields firstChoice..lastChoice.
constexpr Rule choice(int field, int firstChoice, int lastChoice) {
    Rule rule{field, field, Kind::Choice};
    rule.from = firstChoice;
    rule.to = lastChoice;
    rule.role = Role::Answer;
    return rule;
}

// Fields first..last rank, from 0, the quantities or units in the fields from `ranked` on: each
// rank once, and the largest gets the highest or the lowest rank. A quantity whose size cannot
// be read keeps the rank the line gives it; only ranks that provably disagree with the sizes
// that can be read (two quantities ranked against their sizes) are wrong, and a line with two
// quantities of one size, which no order can rank.
constexpr Rule sizeRanks(int first, int last, int ranked, Largest largest) {
    Rule rule{first, last, Kind::SizeRanks, 0, last - first};
    rule.from = ranked;
    rule.to = ranked + last - first;
    rule.largest = largest;
    rule.role = Role::Rank;
    return rule;
}

// An answer the screen's buttons compose; `composable` says which they can.
constexpr Rule composed(int field, Composable composable) {
    Rule rule{field, field, Kind::Composed};
    rule.composable = composable;
    rule.role = Role::Answer;
    return rule;
}

// The same rule for fields that are, to the teacher, `role`: a number field that is the answer.
constexpr Rule as(Role role, Rule rule) {
    rule.role = role;
    return rule;
}

// The same rule for fields the teacher knows by `name`: "het plaatje".
constexpr Rule named(const char* name, Rule rule) {
    rule.name = name;
    return rule;
}

using Rules = std::span<const Rule>;

// What is wrong with a line.
struct Fault {
    enum class Kind {
        TooFewFields,
        BadField,
        Unanswerable, // well formed, but no child can give it on the screen
    };
    Kind kind;
    int field = 0; // the first field at fault (all but TooFewFields), from 0
    Problem problem = Problem::Empty;
    // The rule the field broke: its range, its grid, its box.
    int low = 0;
    int high = 0;
    int step = 1;
    // EqualSizes: `field` and this field hold quantities or units of one size.
    int otherField = -1;
};

// The fields a line must hold: at least `fields`, and as many as the rules name.
int fieldsNeeded(Rules rules, int fields);
// What is wrong with one text as one kind of value, or nothing; for the kinds that compare a
// field with others of its line (Choice, SizeRanks) whether it is of a form they can take.
std::optional<Problem> problemOf(const QString& value, const Rule& rule);
// Whether one text meets one kind of value (has no problem).
bool meets(const QString& value, const Rule& rule);
// An accepted form of a typed answer as a Dutch teacher writes it: blanks around it dropped, and
// a number, after its sign, in its plain form (DutchNumbers::plainNumber: "40.000" is 40000,
// "3.50" is 3,50, "064" is 64) right behind the sign ("+ 27" is "+27", "- 9" is "-9"); any other
// text as written.
QString teachersForm(const QString& form);
// A child's answer as it is judged against the forms. Through a key filter (not null) the box
// already shows it as the forms are read ("." typed as ","): as typed. In a box without one it is
// read with the forms' point rule: blanks around it dropped, and a number, after its sign, with
// its points read (DutchNumbers::withPointsRead: "2.5" is 2,5, "40.000" is 40000) right behind
// the sign, as the forms are ("+ 27" is "+27"); its sign and its leading zeros stay as typed, so
// whether a sign is right is the forms' business.
QString answerAsJudged(const QString& typed, KeyFilter filter);
// Whether a text shows nothing: empty, or only blanks and characters that show nothing (a
// zero-width space, other format and control characters).
bool showsNothing(const QString& text);
// Whether a child's answer is one of the accepted forms: the same text exactly, character for
// character. An empty form stands for no form and is never matched. The forms are read as the
// line reads them (see `asRead`): as a teacher writes a number, then as the box shows it.
bool isAccepted(const QString& answer, std::initializer_list<QString> forms);
// Whether a child's typed answer is the whole number a field holds, both read as a whole-number
// field is read (blanks around it and leading zeros are no fault: "07" is 7). An empty answer, or
// one that is no whole number, never is.
bool sameWholeNumber(const QString& answer, const QString& field);
// Whether an answer can be typed through `filter` (null: every key) into a box of `boxLength`
// characters, read through the filter's change: not empty, no character refused, not too long.
bool typesAs(const QString& answer, KeyFilter filter, int boxLength);
// The first fault of a split line, or nothing when it holds what the rules declare.
std::optional<Fault> check(const QStringList& fields, Rules rules, int minimumFields = 0);
// The fields of a line that holds what the rules declare, as its screen uses them: numbers in
// their plain form ("010" and " 10 " as "10"), typed answers as a teacher writes them and as the
// box shows them (" 40.000 " as "40000", "3.50" as "3,50"); every other field as written.
QStringList asRead(QStringList fields, Rules rules);
// What field `field` is, as the last rule that names it says; a value where none does.
Role roleOf(Rules rules, int field);
// The teacher's name of field `field`, where the last rule that names it gives one; else null.
const char* nameOf(Rules rules, int field);
// The integer value of a field that met an Integer rule (0 for one that did not).
int integerValue(const QString& value);

} // namespace BankFields
