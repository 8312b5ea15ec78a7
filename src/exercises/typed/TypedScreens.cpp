/*
 * The ten typed-answer screens: each row gives a screen's name, its picture, its bank files and
 * only the places and flags that differ from the TypedScreen defaults. Three rows (frmLand2,
 * frmTemperatuur3, frmProcent4) set no second bank, so bank2 keeps its default. frmTemperatuur3
 * turns the key filter off, so its answer box takes any key. frmProcent4 drops the unit label, so
 * its bank lines are read only up to the two answers. frmGeld5 and frmTemperatuur3 move the box,
 * countdown, buttons and mark 360 twips lower.
 */
#include "exercises/typed/TypedAnswerExercise.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {

// The reference places: question 360,1800 5895x495; explanation 360,5040 6255x1095 under its
// heading at 4560; the second instruction 11415 wide.
// clang-format off
const std::array<TypedScreen, 10> kTypedScreens{{
    {.name = "frmLengte5", .picture = "kind03.wmf", .bank1 = "lengte2a.txt", .bank2 = "lengte2b.txt",
     .explanation = {360, 5040, 6615, 1095}},
    {.name = "frmMassa6", .picture = "kind04.wmf", .bank1 = "massa2a.txt", .bank2 = "massa2b.txt",
     .explanation = {360, 5040, 6255, 1095}},
    {.name = "frmInhoudL6", .picture = "kind01.wmf", .bank1 = "inhoudL2a.txt", .bank2 = "inhoudL2b.txt",
     .explanation = {360, 5040, 5775, 1095}},
    {.name = "frmInhoudK4", .picture = "kind02.wmf", .bank1 = "inhoudK2a.txt", .bank2 = "inhoudK2b.txt",
     .explanation = {360, 5040, 6015, 1095}},
    {.name = "frmVlakte4", .picture = "kind05.wmf", .bank1 = "vlakte2a.txt", .bank2 = "vlakte2b.txt",
     .question = {360, 1800, 5895, 375}, .explanation = {360, 5040, 6855, 1095}},
    {.name = "frmLand2", .picture = "kind07.wmf", .bank1 = "vlakteL2.txt",
     .explanation = {360, 5040, 6015, 1095}, .label1Width = 8295},
    {.name = "frmTijd4", .picture = "kind06.wmf", .bank1 = "tijd2a.txt", .bank2 = "tijd2b.txt",
     .explanation = {360, 5040, 6135, 1095}},
    {.name = "frmGeld5", .picture = "kind09.wmf", .bank1 = "geld2a.txt", .bank2 = "geld2b.txt",
     .shiftDown = 360, .question = {360, 2160, 5895, 495}, .explanation = {360, 5280, 6135, 735},
     .explanationHeadingTop = 4800},
    {.name = "frmTemperatuur3", .picture = "kind10.wmf", .bank1 = "temperatuur2.txt",
     .keyFilter = false, .shiftDown = 360, .question = {360, 1800, 6975, 735},
     .explanation = {360, 5400, 6975, 735}, .explanationHeadingTop = 4920},
    {.name = "frmProcent4", .picture = "kind08.wmf", .bank1 = "procent2.txt",
     .unitLabel = false, .explanation = {360, 5040, 6255, 1095}},
}};
// clang-format on

} // namespace

// The row is looked up by its screen name through findRow. TypedAnswerExercise keeps the screen it
// is given by reference, and this table lives at namespace scope for the whole run.
const TypedScreen* typedScreen(const QString& name) {
    return findRow(kTypedScreens, name);
}
