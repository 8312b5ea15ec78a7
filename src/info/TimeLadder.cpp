/*
 * Maps a time unit number to the band drawn under the current unit's bar, and gives each divided
 * bar the x positions of its dividing lines; TimeLadderScreen reads both.
 */
#include "info/TimeLadder.h"

namespace TimeLadder {

// The second (1) has nothing smaller, so it has no bar and no "=", only its note.
Band band(int unitNumber) {
    switch (unitNumber) {
    case 7:
        return {Bar::Months, {}, QStringLiteral("IS OOK = 365 of 366 dagen")};
    case 6:
        return {Bar::Days, {}, {}};
    case 5:
        return {Bar::WeekDays, {}, {}};
    case 4:
        return {Bar::Hours, {}, QStringLiteral("h (of u ) = uur")};
    case 3:
        return {Bar::Hatched, QColor(0xC0, 0xFF, 0xC0), {}}; // minutes
    case 2:
        return {Bar::Hatched, QColor(0xFF, 0xFF, 0x80), {}}; // seconds
    case 1:
        return {Bar::None, {}, QStringLiteral("is de kleinste eenheid"), false};
    default:
        return {};
    }
}

namespace {
// Example: first 1080, step 720, count 11 gives 1080, 1800, ..., 8280: eleven lines cut the months
// bar into twelve parts.
std::vector<int> evenlySpaced(int first, int step, int count) {
    std::vector<int> x;
    for (int i = 0; i < count; ++i)
        x.push_back(first + step * i);
    return x;
}
} // namespace

std::vector<int> tickPositions(Bar bar) {
    switch (bar) {
    case Bar::Months:
        return evenlySpaced(1080, 720, 11);
    case Bar::Days:
        return evenlySpaced(645, 300, 29);
    case Bar::WeekDays:
        return evenlySpaced(1680, 1320, 6);
    case Bar::Hours:
        // Twenty-three unevenly spaced lines give the hours bar its 24 parts.
        return {750,  1170, 1560, 1920, 2340, 2730, 3120, 3540, 3930, 4320, 4740, 5130,
                5520, 5940, 6330, 6720, 7140, 7530, 7920, 8340, 8730, 9120, 9480};
    case Bar::None:
    case Bar::Hatched:
        break;
    }
    return {};
}

} // namespace TimeLadder
