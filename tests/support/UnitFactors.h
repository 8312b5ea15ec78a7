#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// What one unit is worth in the smallest unit of its topic, for the tests that check the
// arithmetic of the shipped banks.
namespace UnitFactors {

inline QMap<QString, double> of(const QString& topic) {
    if (topic == QLatin1String("lengte"))
        return {{"mm", 1},    {"cm", 1e1}, {"dm", 1e2}, {"m", 1e3},
                {"dam", 1e4}, {"hm", 1e5}, {"km", 1e6}};
    if (topic == QLatin1String("massa"))
        return {{"mg", 1},    {"cg", 1e1}, {"dg", 1e2}, {"g", 1e3},
                {"dag", 1e4}, {"hg", 1e5}, {"kg", 1e6}};
    if (topic == QLatin1String("inhoudL"))
        return {{"ml", 1},    {"cl", 1e1}, {"dl", 1e2}, {"l", 1e3},
                {"dal", 1e4}, {"hl", 1e5}, {"kl", 1e6}};
    if (topic == QLatin1String("inhoudK"))
        return {{"mm³", 1},   {"cm³", 1e3}, {"ml", 1e3}, {"cl", 1e4}, {"dl", 1e5},
                {"dm³", 1e6}, {"l", 1e6},   {"hl", 1e8}, {"m³", 1e9}, {"kl", 1e9}};
    if (topic == QLatin1String("vlakte"))
        return {{"mm²", 1},    {"cm²", 1e2},  {"dm²", 1e4}, {"m²", 1e6},
                {"dam²", 1e8}, {"hm²", 1e10}, {"km²", 1e12}};
    if (topic == QLatin1String("land"))
        return {{"m²", 1},    {"ca", 1},   {"dam²", 1e2}, {"a", 1e2},
                {"hm²", 1e4}, {"ha", 1e4}, {"km²", 1e6}};
    if (topic == QLatin1String("tijd"))
        return {{"s", 1},         {"min", 60},      {"u", 3600},      {"dag", 86400},
                {"dagen", 86400}, {"week", 604800}, {"weken", 604800}};
    return {};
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
