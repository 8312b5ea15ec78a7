#include "platform/UnitSizes.h"

#include "platform/DutchNumbers.h"

#include <algorithm>

namespace UnitSizes {

namespace {

constexpr Measure kMeasures[] = {Measure::Length, Measure::Mass, Measure::Volume, Measure::Area,
                                 Measure::Time};

// A number as teachers write it, read as the answers are: "1.500" is fifteen hundred, "0.70" and
// "0,70" seven tenths.
std::optional<double> readNumber(const QString& text) {
    const std::optional<QString> plain = DutchNumbers::plainNumber(text);
    if (!plain)
        return std::nullopt;
    return QString(*plain).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool isNumberSign(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') ||
           c == QLatin1Char('.');
}

// Where the number a quantity begins with ends: at its first sign that is no digit, comma or point.
qsizetype numberEnd(const QString& quantity) {
    qsizetype end = 0;
    while (end < quantity.size() && isNumberSign(quantity.at(end)))
        ++end;
    return end;
}

// A unit's symbol as a teacher writes it: letters, a power after them ("dm³", "m2") or not.
bool isSymbol(QStringView symbol) {
    if (!symbol.isEmpty() && QStringView(u"23\u00b2\u00b3").contains(symbol.back()))
        symbol.chop(1);
    return !symbol.isEmpty() &&
           std::all_of(symbol.begin(), symbol.end(), [](QChar c) { return c.isLetter(); });
}

// "m2" and "dam3" as m² and dam³, where the keyboard has no ² or ³.
QString withPowers(QString symbol) {
    if (symbol.size() > 1 && symbol.back() == QLatin1Char('2'))
        symbol.back() = QChar(0x00B2);
    else if (symbol.size() > 1 && symbol.back() == QLatin1Char('3'))
        symbol.back() = QChar(0x00B3);
    return symbol;
}

} // namespace

std::optional<double> sizeOf(const QString& symbol, Measure measure) {
    for (const Unit& unit : kUnits)
        if (unit.measure == measure && symbol == QString::fromUtf8(unit.symbol))
            return unit.size;
    return std::nullopt;
}

std::optional<Quantity> readQuantity(const QString& text) {
    const QString quantity = text.trimmed();
    const qsizetype unitAt = numberEnd(quantity);
    const QString symbol = withPowers(quantity.mid(unitAt).trimmed());
    if (symbol.isEmpty())
        return std::nullopt;
    if (unitAt == 0)
        return Quantity{1.0, symbol};
    const std::optional<double> number = readNumber(quantity.left(unitAt));
    if (!number)
        return std::nullopt;
    return Quantity{*number, symbol};
}

QString writtenQuantity(const QString& text) {
    const QString quantity = text.trimmed();
    const qsizetype unitAt = numberEnd(quantity);
    const QString number = quantity.left(unitAt);
    const QStringView symbol = QStringView(quantity).mid(unitAt);
    if (unitAt == 0 || !isSymbol(symbol) || !readNumber(number))
        return text;
    return number + QLatin1Char(' ') + symbol.toString();
}

std::vector<Sizes> sizesInLikeliestMeasures(const QStringList& quantities) {
    std::vector<std::optional<Quantity>> read;
    for (const QString& quantity : quantities)
        read.push_back(readQuantity(quantity));
    std::vector<Sizes> likeliest;
    int mostRead = 2; // fewer compare nothing
    for (Measure measure : kMeasures) {
        Sizes sizes;
        int count = 0;
        for (const std::optional<Quantity>& q : read) {
            const std::optional<double> unit = q ? sizeOf(q->symbol, measure) : std::nullopt;
            sizes.push_back(unit ? std::optional<double>(q->number * *unit) : std::nullopt);
            count += unit ? 1 : 0;
        }
        if (count > mostRead)
            likeliest.clear();
        if (count >= mostRead) {
            mostRead = count;
            likeliest.push_back(std::move(sizes));
        }
    }
    return likeliest;
}

} // namespace UnitSizes
