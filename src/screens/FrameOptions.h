#pragma once
#include <QPoint>
#include <QString>

// How one exercise screen takes the frame that all exercise screens share.

enum class DefaultAction { Juist, Volgende, None };

// Where "Verder" lies among the action buttons that share its place.
enum class PauseStacking { AboveBoth, BetweenJuistAndVolgende, BeneathBoth };

struct FrameOptions {
    int seriesLength = 20;   // 10 or 20 questions
    int timeLimit = 0;       // seconds per question; 0: the screen has no time limit
    int timeLimitLevel2 = 0; // the limit at level 2 where it differs, else 0
    bool levels = false;     // "gemakkelijk" and "moeilijk" in the settings
    bool settings = true;    // the settings button
    bool juist = true;       // "Juist ?" judges the answer
    bool volgende = true;    // "Volgende" is offered by the frame after a verdict
    DefaultAction defaultButton = DefaultAction::Juist;
    PauseStacking pause = PauseStacking::BeneathBoth;
    bool verdictSounds = true; // a verdict plays the right or wrong clip
    bool timeOutSound = false; // a time-out plays the wrong clip
    bool eyes = false;
    QPoint eyesPlace{};      // twips, where the screen has eyes
    bool calculator = false; // tool-bar buttons besides help, music and next
    bool information = true;
    int cheatSheetCode = 0; // the code its cheat sheet button writes into the cheat sheet; 0: none
};

// The options of a screen, or null for a name that is not an exercise screen.
const FrameOptions* frameOptions(const QString& screen);
