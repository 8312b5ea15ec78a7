// The coin-count and cash register screens: their own values.
#include "exercises/money/CashRegisterExercise.h"
#include "exercises/money/CoinCountExercise.h"
#include "exercises/money/PileDraw.h"
#include "screens/ScreenTable.h"

#include <array>

namespace {

// clang-format off
const std::array<CoinCountScreen, 2> kCoinCountScreens{{
    {"frmGeld3",
     {{7080, 2280}, {4200, 5280}, {240, 4920}, {2160, 5520}, {4920, 3360}, {6720, 4200},
      {5280, 1440}, {1200, 3000}, {840, 1200}, {3000, 1680}, {3120, 3480}},
     {}, &PileDraw::easyCoins(), nullptr,
     "Je krijgt 20 oefeningen. Er worden een aantal munten getoond.",
     "Tik hun totale waarde als euro (bijv. 0,62 of 1,89 of ...) in het GELE vakje.",
     {9480, 1560}, 0xFFFFC0, {8520, 7200}, {9360, 7440}, {10320, 7320}, {9480, 6240}, "man-kassa.gif",
     true},
    {"frmGeld3b",
     {{4200, 1320}, {7920, 1200}, {9720, 1080}, {360, 4920}, {2160, 5400}, {6000, 960},
      {10320, 3120}, {3960, 5160}},
     {{360, 1080}, {360, 3000}, {6600, 3000}, {8400, 4920}}, &PileDraw::difficultCoins(),
     &PileDraw::notes(),
     "Je krijgt 20 oefeningen. Er worden een aantal munten en biljetten getoond.",
     "Tik hun totale waarde als euro (bijv. 3241,89 of ...) in het GROENE vakje.",
     {4320, 3480}, 0xC0FFC0, {7440, 7320}, {8280, 7440}, {9240, 7320}, {6240, 5160}, "", false},
}};
// clang-format on

const std::array<CashRegisterScreen, 2> kCashRegisterScreens{{
    {"frmGeld4",
     "geld4a.txt",
     {{12600, 6360, 945, 975},
      {10800, 6360, 1095, 1095},
      {8880, 6360, 1215, 1215},
      {12480, 4680, 1155, 1155},
      {10680, 4680, 1335, 1335},
      {8760, 4680, 1455, 1455},
      {10680, 2640, 1695, 1695},
      {8640, 2640, 1905, 1875}},
     "Sleep de munten met de muis tot boven de kassa.",
     true,
     "boodschappen.wmf",
     {3960, 1200, 2415, 2175},
     {4080, 1560, 1575, 495},
     {3120, 2880, 1425, 1935},
     {1560, 4560, 1425, 1935},
     {360, 2880, 3975, 4575},
     true},
    {"frmGeld4b",
     "geld4b.txt",
     {{9720, 1080, 945, 975},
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
     "Sleep de munten en biljetten tot boven de kassa.",
     false,
     "kartondoos.gif",
     {3720, 1200, 2415, 2175},
     {3960, 1560, 1575, 495},
     {2880, 2880, 1665, 2055},
     {1440, 4560, 1545, 2055},
     {360, 2760, 3975, 4575},
     false},
}};

} // namespace

const CoinCountScreen* coinCountScreen(const QString& name) {
    return findRow(kCoinCountScreens, name);
}

const CashRegisterScreen* cashRegisterScreen(const QString& name) {
    return findRow(kCashRegisterScreens, name);
}
