// The nine ordering screens as configurations of their two kinds.
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "screens/ScreenTable.h"

namespace {

// clang-format off
const std::array<UnitOrderScreen, 3> kUnitScreens{{
    {"frmLengte1", "kind19.wmf", "lengte1.txt", {"km", "hm", "dam", "m", "dm", "cm", "mm"},
     {5280, 840, 6615, 6255}, true, true, "oefening_achtergrond_lengte.png"},
    {"frmMassa1", "kind33.wmf", "massa1.txt", {"kg", "hg", "dag", "g", "dg", "cg", "mg"},
     {5640, 840, 6255, 6255}, false, false, ""},
    {"frmInhoudL1", "kind28.wmf", "inhoudL1.txt", {"kl", "hl", "dal", "l", "dl", "cl", "ml"},
     {5760, 840, 6135, 6255}, false, false, ""},
}};

const std::array<QuantityOrderScreen, 6> kQuantityScreens{{
    {"frmLengte3", "kind20.wmf", "lengte3a.txt", "lengte3b.txt", 3960, {6960, 960, 4935, 7215}, true, false},
    {"frmMassa4", "kind35.wmf", "massa3a.txt", "massa3b.txt", 3960, {6000, 720, 6015, 6975}, false, false},
    {"frmInhoudL4", "kind30.wmf", "inhoudL5a.txt", "inhoudL5b.txt", 3840, {7200, 840, 4455, 7335}, false, false},
    {"frmLand1", "kind25.wmf", "vlakteL1a.txt", "vlakteL1b.txt", 3840, {5280, 720, 6615, 6975}, true, true},
    {"frmInhoudK2", "kind26.wmf", "inhoudK1a.txt", "inhoudK1b.txt", 3960, {5760, 720, 5295, 6975}, true, false},
    {"frmVlakte2", "kind23.wmf", "vlakte3a.txt", "vlakte3b.txt", 3840, {6720, 840, 5175, 6975}, false, false},
}};
// clang-format on

} // namespace

const UnitOrderScreen* unitOrderScreen(const QString& name) {
    return findRow(kUnitScreens, name);
}

const QuantityOrderScreen* quantityOrderScreen(const QString& name) {
    return findRow(kQuantityScreens, name);
}
