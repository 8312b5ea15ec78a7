#pragma once
// The temperatures of the thermometer pictures, shared by the screens' data and the pictures.
// Plain constants without Qt, so that the artwork tool draws exactly what the banks ask for.

namespace ThermometerTable {

// The thermometer that is raised and lowered: index 0 is -15 °C, one degree a step, up to 63.
constexpr int kHighestIndex = 63;
constexpr int kStartIndex = 15;
constexpr int degreesOfIndex(int index) {
    return index - 15;
}

// The 27 thermometers to choose from: picture n (1 to 27) shows kChoiceDegrees[n - 1] °C.
// Picture 0 shows an empty thermometer.
constexpr int kChoicePictures = 27;
constexpr int kChoiceDegrees[kChoicePictures] = {-29, -25, -20, -16, -12, -8, -5, -3, 0,
                                                 2,   4,   7,   10,  13,  15, 18, 20, 22,
                                                 25,  28,  30,  33,  36,  38, 40, 43, 47};

} // namespace ThermometerTable
