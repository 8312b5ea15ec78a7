#pragma once
#include <QString>
#include <functional>
#include <optional>

// What the two thermometer screens make of the texts they hold: the index of the thermometer
// that the arrows move, and the thermometer that takes the mark.
namespace Thermometers {

// Whether the thermometer at an index can be shown.
using Shown = std::function<bool(int index)>;
// The index text after one step up (+1) or down (-1), kept within 0 to 63: the next index that
// way whose thermometer can be shown, passing over those that cannot; where none lies that way,
// the index stays.
QString stepIndex(const QString& indexText, int step, const Shown& shown);
// The index text a question opens on: the index itself where its thermometer can be shown,
// else the nearest index whose thermometer can, of two as near the lower (the colder); where
// none can be shown, the index stays.
QString nearestShownIndex(const QString& indexText, const Shown& shown);
// The index a text names when it is a whole number from 0 to 63.
std::optional<int> settingIndex(const QString& indexText);
// The thermometer (1 to 3) that takes the green mark: the right thermometer's field read as a
// number; 0 when it names none of the three.
int markedThermometer(const QString& rightField);

} // namespace Thermometers
