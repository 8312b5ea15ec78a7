#include "exercises/choice/ConversionGridExercise.h"
#include "screens/ScreenTable.h"

namespace {

const std::array<GridScreen, 5> kGridScreens{{
    {"frmLengte4", "lengte4a.txt", "lengte4b.txt"},
    {"frmMassa5", "massa4a.txt", "massa4b.txt"},
    {"frmInhoudL5", "inhoudL6a.txt", "inhoudL6b.txt"},
    {"frmInhoudK3", "inhoudK3a.txt", "inhoudK3b.txt"},
    {"frmVlakte3", "vlakte4a.txt", "vlakte4b.txt"},
}};

} // namespace

const GridScreen* gridScreen(const QString& name) {
    return findRow(kGridScreens, name);
}
