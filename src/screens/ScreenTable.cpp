/*
 * Holds the program's fixed table of exercise screens and its table of topics, and answers lookups
 * into both. Each of the 50 exercise rows joins a screen's kind, its place in its topic's chain
 * and its frame options. The rows run topic by topic, and a chain moves from row to row only
 * through the next screen a row names. The 10 topic rows tie each topic key to its menu balloon,
 * first screen and score-board row. Lookups scan these arrays by exact name and return pointers
 * into them, or null; leaving a screen also draws a warning text and a bonus factor from here.
 */
#include "screens/ScreenTable.h"

#include <array>

namespace {

using K = ExerciseKind;
using W = LeaveWarning;
using B = BonusRule;
using Button = DefaultAction;
using Pause = PauseStacking;

// Every exercise screen, topic by topic in chain order. A field a row leaves out takes the
// default that its struct gives.
// clang-format off
constexpr std::array<ExerciseScreen, 50> kExercises{{
    {.kind = K::UnitOrder,
     .entry = {.name = "frmLengte1", .caption = "  ZORVALI : LENGTEMATEN  1", .topic = "Lengte",
               .place = 1, .scoreCell = "txt1", .infoScreen = "frmSchaal1", .infoCode = 1,
               .next = "frmLengte2"},
     .frame = {.seriesLength = 10, .timeLimit = 25}},
    {.kind = K::UnitChoice,
     .entry = {.name = "frmLengte2", .caption = "  ZORVALI : LENGTEMATEN  2", .topic = "Lengte",
               .place = 2, .scoreCell = "txt2", .infoScreen = "frmSchaal1", .infoCode = 2,
               .next = "frmLengte3"},
     .frame = {.timeLimit = 7, .eyes = true, .eyesPlace = {4320, 4200}}},
    {.kind = K::QuantityOrder,
     .entry = {.name = "frmLengte3", .caption = "  ZORVALI : LENGTEMATEN  3", .topic = "Lengte",
               .place = 3, .scoreCell = "txt3", .infoScreen = "frmSchaal1", .infoCode = 3,
               .next = "frmLengte4", .warning = W::NumberEntry, .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .eyes = true,
               .eyesPlace = {2880, 2640}}},
    {.kind = K::ConversionGrid,
     .entry = {.name = "frmLengte4", .caption = "  ZORVALI : LENGTEMATEN  4", .topic = "Lengte",
               .place = 4, .scoreCell = "txt4", .infoScreen = "frmSchaal1", .infoCode = 4,
               .next = "frmLengte5", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::Level},
     .frame = {.levels = true, .volgende = false, .eyes = true, .eyesPlace = {1560, 1560},
               .calculator = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmLengte5", .caption = "  ZORVALI : LENGTEMATEN  5", .topic = "Lengte",
               .place = 5, .scoreCell = "txt4b", .infoScreen = "frmSchaal1", .infoCode = 5,
               .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .timeOutSound = true, .eyes = true,
               .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 1}},

    {.kind = K::UnitOrder,
     .entry = {.name = "frmMassa1", .caption = "  ZORVALI : GEWICHTEN  1", .topic = "Massa",
               .place = 1, .scoreCell = "txt5", .infoScreen = "frmSchaal3", .infoCode = 1,
               .next = "frmMassa2"},
     .frame = {.seriesLength = 10, .timeLimit = 25, .pause = Pause::AboveBoth}},
    {.kind = K::BalanceOrdering,
     .entry = {.name = "frmMassa2", .caption = "  ZORVALI : GEWICHTEN  2", .topic = "Massa",
               .place = 2, .scoreCell = "txt6", .infoScreen = "frmSchaal3", .infoCode = 2,
               .next = "frmMassa3"},
     .frame = {.seriesLength = 10, .timeLimit = 120, .eyes = true, .eyesPlace = {10200, 1680}}},
    {.kind = K::UnitChoice,
     .entry = {.name = "frmMassa3", .caption = "  ZORVALI : GEWICHTEN  3", .topic = "Massa",
               .place = 3, .scoreCell = "txt7", .infoScreen = "frmSchaal3", .infoCode = 3,
               .next = "frmMassa4"},
     .frame = {.timeLimit = 7, .pause = Pause::AboveBoth, .eyes = true, .eyesPlace = {4320, 4200}}},
    {.kind = K::QuantityOrder,
     .entry = {.name = "frmMassa4", .caption = "  ZORVALI : GEWICHTEN  4", .topic = "Massa",
               .place = 4, .scoreCell = "txt8", .infoScreen = "frmSchaal3", .infoCode = 4,
               .next = "frmMassa5", .warning = W::NumberEntry, .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .pause = Pause::AboveBoth,
               .eyes = true, .eyesPlace = {2880, 2640}}},
    {.kind = K::ConversionGrid,
     .entry = {.name = "frmMassa5", .caption = "  ZORVALI : GEWICHTEN  5", .topic = "Massa",
               .place = 5, .scoreCell = "txt8b", .infoScreen = "frmSchaal3", .infoCode = 5,
               .next = "frmMassa6", .warning = W::NumberEntry, .calculator = true, .bonus = B::Level},
     .frame = {.levels = true, .volgende = false, .pause = Pause::AboveBoth, .eyes = true,
               .eyesPlace = {1560, 1560}, .calculator = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmMassa6", .caption = "  ZORVALI : GEWICHTEN  6", .topic = "Massa",
               .place = 6, .scoreCell = "txt8c", .infoScreen = "frmSchaal3", .infoCode = 6,
               .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .pause = Pause::AboveBoth, .timeOutSound = true,
               .eyes = true, .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 5}},

    {.kind = K::UnitOrder,
     .entry = {.name = "frmInhoudL1", .caption = "  ZORVALI : INHOUDSMATEN  (L)  1",
               .topic = "InhoudL", .place = 1, .scoreCell = "txt9", .infoScreen = "frmSchaal2",
               .infoCode = 1, .next = "frmInhoudL2"},
     .frame = {.seriesLength = 10, .timeLimit = 25, .pause = Pause::AboveBoth}},
    {.kind = K::VatChoice,
     .entry = {.name = "frmInhoudL2", .caption = "  ZORVALI : INHOUDSMATEN  (L)  2",
               .topic = "InhoudL", .place = 2, .scoreCell = "txt10", .infoScreen = "frmSchaal2",
               .infoCode = 2, .next = "frmInhoudL3"},
     .frame = {.timeLimit = 8, .juist = false, .volgende = false, .defaultButton = Button::Volgende,
               .timeOutSound = true}},
    {.kind = K::UnitChoice,
     .entry = {.name = "frmInhoudL3", .caption = "  ZORVALI : INHOUDSMATEN  (L)  3",
               .topic = "InhoudL", .place = 3, .scoreCell = "txt11", .infoScreen = "frmSchaal2",
               .infoCode = 3, .next = "frmInhoudL4"},
     .frame = {.timeLimit = 7, .pause = Pause::AboveBoth, .eyes = true, .eyesPlace = {4320, 4200}}},
    {.kind = K::QuantityOrder,
     .entry = {.name = "frmInhoudL4", .caption = "  ZORVALI : INHOUDSMATEN  (L)  4",
               .topic = "InhoudL", .place = 4, .scoreCell = "txt12", .infoScreen = "frmSchaal2",
               .infoCode = 4, .next = "frmInhoudL5", .warning = W::NumberEntry,
               .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .pause = Pause::AboveBoth,
               .eyes = true, .eyesPlace = {2880, 2640}}},
    {.kind = K::ConversionGrid,
     .entry = {.name = "frmInhoudL5", .caption = "  ZORVALI : INHOUDSMATEN  (L)  5",
               .topic = "InhoudL", .place = 5, .scoreCell = "txt12b", .infoScreen = "frmSchaal2",
               .infoCode = 5, .next = "frmInhoudL6", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::Level},
     .frame = {.levels = true, .volgende = false, .pause = Pause::AboveBoth, .eyes = true,
               .eyesPlace = {1560, 1560}, .calculator = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmInhoudL6", .caption = "  ZORVALI : INHOUDSMATEN  (L) 6",
               .topic = "InhoudL", .place = 6, .scoreCell = "txt12c", .infoScreen = "frmSchaal2",
               .infoCode = 6, .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .pause = Pause::AboveBoth, .timeOutSound = true,
               .eyes = true, .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 3}},

    {.kind = K::ContentSort,
     .entry = {.name = "frmInhoudK1", .caption = "  ZORVALI : INHOUDSMATEN  (K)  1",
               .topic = "InhoudK", .place = 1, .scoreCell = "txt13", .next = "frmInhoudK2"},
     .frame = {.timeLimit = 7, .juist = false, .defaultButton = Button::Volgende, .eyes = true,
               .eyesPlace = {3720, 6480}, .information = false}},
    {.kind = K::QuantityOrder,
     .entry = {.name = "frmInhoudK2", .caption = "  ZORVALI : INHOUDSMATEN  (K)  2",
               .topic = "InhoudK", .place = 2, .scoreCell = "txt14", .infoScreen = "frmSchaal2b",
               .infoCode = 2, .next = "frmInhoudK3", .warning = W::NumberEntry,
               .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .eyes = true,
               .eyesPlace = {2880, 2640}}},
    {.kind = K::ConversionGrid,
     .entry = {.name = "frmInhoudK3", .caption = "  ZORVALI : INHOUDSMATEN  (K)  3",
               .topic = "InhoudK", .place = 3, .scoreCell = "txt15", .infoScreen = "frmSchaal2b",
               .infoCode = 3, .next = "frmInhoudK4", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::Level},
     .frame = {.levels = true, .volgende = false, .eyes = true, .eyesPlace = {1560, 1560},
               .calculator = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmInhoudK4", .caption = "  ZORVALI : INHOUDSMATEN  (K) 4",
               .topic = "InhoudK", .place = 4, .scoreCell = "txt16", .infoScreen = "frmSchaal2b",
               .infoCode = 4, .next = "frmInhoudK5", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .defaultButton = Button::None,
               .pause = Pause::AboveBoth, .timeOutSound = true, .eyes = true,
               .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 2}},
    {.kind = K::FigureMeasure,
     .entry = {.name = "frmInhoudK5", .caption = "  ZORVALI : INHOUDSMATEN  (K)  5",
               .topic = "InhoudK", .place = 5, .scoreCell = "TXT16B", .infoScreen = "frmSchaal2b",
               .infoCode = 5, .calculator = true},
     .frame = {.seriesLength = 10, .timeLimit = 30, .pause = Pause::AboveBoth, .eyes = true,
               .eyesPlace = {4080, 3960}, .calculator = true}},

    {.kind = K::UnitChoice,
     .entry = {.name = "frmVlakte1", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  1",
               .topic = "Vlakte", .place = 1, .scoreCell = "txt17", .infoScreen = "frmSchaal4",
               .infoCode = 1, .next = "frmVlakte2"},
     .frame = {.timeLimit = 7, .pause = Pause::AboveBoth, .eyes = true, .eyesPlace = {4320, 3960}}},
    {.kind = K::QuantityOrder,
     .entry = {.name = "frmVlakte2", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  2",
               .topic = "Vlakte", .place = 2, .scoreCell = "txt18", .infoScreen = "frmSchaal4",
               .infoCode = 2, .next = "frmVlakte3", .warning = W::NumberEntry,
               .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .pause = Pause::AboveBoth,
               .eyes = true, .eyesPlace = {2880, 2640}}},
    {.kind = K::ConversionGrid,
     .entry = {.name = "frmVlakte3", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  3",
               .topic = "Vlakte", .place = 3, .scoreCell = "txt19", .infoScreen = "frmSchaal4",
               .infoCode = 3, .next = "frmVlakte4", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::Level},
     .frame = {.levels = true, .volgende = false, .pause = Pause::AboveBoth, .eyes = true,
               .eyesPlace = {1560, 1560}, .calculator = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmVlakte4", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  4",
               .topic = "Vlakte", .place = 4, .scoreCell = "txt20", .infoScreen = "frmSchaal4",
               .infoCode = 4, .next = "frmVlakte5", .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .pause = Pause::AboveBoth, .timeOutSound = true,
               .eyes = true, .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 6}},
    {.kind = K::RectangleArea,
     .entry = {.name = "frmVlakte5", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  5",
               .topic = "Vlakte", .place = 5, .scoreCell = "txt20b", .infoScreen = "frmSchaal4",
               .infoCode = 5, .next = "frmVlakte6", .warning = W::NumberEntry, .calculator = true,
               .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 10, .timeLimitLevel2 = 20, .levels = true, .eyes = true,
               .eyesPlace = {4260, 4200}, .calculator = true}},
    {.kind = K::FigureMeasure,
     .entry = {.name = "frmVlakte6", .caption = "  ZORVALI : OPPERVLAKTE  (O)  VLAKTEMATEN  6",
               .topic = "Vlakte", .place = 6, .scoreCell = "txt20c", .infoScreen = "frmSchaal4",
               .infoCode = 6, .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .eyes = true,
               .eyesPlace = {4080, 3960}, .calculator = true}},

    {.kind = K::QuantityOrder,
     .entry = {.name = "frmLand1", .caption = "  ZORVALI : OPPERVLAKTE  (L)  LANDMATEN  1",
               .topic = "Land", .place = 1, .scoreCell = "txt21", .infoScreen = "frmSchaal4b",
               .infoCode = 1, .next = "frmLand2", .warning = W::NumberEntry,
               .bonus = B::LevelAndLimit},
     .frame = {.seriesLength = 10, .timeLimit = 30, .levels = true, .eyes = true,
               .eyesPlace = {2880, 2640}}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmLand2", .caption = "  ZORVALI : OPPERVLAKTE  (L)  LANDMATEN  2",
               .topic = "Land", .place = 2, .scoreCell = "txt22", .infoScreen = "frmSchaal4b",
               .infoCode = 2, .calculator = true},
     .frame = {.timeLimit = 20, .timeOutSound = true, .eyes = true, .eyesPlace = {4680, 2280},
               .calculator = true, .cheatSheetCode = 4}},

    {.kind = K::ClockPhrase,
     .entry = {.name = "frmTijd1", .caption = "  ZORVALI : DE TIJD METEN  1", .topic = "Tijd",
               .place = 1, .scoreCell = "txt25", .infoScreen = "frmSchaal5c", .infoCode = 1,
               .next = "frmTijd2"},
     .frame = {.timeLimit = 7, .verdictSounds = false}},
    {.kind = K::TimeWordProblem,
     .entry = {.name = "frmTijd2", .caption = "  ZORVALI : DE TIJD METEN  2", .topic = "Tijd",
               .place = 2, .scoreCell = "txt26", .next = "frmTijd3"},
     .frame = {.timeLimit = 10, .timeOutSound = true, .eyes = true, .eyesPlace = {3960, 3360},
               .information = false}},
    {.kind = K::WeekdayCalendar,
     .entry = {.name = "frmTijd3", .caption = "  ZORVALI : DE TIJD METEN  3", .topic = "Tijd",
               .place = 3, .scoreCell = "txt27", .next = "frmTijd4", .warning = W::NumberEntry},
     .frame = {.timeLimit = 20, .timeOutSound = true, .information = false}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmTijd4", .caption = "  ZORVALI : DE TIJD METEN  4", .topic = "Tijd",
               .place = 4, .scoreCell = "txt28", .infoScreen = "frmSchaal5", .infoCode = 2,
               .next = "frmTijd5", .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .timeOutSound = true, .eyes = true,
               .eyesPlace = {4680, 2280}, .calculator = true, .cheatSheetCode = 7}},
    {.kind = K::DigitalClock,
     .entry = {.name = "frmTijd5", .caption = "  ZORVALI : DE TIJD METEN  5", .topic = "Tijd",
               .place = 5, .scoreCell = "txt28b"},
     .frame = {.timeLimit = 30, .timeOutSound = true, .eyes = true, .eyesPlace = {4920, 3480},
               .information = false}},

    {.kind = K::EightCoinPayment,
     .entry = {.name = "frmGeld1", .caption = "  ZORVALI : GELDWAARDEN  1", .topic = "Geld",
               .place = 1, .scoreCell = "txt29", .infoScreen = "frmSchaal6", .infoCode = 1,
               .next = "frmGeld2"},
     .frame = {.timeLimit = 15, .verdictSounds = false}},
    {.kind = K::FifteenDenominationPayment,
     .entry = {.name = "frmGeld2", .caption = "  ZORVALI : GELDWAARDEN  2", .topic = "Geld",
               .place = 2, .scoreCell = "txt30", .infoScreen = "frmSchaal6", .infoCode = 2,
               .next = "frmGeld3", .warning = W::NumberEntry, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 25, .timeLimitLevel2 = 40, .levels = true, .verdictSounds = false}},
    {.kind = K::CoinCount,
     .entry = {.name = "frmGeld3", .caption = "  ZORVALI : GELDWAARDEN  3", .topic = "Geld",
               .place = 3, .scoreCell = "txt31", .infoScreen = "frmSchaal6", .infoCode = 3,
               .next = "frmGeld4", .calculator = true},
     .frame = {.timeLimit = 20, .levels = true, .defaultButton = Button::None,
               .pause = Pause::BetweenJuistAndVolgende, .eyes = true, .eyesPlace = {7680, 1440},
               .calculator = true}},
    {.kind = K::CoinCount,
     .entry = {.name = "frmGeld3b", .caption = "  ZORVALI : GELDWAARDEN  3", .topic = "Geld",
               .place = 3, .scoreCell = "txt31", .infoScreen = "frmSchaal6", .infoCode = 9,
               .next = "frmGeld4", .calculator = true, .bonus = B::LimitTriple},
     .frame = {.timeLimit = 20, .levels = true, .defaultButton = Button::None,
               .pause = Pause::AboveBoth, .eyes = true, .eyesPlace = {4560, 4200},
               .calculator = true}},
    {.kind = K::CashRegister,
     .entry = {.name = "frmGeld4", .caption = "  ZORVALI : GELDWAARDEN  4", .topic = "Geld",
               .place = 4, .scoreCell = "txt32", .infoScreen = "frmSchaal6", .infoCode = 4,
               .next = "frmGeld5", .warning = W::NumberEntry},
     .frame = {.timeLimit = 12, .levels = true, .juist = false, .defaultButton = Button::None,
               .pause = Pause::AboveBoth, .verdictSounds = false, .timeOutSound = true,
               .eyes = true, .eyesPlace = {5280, 3720}}},
    {.kind = K::CashRegister,
     .entry = {.name = "frmGeld4b", .caption = "  ZORVALI : GELDWAARDEN  4", .topic = "Geld",
               .place = 4, .scoreCell = "txt32", .infoScreen = "frmSchaal6", .infoCode = 8,
               .next = "frmGeld5", .warning = W::NumberEntry, .bonus = B::LimitTriple},
     .frame = {.timeLimit = 15, .levels = true, .juist = false, .defaultButton = Button::None,
               .verdictSounds = false, .timeOutSound = true, .eyes = true, .eyesPlace = {5280, 3720}}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmGeld5", .caption = "  ZORVALI : GELDWAARDEN  5", .topic = "Geld",
               .place = 5, .scoreCell = "txt32b", .infoScreen = "frmSchaal6", .infoCode = 5,
               .calculator = true, .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 20, .levels = true, .timeOutSound = true, .eyes = true,
               .eyesPlace = {4680, 2640}, .calculator = true}},

    {.kind = K::ThermometerSetting,
     .entry = {.name = "frmTemperatuur1", .caption = "  ZORVALI : TEMPERATUUR  1",
               .topic = "Temperatuur", .place = 1, .scoreCell = "txt33", .infoScreen = "frmSchaal7",
               .infoCode = 1, .next = "frmTemperatuur2", .bonus = B::None},
     .frame = {.settings = false}},
    {.kind = K::ThermometerChoice,
     .entry = {.name = "frmTemperatuur2", .caption = "  ZORVALI : TEMPERATUUR  2",
               .topic = "Temperatuur", .place = 2, .scoreCell = "txt34", .infoScreen = "frmSchaal7",
               .infoCode = 2, .next = "frmTemperatuur3", .warning = W::Temperature},
     .frame = {.timeLimit = 7, .juist = false, .defaultButton = Button::Volgende,
               .verdictSounds = false, .eyes = true, .eyesPlace = {1440, 2160}}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmTemperatuur3", .caption = "  ZORVALI : TEMPERATUUR  3",
               .topic = "Temperatuur", .place = 3, .scoreCell = "txt35", .infoScreen = "frmSchaal7",
               .infoCode = 3, .calculator = true},
     .frame = {.timeLimit = 15, .timeOutSound = true, .eyes = true, .eyesPlace = {4680, 2640},
               .calculator = true}},

    {.kind = K::PercentPicture,
     .entry = {.name = "frmProcent1", .caption = "  ZORVALI : PROCENTEN  1", .topic = "Procent",
               .place = 1, .scoreCell = "txt37", .infoScreen = "frmSchaal8", .infoCode = 1,
               .next = "frmProcent2", .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 8, .levels = true, .verdictSounds = false}},
    {.kind = K::PercentGrid,
     .entry = {.name = "frmProcent2", .caption = "  ZORVALI : PROCENTEN  2", .topic = "Procent",
               .place = 2, .scoreCell = "txt38", .infoScreen = "frmSchaal8", .infoCode = 2,
               .next = "frmProcent3", .bonus = B::LevelAndLimit},
     .frame = {.timeLimit = 8, .levels = true, .verdictSounds = false}},
    {.kind = K::VatChoice,
     .entry = {.name = "frmProcent3", .caption = "  ZORVALI : PROCENTEN  3", .topic = "Procent",
               .place = 3, .scoreCell = "txt39", .infoScreen = "frmSchaal8", .infoCode = 3,
               .next = "frmProcent4", .warning = W::NumberEntry},
     .frame = {.timeLimit = 8, .juist = false, .volgende = false, .defaultButton = Button::Volgende,
               .pause = Pause::AboveBoth, .timeOutSound = true}},
    {.kind = K::TypedAnswer,
     .entry = {.name = "frmProcent4", .caption = "  ZORVALI : PROCENTEN  4", .topic = "Procent",
               .place = 4, .scoreCell = "txt40", .infoScreen = "frmSchaal8", .infoCode = 4,
               .next = "frmProcent5", .warning = W::NumberEntry, .calculator = true},
     .frame = {.timeLimit = 15, .timeOutSound = true, .eyes = true, .eyesPlace = {4680, 2280},
               .calculator = true}},
    {.kind = K::SaleDiscount,
     .entry = {.name = "frmProcent5", .caption = "  ZORVALI : PROCENTEN  5", .topic = "Procent",
               .place = 5, .scoreCell = "txt41", .infoScreen = "frmSchaal8", .infoCode = 5,
               .calculator = true, .bonus = B::Level},
     .frame = {.levels = true, .eyes = true, .eyesPlace = {7680, 960}}},
}};

// The topics in balloon order, balloon 1 to 10, which is not the order of their score-board rows:
// Lengte is balloon 4 but row 1, and Temperatuur is balloon 1 but row 9. The ten scoreRow values
// are each used once, so together they fill rows 1 to 10 of the board. The first column is the key
// findTopic searches by and matches the .topic that the exercise rows carry. The firstScreen
// column names the row with place 1 of that topic in kExercises, e.g. frmLengte1 for Lengte.
constexpr std::array<TopicEntry, 10> kTopics{{
    {"Temperatuur", 1, "ballon2.gif", "Oefenen met TEMPERATUUR.", "frmTemperatuur1", 9, "TEMPERATUUR"},
    {"InhoudL", 2, "ballon3.gif", "Oefenen met INHOUDsmaten (L) (liter, ...).", "frmInhoudL1", 3, "INHOUDSMATEN (L)"},
    {"InhoudK", 3, "ballon10.gif", "Oefenen met INHOUDsmaten (K) (kubieke ...).", "frmInhoudK1", 4, "INHOUDSMATEN (K)"},
    {"Lengte", 4, "ballon5.gif", "Oefenen met LENGTEmaten.", "frmLengte1", 1, "LENGTEMATEN"},
    {"Geld", 5, "ballon6.gif", "Oefenen met GELDWAARDEN.", "frmGeld1", 8, "GELDWAARDEN"},
    {"Massa", 6, "ballon11.gif", "Oefenen met GEWICHTEN.", "frmMassa1", 2, "GEWICHTEN"},
    {"Vlakte", 7, "ballon1.gif", "Oefenen met OPPERVLAKTE (O) (VLAKTEmaten).", "frmVlakte1", 5, "OPPERVLAKTEN (O)"},
    {"Land", 8, "ballon9.gif", "Oefenen met OPPERVLAKTE (L) (LANDmaten).", "frmLand1", 6, "OPPERVLAKTEN (L)"},
    {"Procent", 9, "ballon8.gif", "Oefenen met PROCENTEN.", "frmProcent1", 10, "PROCENTEN"},
    {"Tijd", 10, "ballon4.gif", "Oefenen met TIJDseenheden.", "frmTijd1", 7, "TIJD"},
}};
// clang-format on

} // namespace

// Hands out the whole exercise table as a read-only view of its 50 rows, in the order written:
// topic by topic, and within a topic by place. A row that names no next screen, such as frmLengte5
// or frmGeld5, takes the ExerciseEntry default and leads back to the menu. Two rows can hold the
// same place and score cell, as frmGeld3 and frmGeld3b do at place 3 with cell txt31, so a caller
// walking the rows by place meets both.
std::span<const ExerciseScreen> exerciseScreens() {
    // The span views the static array itself, with no copy of the rows, so it stays valid for the
    // whole run of the program.
    return kExercises;
}
// Hands out the ten topic rows as a read-only view in balloon order, the order the menu uses,
// which differs from the order of the rows on the score board.
std::span<const TopicEntry> topicTable() {
    return kTopics;
}

// Gives a screen's chain entry alone, for callers that need only its place, next screen, warning
// or bonus rule. It rests on findExerciseScreen, so a name no row carries, or one written with
// other capitals such as "FRMLENGTE1", gives null.
const ExerciseEntry* findExercise(const QString& name) {
    const ExerciseScreen* screen = findExerciseScreen(name);
    // The pointer is into the static row itself, never into a copy, so a caller may keep it across
    // calls.
    return screen ? &screen->entry : nullptr;
}

// Gives the frame options of a screen by name through the same search as findExercise; a name no
// row carries gives null, so a caller must check before reading e.g. the time limit.
const FrameOptions* frameOptions(const QString& name) {
    const ExerciseScreen* screen = findExerciseScreen(name);
    // Like findExercise, this points into the static row, so both pointers for one name come from
    // the same row.
    return screen ? &screen->frame : nullptr;
}

// Searches the exercise rows from first to last and returns the first whose name equals the given
// one. The comparison is exact and case-sensitive, so "frmlengte1" does not find frmLengte1. The
// table is small, 50 rows, so a plain scan with no index serves every lookup.
const ExerciseScreen* findExerciseScreen(const QString& name) {
    // Each row's name is a plain char string, so it is wrapped as Latin-1 to compare with the
    // QString without building a QString for each row.
    for (const ExerciseScreen& s : kExercises)
        if (name == QLatin1String(s.entry.name))
            return &s;
    // Also the answer for an empty name, since every row sets a name that is not empty.
    return nullptr;
}

// Looks a topic row up by its key, such as "Lengte" or "InhoudK", not by its row label or hover
// text; it is the same exact, case-sensitive first-match scan as findExerciseScreen, over ten
// rows.
const TopicEntry* findTopic(const QString& topic) {
    for (const TopicEntry& t : kTopics)
        if (topic == QLatin1String(t.topic))
            return &t;
    // Null for any unknown key, including a row label such as "LENGTEMATEN", which is not a key.
    return nullptr;
}

// Builds the text of the box shown when leaving a screen whose row names a warning. In this table
// many rows name NumberEntry, while Temperature is named only by frmTemperatuur2.
QString leaveWarningText(LeaveWarning warning) {
    switch (warning) {
    case LeaveWarning::NumberEntry:
        // Tells the child that the yellow box takes digits and a comma only, and that thousands
        // are typed without a point, 4500 rather than 4.500. Lines are joined with \r\n, so the
        // box shows five lines with an empty one in the middle.
        return QStringLiteral("In de volgende oefening kun je in het GELE vakje\r\n"
                              "alleen CIJFERS en een KOMMA invullen.\r\n"
                              "\r\n"
                              "Voor duizendtallen moet je GEEN PUNT intikken !\r\n"
                              "(Dus : bijv. 4500 intikken en niet 4.500)");
    case LeaveWarning::Temperature:
        // Laid out the same way: digits with + or -, giving 5 and -5 as the preferred forms and +
        // 5 or - 5 as forms also allowed.
        return QStringLiteral("In de volgende oefening mag je in het GELE vakje\r\n"
                              "alleen CIJFERS en + of - invullen.\r\n"
                              "\r\n"
                              "Je tikt de temperatuur in als bijv. :\r\n"
                              "5 of -5 (bij voorkeur) of + 5 of - 5 (mag ook)");
    // None has no text; it breaks out to the empty string below rather than returning here.
    case LeaveWarning::None:
        break;
    }
    // An empty string is what None gives, and also what any value outside the three named ones
    // gives.
    return {};
}

// Gives the number the right answers are multiplied by on leaving, from the row's bonus rule and
// the two settings as they stand. Limit rules count only when the time limit is on, Level only at
// level two, and LevelAndLimit adds one for each: with both on it gives 3, with just one 2, with
// neither 1. Every case gives 1 or more, so the factor never lowers the count of right answers.
int bonusFactor(BonusRule rule, bool timeLimitOn, bool levelTwo) {
    switch (rule) {
    case BonusRule::None:
        // Named only by frmTemperatuur1; every row that names no bonus takes the Limit default
        // instead.
        return 1;
    case BonusRule::Limit:
        // The default rule of ExerciseEntry: doubled under a time limit, so 7 right answers give 7
        // × 2 = 14.
        return timeLimitOn ? 2 : 1;
    case BonusRule::LimitTriple:
        // Named by frmGeld3b and frmGeld4b: trebled under a time limit, while level two adds
        // nothing.
        return timeLimitOn ? 3 : 1;
    case BonusRule::Level:
        // Named by every ConversionGrid row and by frmProcent5: only level two doubles, and the
        // time limit adds nothing.
        return levelTwo ? 2 : 1;
    case BonusRule::LevelAndLimit:
        // The two settings add rather than multiply, so both on give 3, not 4.
        return 1 + (timeLimitOn ? 1 : 0) + (levelTwo ? 1 : 0);
    }
    // Reached only for a value outside the enum, which then earns no bonus.
    return 1;
}
