#pragma once
#include "platform/UnitSizes.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What one unit is worth in the smallest unit of its measure, for the tests that check the
// arithmetic of the shipped banks: the program's own table, narrowed to a topic's units.
namespace UnitFactors {

// The units of a topic's banks; empty for a topic the table does not hold.
inline QMap<QString, double> of(const QString& topic) {
    using UnitSizes::Measure;
    struct Topic {
        const char* name;
        Measure measure;
        QStringList units; // empty: every unit of the measure
    };
    static const Topic kTopics[] = {
        {"lengte", Measure::Length, {}},
        {"massa", Measure::Mass, {}},
        {"inhoudL", Measure::Volume, {"ml", "cl", "dl", "l", "dal", "hl", "kl"}},
        {"inhoudK",
         Measure::Volume,
         {"mm³", "cm³", "ml", "cl", "dl", "dm³", "l", "hl", "m³", "kl"}},
        {"vlakte", Measure::Area, {"mm²", "cm²", "dm²", "m²", "dam²", "hm²", "km²"}},
        {"land", Measure::Area, {"m²", "ca", "dam²", "a", "hm²", "ha", "km²"}},
        {"tijd", Measure::Time, {}},
    };
    QMap<QString, double> table;
    for (const Topic& t : kTopics) {
        if (topic != QLatin1String(t.name))
            continue;
        for (const UnitSizes::Unit& unit : UnitSizes::kUnits) {
            const QString symbol = QString::fromUtf8(unit.symbol);
            if (unit.measure == t.measure && (t.units.isEmpty() || t.units.contains(symbol)))
                table.insert(symbol, unit.size);
        }
    }
    return table;
}

// The same table, keeping only the units a bank may use.
inline QMap<QString, double> only(const QMap<QString, double>& table, const QStringList& units) {
    QMap<QString, double> kept;
    for (const QString& unit : units)
        if (table.contains(unit))
            kept.insert(unit, table.value(unit));
    return kept;
}

} // namespace UnitFactors
