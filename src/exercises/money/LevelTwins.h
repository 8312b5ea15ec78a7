#pragma once
#include <QString>

class Form;

// The money places with an easy and a difficult twin screen instead of levels: the level
// options of the settings move the child to the other twin.
namespace LevelTwins {
// The other twin of a twin screen ("frmGeld3" <-> "frmGeld3b", "frmGeld4" <-> "frmGeld4b"),
// or empty.
QString twinOf(const QString& screen);
// Asks whether the child wants to change; on OK closes the screen (nothing goes to the score
// board) and opens the twin afresh. Gives whether it switched.
bool SwitchLevelForm(Form* screen);
} // namespace LevelTwins
