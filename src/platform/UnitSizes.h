#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// What the units of measure the exercises use are worth: each in the smallest unit of its
// measure, so every size is a whole number. One symbol may name units of two measures ("dag" is
// a decagram and a day). Pure data, and the reading of quantities as the banks write them.
namespace UnitSizes {

enum class Measure { Length, Mass, Volume, Area, Time };

struct Unit {
    const char* symbol; // UTF-8
    Measure measure;
    double size;
};

// clang-format off
inline constexpr Unit kUnits[] = {
    {"mm", Measure::Length, 1}, {"cm", Measure::Length, 1e1}, {"dm", Measure::Length, 1e2},
    {"m", Measure::Length, 1e3}, {"dam", Measure::Length, 1e4}, {"hm", Measure::Length, 1e5},
    {"km", Measure::Length, 1e6},
    {"mg", Measure::Mass, 1}, {"cg", Measure::Mass, 1e1}, {"dg", Measure::Mass, 1e2},
    {"g", Measure::Mass, 1e3}, {"dag", Measure::Mass, 1e4}, {"hg", Measure::Mass, 1e5},
    {"kg", Measure::Mass, 1e6},
    {"mm³", Measure::Volume, 1}, {"cm³", Measure::Volume, 1e3}, {"ml", Measure::Volume, 1e3},
    {"cl", Measure::Volume, 1e4}, {"dl", Measure::Volume, 1e5}, {"dm³", Measure::Volume, 1e6},
    {"l", Measure::Volume, 1e6}, {"dal", Measure::Volume, 1e7}, {"hl", Measure::Volume, 1e8},
    {"m³", Measure::Volume, 1e9}, {"kl", Measure::Volume, 1e9},
    {"mm²", Measure::Area, 1}, {"cm²", Measure::Area, 1e2}, {"dm²", Measure::Area, 1e4},
    {"m²", Measure::Area, 1e6}, {"ca", Measure::Area, 1e6}, {"dam²", Measure::Area, 1e8},
    {"a", Measure::Area, 1e8}, {"hm²", Measure::Area, 1e10}, {"ha", Measure::Area, 1e10},
    {"km²", Measure::Area, 1e12},
    {"s", Measure::Time, 1}, {"min", Measure::Time, 60}, {"u", Measure::Time, 3600},
    {"dag", Measure::Time, 86400}, {"dagen", Measure::Time, 86400},
    {"week", Measure::Time, 604800}, {"weken", Measure::Time, 604800},
};
// clang-format on

// The size of the unit `symbol` of `measure`, if the table knows it.
std::optional<double> sizeOf(const QString& symbol, Measure measure);

// A quantity as a teacher writes it: a number and a unit symbol ("7,5 m"), or a unit alone
// ("km", one of it).
struct Quantity {
    double number;
    QString symbol;
};

// Reads a quantity as teachers write them: a point or a comma as decimal sign ("0.70 ha"), a
// point between groups of three digits as thousands point ("1.500 m"), any blanks or none between
// number and unit and around them, "m2" and "dm3" for m² and dm³. Nothing when the number is not
// plainly one.
std::optional<Quantity> readQuantity(const QString& text);

// A text that is one quantity and nothing else, written as the program writes it: a blank
// between the number and the unit where the teacher left none ("40dam" as "40 dam", "3,5dm" as
// "3,5 dm", "9m2" as "9 m2"), the number and the unit as written. Any other text as written: a
// quantity with its blank, a unit alone, a sentence.
QString writtenQuantity(const QString& text);

// What each of a row of quantities is worth in one measure, in that measure's smallest unit;
// nothing for a quantity that the measure cannot read.
using Sizes = std::vector<std::optional<double>>;

// The sizes of the quantities in the measure that reads the most of them, or in each of the
// measures that read equally many ("dag" is a decagram and a day); none when no measure reads
// two of them, as then no two can be compared.
std::vector<Sizes> sizesInLikeliestMeasures(const QStringList& quantities);

} // namespace UnitSizes
