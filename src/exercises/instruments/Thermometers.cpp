/*
 * Reads the thermometer screens' texts as numbers through DutchNumbers and moves the arrows' index
 * past thermometers that the Shown callback rejects. stepIndex walks one way from the text's
 * leading value, and nearestShownIndex searches outward both ways from a whole index. Both return
 * the text unchanged when no shown thermometer is found.
 */
#include "exercises/instruments/Thermometers.h"

#include "exercises/instruments/ThermometerTable.h"
#include "platform/DutchNumbers.h"

#include <algorithm>
#include <cmath>

namespace {
// A text read as a number that is whole and lies within [low, high].
std::optional<int> wholeWithin(const QString& text, int low, int high) {
    const std::optional<double> value = DutchNumbers::parse(text);
    // A fraction such as 2.5 fails the floor test, so only whole numbers within range reach the
    // cast.
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}
} // namespace

namespace Thermometers {

QString stepIndex(const QString& indexText, int step, const Shown& shown) {
    const long long value = static_cast<long long>(DutchNumbers::leadingValue(indexText));
    const auto within = [](long long index) {
        return index >= 0 && index <= ThermometerTable::kHighestIndex;
    };
    long long next = value + step;
    while (within(next) && !shown(int(next)))
        next += step;
    // From 62 stepping +1 with 63 not shown, next becomes 64, which is out of range, so it falls
    // back to 62.
    if (!within(next))
        next = value;
    return QString::number(std::clamp<long long>(next, 0, ThermometerTable::kHighestIndex));
}

QString nearestShownIndex(const QString& indexText, const Shown& shown) {
    const std::optional<int> index = settingIndex(indexText);
    if (!index || shown(*index))
        return indexText;
    for (int distance = 1; distance <= ThermometerTable::kHighestIndex; ++distance)
        for (const int near : {*index - distance, *index + distance})
            if (near >= 0 && near <= ThermometerTable::kHighestIndex && shown(near))
                return QString::number(near);
    return indexText;
}

std::optional<int> settingIndex(const QString& indexText) {
    return wholeWithin(indexText, 0, ThermometerTable::kHighestIndex);
}

int markedThermometer(const QString& rightField) {
    return wholeWithin(rightField, 1, 3).value_or(0);
}

} // namespace Thermometers
