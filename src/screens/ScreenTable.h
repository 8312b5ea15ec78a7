#pragma once
#include "screens/FrameOptions.h"

#include <QString>
#include <iterator>
#include <span>

// What the program knows of its topics and of every exercise screen in their chains.

enum class LeaveWarning { None, NumberEntry, Temperature };

// How leaving multiplies the right answers: by the time limit, the level, both, or not at all.
enum class BonusRule { None, Limit, LimitTriple, Level, LevelAndLimit };

// An exercise screen's place in its topic's chain.
struct ExerciseEntry {
    const char* name = "";        // the screen, e.g. "frmLengte3"
    const char* caption = "";     // its window title
    const char* topic = "";       // e.g. "Lengte"
    int place = 0;                // its place in the topic's chain, from 1
    const char* scoreCell = "";   // its cell on the score board
    const char* infoScreen = "";  // the information screen its information button opens, or ""
    int infoCode = 0;             // the code it writes into that screen
    const char* next = "frmMenu"; // the screen its next button opens; the menu after the last
    LeaveWarning warning = LeaveWarning::None; // the box shown on leaving, before the next screen
    bool calculator = false; // it has a calculator button, so leaving closes the calculator
    BonusRule bonus = BonusRule::Limit;
};

// What makes an exercise screen: a kind of exercise with many screens, or a screen of its own.
enum class ExerciseKind {
    TypedAnswer,
    UnitChoice,
    ConversionGrid,
    UnitOrder,
    QuantityOrder,
    FigureMeasure,
    ContentSort,
    RectangleArea,
    CoinCount,
    CashRegister,
    VatChoice,
    EightCoinPayment,
    FifteenDenominationPayment,
    ClockPhrase,
    TimeWordProblem,
    WeekdayCalendar,
    DigitalClock,
    ThermometerSetting,
    ThermometerChoice,
    BalanceOrdering,
    PercentPicture,
    PercentGrid,
    SaleDiscount,
};

// One row of the screen table: all that the program knows of an exercise screen besides the
// layout its kind keeps.
struct ExerciseScreen {
    ExerciseKind kind;
    ExerciseEntry entry;
    FrameOptions frame;
};

struct TopicEntry {
    const char* topic;       // e.g. "Temperatuur"
    int balloon;             // 1 to 10: imgOefening<n> on the menu
    const char* picture;     // the balloon's picture in Beeld
    const char* hoverText;   // shown when the pointer is over the balloon
    const char* firstScreen; // opened by the balloon
    int scoreRow;            // its row on the score board, 1 to 10
    const char* rowLabel;    // the row's label there
};

std::span<const ExerciseScreen> exerciseScreens();
std::span<const TopicEntry> topicTable(); // in balloon order
const ExerciseScreen* findExerciseScreen(const QString& name);
const ExerciseEntry* findExercise(const QString& name);
const TopicEntry* findTopic(const QString& topic);

// The row of a kind's own table that names a screen, or null.
template <class Rows>
auto findRow(const Rows& rows, const QString& name) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (name == QLatin1String(row.name))
            return &row;
    return nullptr;
}

// The text of a leaving warning box.
QString leaveWarningText(LeaveWarning warning);
// The factor of a bonus rule for the settings as they stand.
int bonusFactor(BonusRule rule, bool timeLimitOn, bool levelTwo);
