#include "platform/BankFields.h"

#include "platform/DutchNumbers.h"
#include "platform/UnitSizes.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace BankFields {

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool isBlank(const QString& value) {
    return showsNothing(value);
}

// A whole number as a teacher writes it: blanks around it, an optional "-", digits with or
// without leading zeros; at most nine digits that count, so the value fits an int.
std::optional<int> wholeNumber(const QString& value) {
    const QString text = value.trimmed();
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = DutchNumbers::withoutLeadingZeros(text.mid(negative ? 1 : 0));
    if (digits.isEmpty() || digits.size() > 9 || !allDigits(digits))
        return std::nullopt;
    const int n = digits.toInt();
    return negative ? -n : n;
}

std::optional<Problem> integerProblem(const QString& value, const Rule& rule) {
    if (isBlank(value))
        return Problem::Empty;
    const std::optional<int> n = wholeNumber(value);
    if (!n)
        return Problem::NotANumber;
    if (*n < rule.low || *n > rule.high || (rule.step > 1 && (*n - rule.low) % rule.step != 0))
        return Problem::OutOfRange;
    return std::nullopt;
}

// An amount of euro as written, blanks around it and leading zeros of the euros dropped.
QString plainAmount(const QString& value) {
    const QString text = value.trimmed();
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    const QString euros = comma < 0 ? text : text.left(comma);
    return DutchNumbers::withoutLeadingZeros(euros) + (comma < 0 ? QString() : text.mid(comma));
}

bool isShortestAmount(const QString& amount) {
    static const QRegularExpression shortest(
        QStringLiteral("^(0|[1-9][0-9]{0,8})(,[0-9]?[1-9])?$"));
    return amount != QLatin1String("0") && shortest.match(amount).hasMatch();
}

bool isFixedAmount(const QString& amount) {
    static const QRegularExpression fixed(QStringLiteral("^(0|[1-9][0-9]{0,8}),[0-9][0-9]$"));
    return amount != QLatin1String("0,00") && fixed.match(amount).hasMatch();
}

std::optional<Problem> amountProblem(const QString& value, bool fixed) {
    if (isBlank(value))
        return Problem::Empty;
    const QString amount = plainAmount(value);
    if (fixed)
        return isFixedAmount(amount) ? std::nullopt : std::optional(Problem::NotAFixedAmount);
    return isShortestAmount(amount) ? std::nullopt : std::optional(Problem::NotAnAmount);
}

std::optional<Problem> digitsProblem(const QString& written, const Rule& rule) {
    const QString value = written.trimmed();
    if (value.isEmpty())
        return Problem::Empty;
    if (value.size() < rule.low || value.size() > rule.high || !allDigits(value))
        return Problem::NotDigits;
    return std::nullopt;
}

std::optional<Problem> clockTimeProblem(const QString& value, const Rule& rule) {
    const QString time = value.trimmed();
    if (time.isEmpty())
        return Problem::Empty;
    if (time.size() != 4 || !allDigits(time))
        return Problem::NotAClockTime;
    const int hours = time.left(2).toInt();
    const int minutes = time.right(2).toInt();
    if (hours > 23 || minutes > 59 || minutes % rule.step != 0)
        return Problem::NotAClockTime;
    return std::nullopt;
}

// Whether fields of the kind hold a number the screen reads.
bool holdsNumbers(Kind kind) {
    return kind == Kind::Integer || kind == Kind::SizeRanks || kind == Kind::Amount ||
           kind == Kind::FixedAmount || kind == Kind::Digits || kind == Kind::ClockTime;
}

// A sign in front of a number in a field that holds its numbers without one: "+53" anywhere,
// "-3" where no number below zero can stand (a whole number reads its "-" and holds the number to
// its range, as a temperature of -5). Nothing where no sign stands before a number.
std::optional<Problem> signProblem(const QString& value, const Rule& rule) {
    const QString text = value.trimmed();
    if (text.size() < 2 || (text.front() != QLatin1Char('+') && text.front() != QLatin1Char('-')))
        return std::nullopt;
    if (!isDigit(text.mid(1).trimmed().front()))
        return std::nullopt;
    if (text.front() == QLatin1Char('+'))
        return Problem::PlusSign;
    const bool wholeNumber = rule.kind == Kind::Integer || rule.kind == Kind::SizeRanks;
    return wholeNumber ? std::nullopt : std::optional(Problem::MinusSign);
}

// Why an answer, as the line reads it, cannot be typed into its box, or nothing.
std::optional<Problem> typingProblem(const QString& answer, KeyFilter filter, int boxLength) {
    if (answer.isEmpty())
        return Problem::Empty;
    bool refusedBlank = false; // said only where the blanks are all that is wrong
    for (QChar c : answer) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return Problem::NotTypable; // a control key types no character
        if (filter && filter(c.unicode()) == 0) {
            if (c != QLatin1Char(' '))
                return Problem::NotTypable;
            refusedBlank = true;
        }
    }
    if (refusedBlank)
        return Problem::BlankNotTypable;
    if (answer.size() > boxLength)
        return Problem::TooLongForBox;
    return std::nullopt;
}

// Whether fields first..last hold each number of [low, high] once: the first that repeats one
// before it. They met the rule already.
std::optional<int> repeatedNumber(const QStringList& fields, const Rule& rule) {
    std::vector<bool> seen(size_t(rule.high - rule.low + 1), false);
    for (int i = rule.first; i <= rule.last; ++i) {
        const size_t at = size_t(integerValue(fields.at(i)) - rule.low);
        if (seen[at])
            return i;
        seen[at] = true;
    }
    return std::nullopt;
}

bool comparesFields(const Rule& rule) {
    return rule.kind == Kind::Choice || rule.kind == Kind::SizeRanks;
}

bool isChoice(const QStringList& fields, const Rule& rule, int field) {
    const QString& answer = fields.at(field);
    for (int i = rule.from; i <= rule.to; ++i)
        if (fields.at(i) == answer)
            return true;
    return false;
}

// Whether two sizes are the same, but for the rounding of decimals ("0.7 ha" and "70 a").
bool sameSize(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

// Whether a problem is what no child can give on the screen, rather than a field of a wrong form.
bool isUnanswerable(Problem problem) {
    return problem == Problem::NotTypable || problem == Problem::BlankNotTypable ||
           problem == Problem::TooLongForBox || problem == Problem::NotAChoice ||
           problem == Problem::RanksAgainstSizes || problem == Problem::EqualSizes ||
           problem == Problem::NotComposable || problem == Problem::NotPayable ||
           problem == Problem::FewestNotReachable;
}

Fault fieldFault(int field, Problem problem, const Rule& rule) {
    return {isUnanswerable(problem) ? Fault::Kind::Unanswerable : Fault::Kind::BadField,
            field,
            problem,
            rule.low,
            rule.high,
            rule.step};
}

// What is wrong with ranks under one reading of the sizes they rank: two quantities of the same
// size, which no order can tell apart, else the first rank field that ranks a quantity as the
// larger of two whose size is the smaller. Every rank field already holds a number in
// [low, high], each once.
std::optional<Fault> rankAgainst(const QStringList& fields, const Rule& rule,
                                 const UnitSizes::Sizes& sizes) {
    const auto rank = [&](size_t i) { return integerValue(fields.at(rule.first + int(i))); };
    const auto both = [&sizes](size_t i, size_t j) { return i != j && sizes[i] && sizes[j]; };
    for (size_t i = 0; i < sizes.size(); ++i)
        for (size_t j = i + 1; j < sizes.size(); ++j)
            if (both(i, j) && sameSize(*sizes[i], *sizes[j])) {
                Fault fault = fieldFault(rule.from + int(i), Problem::EqualSizes, rule);
                fault.otherField = rule.from + int(j);
                return fault;
            }
    for (size_t i = 0; i < sizes.size(); ++i)
        for (size_t j = 0; j < sizes.size(); ++j) {
            if (!both(i, j))
                continue;
            const bool rankedLarger =
                rule.largest == Largest::Highest ? rank(i) > rank(j) : rank(i) < rank(j);
            if (rankedLarger != (*sizes[i] > *sizes[j]))
                return fieldFault(rule.first + int(i), Problem::RanksAgainstSizes, rule);
        }
    return std::nullopt;
}

// What is wrong with ranks that provably disagree with the sizes of what they rank: under every
// likely reading of the sizes, as the first reading says it. A quantity whose size cannot be read
// keeps its rank.
std::optional<Fault> rankAgainstSizes(const QStringList& fields, const Rule& rule) {
    const QStringList ranked = fields.mid(rule.from, rule.to - rule.from + 1);
    std::optional<Fault> first;
    for (const UnitSizes::Sizes& sizes : UnitSizes::sizesInLikeliestMeasures(ranked)) {
        const std::optional<Fault> fault = rankAgainst(fields, rule, sizes);
        if (!fault)
            return std::nullopt;
        first = first ? first : fault;
    }
    return first;
}

// Whether some form of each answer of a TypedForms rule can be typed: the fault of the first
// answer that has none, named by its first form that is not empty.
std::optional<Fault> untypableAnswer(const QStringList& fields, const Rule& rule) {
    const int boxes = std::max(rule.boxes, 1);
    for (int answer = rule.first; answer < rule.first + boxes && answer <= rule.last; ++answer) {
        std::optional<Fault> fault;
        for (int form = answer; form <= rule.last; form += boxes) {
            const std::optional<Problem> problem =
                typingProblem(teachersForm(fields.at(form)), rule.keyFilter, rule.high);
            if (!problem) {
                fault.reset();
                break;
            }
            if (!fault || (fault->problem == Problem::Empty && *problem != Problem::Empty))
                fault = fieldFault(form, *problem, rule);
        }
        if (fault)
            return fault;
    }
    return std::nullopt;
}

// Whether the fields of a line that already meet their kinds give an answer the screen takes.
std::optional<Fault> unanswerable(const QStringList& fields, const Rule& rule) {
    switch (rule.kind) {
    case Kind::SizeRanks:
        return rankAgainstSizes(fields, rule);
    case Kind::TypedForms:
        return untypableAnswer(fields, rule);
    case Kind::Choice:
        for (int i = rule.first; i <= rule.last; ++i)
            if (!isChoice(fields, rule, i))
                return fieldFault(i, Problem::NotAChoice, rule);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// An answer as a box with `filter` (null: every key) shows it when the child types it: each
// character as the filter changes it ("." becomes ","); a character the filter refuses stays,
// so the text can never be typed.
QString asTyped(const QString& answer, KeyFilter filter) {
    if (!filter)
        return answer;
    QString typed = answer;
    for (QChar& c : typed) {
        const int code = filter(c.unicode());
        if (code > 0 && code <= 0xFFFF)
            c = QChar(char16_t(code));
    }
    return typed;
}

// A typed text with blanks around it dropped and, where it is a number after its sign and the
// blanks behind that, the number read by `read` right behind its sign: a blank between a sign
// and its digits is no part of the answer ("+ 27" is "+27"). Any other text as written.
QString withNumberRead(const QString& text, std::optional<QString> (*read)(const QString&)) {
    const QString written = text.trimmed();
    qsizetype sign = 0;   // 1 where a sign leads
    qsizetype number = 0; // where the number starts, after a sign and the blanks behind it
    if (written.startsWith(QLatin1Char('-')) || written.startsWith(QLatin1Char('+'))) {
        sign = number = 1;
        while (number < written.size() && written.at(number).isSpace())
            ++number;
    }
    const std::optional<QString> value = read(written.mid(number));
    return value ? written.left(sign) + *value : written;
}

// One field as its screen uses it.
QString fieldAsRead(const QString& value, const Rule& rule) {
    switch (rule.kind) {
    case Kind::Integer:
    case Kind::SizeRanks:
        return QString::number(integerValue(value));
    case Kind::Amount:
    case Kind::FixedAmount:
        return plainAmount(value);
    case Kind::ClockTime:
    case Kind::Digits:
        return value.trimmed();
    case Kind::ShownNumber:
        return DutchNumbers::plainNumber(value.trimmed()).value_or(value.trimmed());
    case Kind::Typed:
    case Kind::TypedForms:
        return asTyped(teachersForm(value), rule.keyFilter);
    case Kind::Read:
        return rule.quantity ? UnitSizes::writtenQuantity(value) : value;
    default:
        return value;
    }
}

} // namespace

QString teachersForm(const QString& form) {
    return withNumberRead(form, DutchNumbers::plainNumber);
}

QString answerAsJudged(const QString& typed, KeyFilter filter) {
    return filter ? typed : withNumberRead(typed, DutchNumbers::withPointsRead);
}

bool showsNothing(const QString& text) {
    for (char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (!QChar::isSpace(c) && category != QChar::Other_Format &&
            category != QChar::Other_Control)
            return false;
    }
    return true;
}

int fieldsNeeded(Rules rules, int fields) {
    for (const Rule& rule : rules)
        fields = std::max({fields, rule.last + 1, comparesFields(rule) ? rule.to + 1 : 0});
    return fields;
}

bool isAccepted(const QString& answer, std::initializer_list<QString> forms) {
    return std::any_of(forms.begin(), forms.end(), [&answer](const QString& form) {
        return !form.isEmpty() && form == answer;
    });
}

bool sameWholeNumber(const QString& answer, const QString& field) {
    const std::optional<int> typed = wholeNumber(answer);
    return typed && typed == wholeNumber(field);
}

bool typesAs(const QString& answer, KeyFilter filter, int boxLength) {
    return !typingProblem(answer, filter, boxLength);
}

std::optional<Problem> problemOf(const QString& value, const Rule& rule) {
    if (holdsNumbers(rule.kind))
        if (const std::optional<Problem> sign = signProblem(value, rule))
            return sign;
    switch (rule.kind) {
    case Kind::Text:
    case Kind::ShownNumber:
        return std::nullopt;
    case Kind::Read:
        return isBlank(value) ? std::optional(Problem::Empty) : std::nullopt;
    case Kind::Integer:
    case Kind::SizeRanks:
        return integerProblem(value, rule);
    case Kind::Amount:
        return amountProblem(value, false);
    case Kind::FixedAmount:
        return amountProblem(value, true);
    case Kind::Digits:
        return digitsProblem(value, rule);
    case Kind::ClockTime:
        return clockTimeProblem(value, rule);
    case Kind::Typed:
        return typingProblem(teachersForm(value), rule.keyFilter, rule.high);
    case Kind::TypedForms:
        return std::nullopt; // any text is a form; whether one can be typed is the line's question
    case Kind::Choice:
        return isBlank(value) ? std::optional(Problem::Empty) : std::nullopt;
    case Kind::Composed:
        if (isBlank(value))
            return Problem::Empty;
        return rule.composable && rule.composable(value) ? std::nullopt
                                                         : std::optional(Problem::NotComposable);
    }
    return Problem::Empty;
}

bool meets(const QString& value, const Rule& rule) {
    return !problemOf(value, rule);
}

std::optional<Fault> check(const QStringList& fields, Rules rules, int minimumFields) {
    if (fields.size() < fieldsNeeded(rules, minimumFields))
        return Fault{Fault::Kind::TooFewFields};
    for (const Rule& rule : rules) {
        for (int i = rule.first; i <= rule.last; ++i)
            if (const std::optional<Problem> problem = problemOf(fields.at(i), rule))
                return fieldFault(i, *problem, rule);
        if (rule.eachOnce || rule.kind == Kind::SizeRanks)
            if (const std::optional<int> field = repeatedNumber(fields, rule))
                return fieldFault(*field, Problem::Repeated, rule);
    }
    // Only a line whose every field is of its kind is asked whether a child can answer it.
    for (const Rule& rule : rules)
        if (std::optional<Fault> fault = unanswerable(fields, rule))
            return fault;
    return std::nullopt;
}

QStringList asRead(QStringList fields, Rules rules) {
    for (const Rule& rule : rules)
        for (int i = rule.first; i <= rule.last && i < fields.size(); ++i)
            fields[i] = fieldAsRead(fields.at(i), rule);
    return fields;
}

Role roleOf(Rules rules, int field) {
    Role role = Role::Value;
    for (const Rule& rule : rules)
        if (field >= rule.first && field <= rule.last)
            role = rule.role;
    return role;
}

const char* nameOf(Rules rules, int field) {
    const char* name = nullptr;
    for (const Rule& rule : rules)
        if (field >= rule.first && field <= rule.last)
            name = rule.name;
    return name;
}

int integerValue(const QString& value) {
    return wholeNumber(value).value_or(0);
}

} // namespace BankFields
