/*
 * Gives the screen registry a factory for each unit ladder config and each equivalence ladder
 * config, keyed by the config's Latin-1 name; each call builds a new screen from that config.
 */
#include "info/LadderScreens.h"

#include "info/EquivalenceLadderScreen.h"
#include "info/UnitLadderScreen.h"
#include "screens/ScreenRegistry.h"

void registerLadderScreens() {
    ScreenRegistry& r = screens();
    for (const UnitLadderConfig& c : unitLadderConfigs())
        r.setFactory(QString::fromLatin1(c.name), [&c] { return new UnitLadderScreen(c); });
    for (const EquivalenceLadderConfig& c : equivalenceLadderConfigs())
        r.setFactory(QString::fromLatin1(c.name), [&c] { return new EquivalenceLadderScreen(c); });
}
