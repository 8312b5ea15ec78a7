#pragma once
#include <QColor>
#include <QString>
#include <vector>

// What the band of the time ladder shows under the bar of the current unit: time units do not
// step by one factor, so the bar of the next unit is divided into as many parts as the unit
// holds (12 months, 30 days, 7 days, 24 hours) or finely hatched (minutes, seconds).
namespace TimeLadder {

enum class Bar { None, Months, Days, WeekDays, Hours, Hatched };

struct Band {
    Bar bar = Bar::None;
    QColor hatchBackground;  // the hatched bar's colour: the next smaller unit's
    QString note;            // lblKleinst, empty when hidden
    bool showsEquals = true; // "=" and lblMaat3
};

// The band for a unit number (7 = year ... 1 = second); any other number leaves it empty.
Band band(int unitNumber);

// The x positions in twips of the thin lines that divide a bar into its parts.
std::vector<int> tickPositions(Bar bar);

} // namespace TimeLadder
