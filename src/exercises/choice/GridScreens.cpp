/*
 * Lists five conversion-grid screens, each giving its level-1 and level-2 bank files. gridScreen
 * finds a row by screen name and gives null when none matches.
 */
#include "exercises/choice/ConversionGridExercise.h"
#include "screens/ScreenTable.h"

namespace {

const std::array<GridScreen, 5> kGridScreens{{
    {.name = "frmLengte4", .bank1 = "lengte4a.txt", .bank2 = "lengte4b.txt"},
    {.name = "frmMassa5", .bank1 = "massa4a.txt", .bank2 = "massa4b.txt"},
    {.name = "frmInhoudL5", .bank1 = "inhoudL6a.txt", .bank2 = "inhoudL6b.txt"},
    {.name = "frmInhoudK3", .bank1 = "inhoudK3a.txt", .bank2 = "inhoudK3b.txt"},
    {.name = "frmVlakte3", .bank1 = "vlakte4a.txt", .bank2 = "vlakte4b.txt"},
}};

} // namespace

const GridScreen* gridScreen(const QString& name) {
    return findRow(kGridScreens, name);
}
