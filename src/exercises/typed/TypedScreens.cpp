#include "exercises/typed/TypedAnswerExercise.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {

// The reference places: question 360,1800 5895x495; explanation 360,5040 6255x1095 under its
// heading at 4560; the second instruction 11415 wide.
// clang-format off
const std::array<TypedScreen, 10> kTypedScreens{{
    {"frmLengte5", "kind03.wmf", "lengte2a.txt", "lengte2b.txt", 1, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6615, 1095}, 4560, 11415},
    {"frmMassa6", "kind04.wmf", "massa2a.txt", "massa2b.txt", 5, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6255, 1095}, 4560, 11415},
    {"frmInhoudL6", "kind01.wmf", "inhoudL2a.txt", "inhoudL2b.txt", 3, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 5775, 1095}, 4560, 11415},
    {"frmInhoudK4", "kind02.wmf", "inhoudK2a.txt", "inhoudK2b.txt", 2, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6015, 1095}, 4560, 11415},
    {"frmVlakte4", "kind05.wmf", "vlakte2a.txt", "vlakte2b.txt", 6, true, true, 0,
     {360, 1800, 5895, 375}, {360, 5040, 6855, 1095}, 4560, 11415},
    {"frmLand2", "kind07.wmf", "vlakteL2.txt", "", 4, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6015, 1095}, 4560, 8295},
    {"frmTijd4", "kind06.wmf", "tijd2a.txt", "tijd2b.txt", 7, true, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6135, 1095}, 4560, 11415},
    {"frmGeld5", "kind09.wmf", "geld2a.txt", "geld2b.txt", 0, true, true, 360,
     {360, 2160, 5895, 495}, {360, 5280, 6135, 735}, 4800, 11415},
    {"frmTemperatuur3", "kind10.wmf", "temperatuur2.txt", "", 0, true, false, 360,
     {360, 1800, 6975, 735}, {360, 5400, 6975, 735}, 4920, 11415},
    {"frmProcent4", "kind08.wmf", "procent2.txt", "", 0, false, true, 0,
     {360, 1800, 5895, 495}, {360, 5040, 6255, 1095}, 4560, 11415},
}};
// clang-format on

} // namespace

const TypedScreen* typedScreen(const QString& name) {
    return findRow(kTypedScreens, name);
}
