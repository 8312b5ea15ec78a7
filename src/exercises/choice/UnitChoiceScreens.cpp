/*
 * Keeps the fixed rows of four unit-choice screens, each giving its question bank, child picture
 * and measure bar with their places in twips, and hands one row out by screen name. Members a row
 * leaves unnamed keep UnitChoiceScreen's own initial values, so only the area screen, which
 * spreads its boxes, sets its shape and box lefts and its other tops.
 */
#include "exercises/choice/UnitChoiceExercise.h"
#include "screens/ScreenTable.h"

namespace {

// The four boxes stand at the same places on all screens but the area one, which spreads them.
// clang-format off
const std::array<UnitChoiceScreen, 4> kScreens{{
    {.name = "frmLengte2", .bank = "lengte5.txt", .picture = "kind21.wmf", .bar = "maatbalk.gif",
     .childPlace = {5400, 840, 6495, 7335}, .questionWidth = 5415,
     .answer = {360, 5400, 5175, 855}},
    {.name = "frmMassa3", .bank = "massa5.txt", .picture = "kind34.wmf", .bar = "maatbalk4.gif",
     .childPlace = {6120, 840, 5775, 7335}, .questionWidth = 5295,
     .answer = {360, 5400, 4935, 855}},
    {.name = "frmInhoudL3", .bank = "inhoudL4.txt", .picture = "kind31.wmf", .bar = "maatbalk3.gif",
     .childPlace = {4680, 840, 7215, 7335}, .questionWidth = 4695, .boxTop = 2640,
     .answer = {360, 5400, 5175, 855}, .barTop = 6360},
    {.name = "frmVlakte1", .bank = "vlakte1.txt", .picture = "kind22.wmf", .bar = "maatbalk2.gif",
     .childPlace = {5760, 720, 6135, 7575}, .questionWidth = 5895,
     .shapeLefts = {360, 1920, 3480, 5040}, .shapeWidth = 1455,
     .boxLefts = {360, 1920, 3480, 5040}, .boxWidth = 1455,
     .countdownTop = 3480, .actionTop = 3960, .headingTop = 4800,
     .answer = {360, 5160, 6615, 1095}, .barTop = 6360, .markTop = 6480, .scoreTop = 6360},
}};
// clang-format on

} // namespace

// Searches the four rows by exact screen name through findRow; for example "frmMassa3" gives the
// row with bank massa5.txt.
const UnitChoiceScreen* unitChoiceScreen(const QString& name) {
    return findRow(kScreens, name);
}
