#include "platform/BankFields.h"

#include <QRegularExpression>
#include <algorithm>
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

} // namespace

int fieldsNeeded(Rules rules, int fields) {
    for (const Rule& rule : rules)
        fields = std::max(fields, rule.last + 1);
    return fields;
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
    }
    return false;
}

std::optional<Fault> check(const QStringList& fields, Rules rules, int minimumFields) {
    if (fields.size() < fieldsNeeded(rules, minimumFields))
        return Fault{Fault::Kind::TooFewFields};
    for (const Rule& rule : rules) {
        for (int i = rule.first; i <= rule.last; ++i)
            if (!meets(fields.at(i), rule))
                return Fault{Fault::Kind::BadField, i};
        if (rule.eachOnce && !eachOnce(fields, rule))
            return Fault{Fault::Kind::BadField, rule.first};
    }
    return std::nullopt;
}

int integerValue(const QString& value) {
    return plainInteger(value).value_or(0);
}

QString faultWords(const Fault& fault, int line) {
    if (fault.kind == Fault::Kind::TooFewFields)
        return QStringLiteral("heeft op regel %1 te weinig gegevens").arg(line);
    if (fault.kind == Fault::Kind::TextTooLong)
        return QStringLiteral(
                   "heeft op regel %1 een tekst die niet op het scherm past (gegeven %2)")
            .arg(line)
            .arg(fault.field + 1);
    return QStringLiteral("heeft op regel %1 een gegeven dat niet klopt (gegeven %2)")
        .arg(line)
        .arg(fault.field + 1);
}

} // namespace BankFields
