#pragma once
#include <QPoint>
#include <QString>

// How one exercise screen takes the frame that all exercise screens share.

enum class DefaultAction { Juist, Volgende, None };

// Where "Verder" lies among the action buttons that share its place.
enum class PauseStacking { AboveBoth, BetweenJuistAndVolgende, BeneathBoth };

struct FrameOptions {
    const char* name;
    int seriesLength;    // 10 or 20 questions
    int timeLimit;       // seconds per question; 0: the screen has no time limit
    int timeLimitLevel2; // the limit at level 2 where it differs, else 0
    bool levels;         // "gemakkelijk" and "moeilijk" in the settings
    bool settings;       // the settings button
    bool juist;          // "Juist ?" judges the answer
    bool volgende;       // "Volgende" is offered by the frame after a verdict
    DefaultAction defaultButton;
    PauseStacking pause;
    bool verdictSounds; // a verdict plays the right or wrong clip
    bool timeOutSound;  // a time-out plays the wrong clip
    bool eyes;
    QPoint eyesPlace; // twips, where the screen has eyes
    bool calculator;  // tool-bar buttons besides help, music and next
    bool information;
    bool cheatSheet;
};

// The options of a screen, or null for a name that is not an exercise screen.
const FrameOptions* frameOptions(const QString& screen);
