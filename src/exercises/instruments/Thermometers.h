#pragma once
#include <QString>
#include <optional>

// What the two thermometer screens make of the texts they hold: the index of the thermometer
// that the arrows move, the thermometer that takes the mark, and the file names of the pictures.
namespace Thermometers {

// The index text after one step up (+1) or down (-1), kept within 0 to 63.
QString stepIndex(const QString& indexText, int step);
// The index a text names when it is a whole number from 0 to 63.
std::optional<int> settingIndex(const QString& indexText);
// "thermom07.gif".
QString settingPicture(int index);

// "thermo05.gif"; picture 0 is the empty thermometer.
QString choicePictureFile(int number);
// The thermometer (1 to 3) that takes the green mark: the right thermometer's field read as a
// number; 0 when it names none of the three.
int markedThermometer(const QString& rightField);

} // namespace Thermometers
