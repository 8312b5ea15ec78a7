#pragma once
#include <QString>

class Form;
struct ExerciseEntry;

// How the child moves between screens: on along a topic's chain, and to an information
// screen and back.
namespace Navigation {
// Hands the score over, closes the calculator where the screen has one, closes the screen,
// shows the warning where due, then shows the next screen or the menu.
void leaveExercise(Form* screen, const ExerciseEntry& entry, const QString& scoreText);
// Opens the screen's information screen afresh, tells it the screen's code and hides the screen.
void openInformation(Form* screen, const ExerciseEntry& entry);
// Opens the cheat sheet afresh, tells it the drill's code and hides the drill.
void openCheatSheet(Form* screen, int code);
// "iets meer informatie ?" on a ladder screen: opens the first explanation page with the ladder's
// own code and the ladder's InfoScreenCode, and hides the ladder as it is.
void openExplanationPages(Form* ladder);
// The back button of an information screen, by the code in its txtKeuze: shows the exercise
// (or, from the last explanation page, the ladder screen) that the code names, or opens the
// next page and hands the code on; then closes the information screen. An unknown code shows
// the menu.
void returnFromInformation(Form* infoScreen, const QString& codeText);

// Where the back button of an information screen leads.
struct BackStep {
    enum class Kind { Exercise, NextPage, Ladder, Menu };
    Kind kind = Kind::Menu;
    QString target; // the screen shown or opened; empty for the menu
};
// The step for an information screen and the number in its txtKeuze.
BackStep backStep(const QString& infoScreen, int code);
// The code that a ladder screen's "iets meer informatie ?" writes (1 to 5), or 0.
int infoScreenCode(const QString& ladderScreen);
// Shows the next screen of a chain: a fresh exercise, or the menu as it was.
void showScreen(const QString& name);
} // namespace Navigation
