#include "platform/BankFields.h"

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

// A whole number written plainly: an optional "-", then digits without a leading zero; at most
// nine digits so the value fits an int.
std::optional<int> plainInteger(const QString& value) {
    const int start = value.startsWith(QLatin1Char('-')) ? 1 : 0;
    const int length = int(value.size()) - start;
    if (length < 1 || length > 9)
        return std::nullopt;
    if (length > 1 && value.at(start) == QLatin1Char('0'))
        return std::nullopt;
    int result = 0;
    for (int i = start; i < int(value.size()); ++i) {
        if (!isDigit(value.at(i)))
            return std::nullopt;
        result = result * 10 + (value.at(i).unicode() - '0');
    }
    if (start == 1 && result == 0)
        return std::nullopt; // "-0"
    return start == 1 ? -result : result;
}

bool meetsInteger(const QString& value, const Rule& rule) {
    const std::optional<int> n = plainInteger(value);
    if (!n || *n < rule.low || *n > rule.high)
        return false;
    return rule.step <= 1 || (*n - rule.low) % rule.step == 0;
}

bool meetsDigits(const QString& value, const Rule& rule) {
    if (value.size() < rule.low || value.size() > rule.high)
        return false;
    return std::all_of(value.begin(), value.end(), isDigit);
}

bool meetsClockTime(const QString& value, const Rule& rule) {
    if (value.size() != 4 || !std::all_of(value.begin(), value.end(), isDigit))
        return false;
    const int hours = value.left(2).toInt();
    const int minutes = value.right(2).toInt();
    return hours <= 23 && minutes <= 59 && minutes % rule.step == 0;
}

bool meetsAmount(const QString& value) {
    static const QRegularExpression shortest(
        QStringLiteral("^(0|[1-9][0-9]{0,8})(,[0-9]?[1-9])?$"));
    return value != QLatin1String("0") && shortest.match(value).hasMatch();
}

bool meetsFixedAmount(const QString& value) {
    static const QRegularExpression fixed(QStringLiteral("^(0|[1-9][0-9]{0,8}),[0-9][0-9]$"));
    return value != QLatin1String("0,00") && fixed.match(value).hasMatch();
}

// Whether fields first..last hold each number of [low, high] once; they met the rule already.
bool eachOnce(const QStringList& fields, const Rule& rule) {
    std::vector<bool> seen(size_t(rule.high - rule.low + 1), false);
    for (int i = rule.first; i <= rule.last; ++i) {
        const size_t at = size_t(integerValue(fields.at(i)) - rule.low);
        if (seen[at])
            return false;
        seen[at] = true;
    }
    return true;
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

// The first rank field that disagrees with one reading of the sizes it ranks: a quantity
// ranked as the larger of two whose size is the smaller, or the same, as another's. Every
// rank field already holds a plain number in [low, high], each once.
std::optional<int> rankAgainst(const QStringList& fields, const Rule& rule,
                               const UnitSizes::Sizes& sizes) {
    const auto rank = [&](size_t i) { return integerValue(fields.at(rule.first + int(i))); };
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (!sizes[i])
            continue;
        for (size_t j = 0; j < sizes.size(); ++j) {
            if (j == i || !sizes[j])
                continue;
            const bool rankedLarger =
                rule.largest == Largest::Highest ? rank(i) > rank(j) : rank(i) < rank(j);
            if (sameSize(*sizes[i], *sizes[j]) || rankedLarger != (*sizes[i] > *sizes[j]))
                return rule.first + int(i);
        }
    }
    return std::nullopt;
}

// The first rank field that provably disagrees with the sizes of what it ranks: under every
// likely reading of the sizes. A quantity whose size cannot be read keeps its rank.
std::optional<int> rankAgainstSizes(const QStringList& fields, const Rule& rule) {
    const QStringList ranked = fields.mid(rule.from, rule.to - rule.from + 1);
    std::optional<int> first;
    for (const UnitSizes::Sizes& sizes : UnitSizes::sizesInLikeliestMeasures(ranked)) {
        const std::optional<int> fault = rankAgainst(fields, rule, sizes);
        if (!fault)
            return std::nullopt;
        first = first ? first : fault;
    }
    return first;
}

// Whether some form of each answer of a TypedForms rule can be typed: the first form of the
// first answer that has none, or nothing.
std::optional<int> untypableAnswer(const QStringList& fields, const Rule& rule) {
    const int boxes = std::max(rule.boxes, 1);
    for (int answer = rule.first; answer < rule.first + boxes && answer <= rule.last; ++answer) {
        bool typable = false;
        for (int form = answer; form <= rule.last && !typable; form += boxes)
            typable = typesAs(fields.at(form), rule.keyFilter, rule.high);
        if (!typable)
            return answer;
    }
    return std::nullopt;
}

// Whether the fields of a line that already meet their kinds give an answer the screen takes.
std::optional<int> unanswerableField(const QStringList& fields, const Rule& rule) {
    switch (rule.kind) {
    case Kind::SizeRanks:
        return rankAgainstSizes(fields, rule);
    case Kind::TypedForms:
        return untypableAnswer(fields, rule);
    case Kind::Choice:
        for (int i = rule.first; i <= rule.last; ++i)
            if (!isChoice(fields, rule, i))
                return i;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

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

bool typesAs(const QString& answer, KeyFilter filter, int boxLength) {
    if (answer.isEmpty() || answer.size() > boxLength)
        return false;
    for (QChar c : answer) {
        if (c.unicode() < 0x20 || c.category() == QChar::Other_Control)
            return false; // a control key types no character
        if (filter && filter(c.unicode()) != c.unicode())
            return false;
    }
    return true;
}

bool meets(const QString& value, const Rule& rule) {
    switch (rule.kind) {
    case Kind::Text:
        return true;
    case Kind::Integer:
        return meetsInteger(value, rule);
    case Kind::Amount:
        return meetsAmount(value);
    case Kind::FixedAmount:
        return meetsFixedAmount(value);
    case Kind::Digits:
        return meetsDigits(value, rule);
    case Kind::ClockTime:
        return meetsClockTime(value, rule);
    case Kind::Typed:
        return typesAs(value, rule.keyFilter, rule.high);
    case Kind::TypedForms:
        return true; // any text is a form; whether one can be typed is the line's question
    case Kind::Choice:
        return !value.isEmpty();
    case Kind::SizeRanks:
        return meetsInteger(value, rule);
    case Kind::Composed:
        return rule.composable && rule.composable(value);
    }
    return false;
}

std::optional<Fault> check(const QStringList& fields, Rules rules, int minimumFields) {
    if (fields.size() < fieldsNeeded(rules, minimumFields))
        return Fault{Fault::Kind::TooFewFields};
    for (const Rule& rule : rules) {
        const bool answer = rule.kind == Kind::Typed || rule.kind == Kind::Composed;
        for (int i = rule.first; i <= rule.last; ++i)
            if (!meets(fields.at(i), rule))
                return Fault{answer ? Fault::Kind::Unanswerable : Fault::Kind::BadField, i};
        if ((rule.eachOnce || rule.kind == Kind::SizeRanks) && !eachOnce(fields, rule))
            return Fault{Fault::Kind::BadField, rule.first};
    }
    // Only a line whose every field is of its kind is asked whether a child can answer it.
    for (const Rule& rule : rules)
        if (const std::optional<int> field = unanswerableField(fields, rule))
            return Fault{Fault::Kind::Unanswerable, *field};
    return std::nullopt;
}

Role roleOf(Rules rules, int field) {
    Role role = Role::Value;
    for (const Rule& rule : rules)
        if (field >= rule.first && field <= rule.last)
            role = rule.role;
    return role;
}

int integerValue(const QString& value) {
    return plainInteger(value).value_or(0);
}

} // namespace BankFields
