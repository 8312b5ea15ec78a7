// The nine ordering screens as configurations of their two kinds.
#include "exercises/ordering/QuantityOrderExercise.h"
#include "exercises/ordering/UnitOrderExercise.h"
#include "screens/ScreenTable.h"

namespace {

// clang-format off
const std::array<UnitOrderScreen, 3> kUnitScreens{{
    {.name = "frmLengte1", .picture = "kind19.wmf", .bank = "lengte1.txt",
     .symbols = {"km", "hm", "dam", "m", "dm", "cm", "mm"}, .decoration = {5280, 840, 6615, 6255},
     .img1Behind = true, .plantsInFront = true, .background = "oefening_achtergrond_lengte.png"},
    {.name = "frmMassa1", .picture = "kind33.wmf", .bank = "massa1.txt",
     .symbols = {"kg", "hg", "dag", "g", "dg", "cg", "mg"}, .decoration = {5640, 840, 6255, 6255}},
    {.name = "frmInhoudL1", .picture = "kind28.wmf", .bank = "inhoudL1.txt",
     .symbols = {"kl", "hl", "dal", "l", "dl", "cl", "ml"}, .decoration = {5760, 840, 6135, 6255}},
}};

// Holds the six quantity screens, each with an easy bank file and a hard one. The bank file names
// need not follow the screen names: `frmMassa4` reads `massa3a`/`massa3b` and `frmInhoudL4` reads
// `inhoudL5a`/`inhoudL5b`. `slotTop` puts the row of slots at 3840 or 3960 twips. Only `frmLand1`
// sets `shiftedLeft`, which moves the tool bar, the verdict and the count. `img1Behind` is set for
// `frmLengte3`, `frmLand1` and `frmInhoudK2`.
const std::array<QuantityOrderScreen, 6> kQuantityScreens{{
    {.name = "frmLengte3", .picture = "kind20.wmf", .bank1 = "lengte3a.txt", .bank2 = "lengte3b.txt",
     .slotTop = 3960, .decoration = {6960, 960, 4935, 7215}, .img1Behind = true},
    {.name = "frmMassa4", .picture = "kind35.wmf", .bank1 = "massa3a.txt", .bank2 = "massa3b.txt",
     .slotTop = 3960, .decoration = {6000, 720, 6015, 6975}},
    {.name = "frmInhoudL4", .picture = "kind30.wmf", .bank1 = "inhoudL5a.txt", .bank2 = "inhoudL5b.txt",
     .slotTop = 3840, .decoration = {7200, 840, 4455, 7335}},
    {.name = "frmLand1", .picture = "kind25.wmf", .bank1 = "vlakteL1a.txt", .bank2 = "vlakteL1b.txt",
     .slotTop = 3840, .decoration = {5280, 720, 6615, 6975}, .img1Behind = true, .shiftedLeft = true},
    {.name = "frmInhoudK2", .picture = "kind26.wmf", .bank1 = "inhoudK1a.txt", .bank2 = "inhoudK1b.txt",
     .slotTop = 3960, .decoration = {5760, 720, 5295, 6975}, .img1Behind = true},
    {.name = "frmVlakte2", .picture = "kind23.wmf", .bank1 = "vlakte3a.txt", .bank2 = "vlakte3b.txt",
     .slotTop = 3840, .decoration = {6720, 840, 5175, 6975}},
}};
// clang-format on

} // namespace

// Looks up one of the three unit screens by name. Each screen lists its seven symbols from the
// largest unit to the smallest, in the order in which `rungOf` counts rungs (0 the largest).
const UnitOrderScreen* unitOrderScreen(const QString& name) {
    return findRow(kUnitScreens, name);
}

// Looks up one of the six quantity screens by name, by way of `findRow`.
const QuantityOrderScreen* quantityOrderScreen(const QString& name) {
    return findRow(kQuantityScreens, name);
}
