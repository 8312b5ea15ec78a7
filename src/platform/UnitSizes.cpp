#include "platform/UnitSizes.h"

#include "platform/DutchNumbers.h"

namespace UnitSizes {

namespace {

constexpr Measure kMeasures[] = {Measure::Length, Measure::Mass, Measure::Volume, Measure::Area,
                                 Measure::Time};

// "7,5 m" gives 7,5 and "m"; "km" gives 1 and "km"; a number must be written plainly.
std::optional<std::pair<double, QString>> numberAndUnit(const QString& quantity) {
    const qsizetype blank = quantity.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return std::make_pair(1.0, quantity);
    const QString number = quantity.left(blank);
    for (QChar c : number)
        if (!c.isDigit() && c != QLatin1Char(','))
            return std::nullopt;
    const std::optional<double> value = DutchNumbers::parse(number);
    if (!value || *value <= 0)
        return std::nullopt;
    return std::make_pair(*value, quantity.mid(blank + 1));
}

} // namespace

std::optional<double> sizeOf(const QString& symbol, Measure measure) {
    for (const Unit& unit : kUnits)
        if (unit.measure == measure && symbol == QString::fromUtf8(unit.symbol))
            return unit.size;
    return std::nullopt;
}

std::optional<std::vector<double>> sizesOf(const QStringList& quantities) {
    std::vector<std::pair<double, QString>> parsed;
    for (const QString& quantity : quantities) {
        const auto one = numberAndUnit(quantity);
        if (!one)
            return std::nullopt;
        parsed.push_back(*one);
    }
    for (Measure measure : kMeasures) {
        std::vector<double> sizes;
        for (const auto& [number, unit] : parsed) {
            const std::optional<double> size = sizeOf(unit, measure);
            if (!size)
                break;
            sizes.push_back(number * *size);
        }
        if (sizes.size() == parsed.size())
            return sizes;
    }
    return std::nullopt;
}

} // namespace UnitSizes
