#pragma once
#include <QString>
#include <span>

// What the program knows of its topics and of every exercise screen in their chains.

enum class LeaveWarning { None, NumberEntry, Temperature };

// How leaving multiplies the right answers: by the time limit, the level, both, or not at all.
enum class BonusRule { None, Limit, LimitTriple, Level, LevelAndLimit };

struct ExerciseEntry {
    const char* name;       // the screen, e.g. "frmLengte3"
    const char* caption;    // its window title
    const char* topic;      // e.g. "Lengte"
    int place;              // its place in the topic's chain, from 1
    const char* scoreCell;  // its cell on the score board
    const char* infoScreen; // the information screen its information button opens, or ""
    int infoCode;           // the code it writes into that screen
    const char* next;       // the screen its next button opens, "frmMenu" after the last
    LeaveWarning warning;   // the box shown on leaving, before the next screen
    bool calculator;        // it has a calculator button, so leaving closes the calculator
    BonusRule bonus;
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

std::span<const ExerciseEntry> exerciseTable();
std::span<const TopicEntry> topicTable(); // in balloon order
const ExerciseEntry* findExercise(const QString& name);
const TopicEntry* findTopic(const QString& topic);

// The text of a leaving warning box.
QString leaveWarningText(LeaveWarning warning);
// The factor of a bonus rule for the settings as they stand.
int bonusFactor(BonusRule rule, bool timeLimitOn, bool levelTwo);
