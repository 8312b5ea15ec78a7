#include "exercises/choice/UnitChoiceExercise.h"
#include "screens/ScreenTable.h"

namespace {

// bank, child, bar, child place, question width, shape lefts and width, box lefts and width,
// box top, countdown top, action top, answer heading top, answer, bar top, mark top, score top.
// clang-format off
const std::array<UnitChoiceScreen, 4> kScreens{{
    {"frmLengte2", "lengte5.txt", "kind21.wmf", "maatbalk.gif", {5400, 840, 6495, 7335}, 5415,
     {360, 1800, 3240, 4680}, 1335, {360, 1800, 3240, 4680}, 1335, 2520,
     3600, 4200, 5040, {360, 5400, 5175, 855}, 6480, 6360, 6240},
    {"frmMassa3", "massa5.txt", "kind34.wmf", "maatbalk4.gif", {6120, 840, 5775, 7335}, 5295,
     {360, 1800, 3240, 4680}, 1335, {360, 1800, 3240, 4680}, 1335, 2520,
     3600, 4200, 5040, {360, 5400, 4935, 855}, 6480, 6360, 6240},
    {"frmInhoudL3", "inhoudL4.txt", "kind31.wmf", "maatbalk3.gif", {4680, 840, 7215, 7335}, 4695,
     {360, 1800, 3240, 4680}, 1335, {360, 1800, 3240, 4680}, 1335, 2640,
     3600, 4200, 5040, {360, 5400, 5175, 855}, 6360, 6360, 6240},
    {"frmVlakte1", "vlakte1.txt", "kind22.wmf", "maatbalk2.gif", {5760, 720, 6135, 7575}, 5895,
     {360, 1920, 3480, 5040}, 1455, {360, 1920, 3480, 5040}, 1455, 2520,
     3480, 3960, 4800, {360, 5160, 6615, 1095}, 6360, 6480, 6360},
}};
// clang-format on

} // namespace

const UnitChoiceScreen* unitChoiceScreen(const QString& name) {
    return findRow(kScreens, name);
}
