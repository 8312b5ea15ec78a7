// The coin-count and cash register screens: their own values.
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/PileDraw.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {

// clang-format off
const std::array<CoinCountScreen, 2> kCoinCountScreens{{
    {.name = "frmGeld3",
     .coinSlots = {{7080, 2280}, {4200, 5280}, {240, 4920}, {2160, 5520}, {4920, 3360}, {6720, 4200},
      {5280, 1440}, {1200, 3000}, {840, 1200}, {3000, 1680}, {3120, 3480}},
     .coins = &PileDraw::easyCoins(),
     .label7 = "Je krijgt 20 oefeningen. Er worden een aantal munten getoond.",
     .label6 = "Tik hun totale waarde als euro (bijv. 0,62 of 1,89 of ...) in het GELE vakje.",
     .answerBox = {9480, 1560}, .answerBoxColour = 0xFFFFC0, .mark = {8520, 7200},
     .solutionWords = {9360, 7440}, .solution = {10320, 7320}, .actionPlace = {9480, 6240},
     .decoration = "man-kassa.gif", .easy = true},
    {.name = "frmGeld3b",
     .coinSlots = {{4200, 1320}, {7920, 1200}, {9720, 1080}, {360, 4920}, {2160, 5400}, {6000, 960},
      {10320, 3120}, {3960, 5160}},
     .noteSlots = {{360, 1080}, {360, 3000}, {6600, 3000}, {8400, 4920}},
     .coins = &PileDraw::difficultCoins(), .notes = &PileDraw::notes(),
     .label7 = "Je krijgt 20 oefeningen. Er worden een aantal munten en biljetten getoond.",
     .label6 = "Tik hun totale waarde als euro (bijv. 3241,89 of ...) in het GROENE vakje.",
     .answerBox = {4320, 3480}, .answerBoxColour = 0xC0FFC0, .mark = {7440, 7320},
     .solutionWords = {8280, 7440}, .solution = {9240, 7320}, .actionPlace = {6240, 5160}},
}};
// clang-format on

const std::array<CashRegisterScreen, 2> kCashRegisterScreens{{
    {.name = "frmGeld4",
     .bank = "geld4a.txt",
     .money = {{12600, 6360, 945, 975},
               {10800, 6360, 1095, 1095},
               {8880, 6360, 1215, 1215},
               {12480, 4680, 1155, 1155},
               {10680, 4680, 1335, 1335},
               {8760, 4680, 1455, 1455},
               {10680, 2640, 1695, 1695},
               {8640, 2640, 1905, 1875}},
     .label6 = "Sleep de munten met de muis tot boven de kassa.",
     .messageLine = true,
     .firstArticle = "boodschappen.wmf",
     .kassa = {3960, 1200, 2415, 2175},
     .display = {4080, 1560, 1575, 495},
     .artikel = {3120, 2880, 1425, 1935},
     .wagen = {1560, 4560, 1425, 1935},
     .start = {360, 2880, 3975, 4575},
     .easy = true},
    {.name = "frmGeld4b",
     .bank = "geld4b.txt",
     .money = {{9720, 1080, 945, 975},
               {10800, 1080, 945, 975},
               {11880, 1080, 945, 975},
               {8640, 1080, 945, 975},
               {8640, 2160, 945, 975},
               {9720, 2160, 945, 975},
               {10800, 2160, 945, 975},
               {11880, 2160, 945, 975},
               {8640, 3360, 2115, 1290},
               {10920, 3360, 2115, 1290},
               {8640, 4800, 2115, 1290},
               {10920, 4800, 2115, 1290},
               {8640, 6240, 2115, 1290},
               {10920, 6240, 2115, 1290},
               {10920, 7680, 2115, 1290}},
     .label6 = "Sleep de munten en biljetten tot boven de kassa.",
     .firstArticle = "kartondoos.gif",
     .kassa = {3720, 1200, 2415, 2175},
     .display = {3960, 1560, 1575, 495},
     .artikel = {2880, 2880, 1665, 2055},
     .wagen = {1440, 4560, 1545, 2055},
     .start = {360, 2760, 3975, 4575}},
}};

} // namespace

// Finds the coin-count row whose name matches, by way of `findRow`. `frmGeld3` has 11 coin slots
// that draw from the easy coins. `frmGeld3b` has 8 coin slots from the difficult coins and 4 note
// slots from the notes. These counts match what `PileDraw` gives each table. Each row's `label6`
// names the colour of its answer box: GEEL (yellow) for 0xFFFFC0 and GROEN (green) for 0xC0FFC0. A
// change to `answerBoxColour` must therefore change that text too.
const CoinCountScreen* coinCountScreen(const QString& name) {
    return findRow(kCoinCountScreens, name);
}

// Finds the cash-register row whose name matches, by way of `findRow`. `frmGeld4` offers 8 money
// places and `frmGeld4b` offers 15, each given as four numbers. Only `frmGeld4` sets `messageLine`
// and `easy`. The other row keeps their defaults.
const CashRegisterScreen* cashRegisterScreen(const QString& name) {
    return findRow(kCashRegisterScreens, name);
}
