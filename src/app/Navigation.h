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
// The back button of an information screen: shows the exercise that the code names (the menu
// for an unknown code) and closes the information screen.
void returnFromInformation(Form* infoScreen, const QString& codeText);
// Shows the next screen of a chain: a fresh exercise, or the menu as it was.
void showScreen(const QString& name);
} // namespace Navigation
