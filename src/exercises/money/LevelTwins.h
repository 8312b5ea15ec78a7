#pragma once
#include <QString>

class Form;
class QRadioButton;

// The money places with an easy and a difficult twin screen instead of levels: the level
// options of the settings move the child to the other twin.
namespace LevelTwins {
// The other twin of a twin screen ("frmGeld3" <-> "frmGeld3b", "frmGeld4" <-> "frmGeld4b"),
// or empty.
QString twinOf(const QString& screen);
// Asks whether the child wants to change; on OK closes the screen (nothing goes to the score
// board) and opens the twin afresh. Gives whether it switched.
bool SwitchLevelForm(Form* screen);
// Chooses the twin's own level in the settings and makes the other level the way to the twin:
// a click there switches, or chooses the own level again when the child stays.
void wireLevels(Form* screen, QRadioButton* opt1, QRadioButton* opt2, bool easy);
} // namespace LevelTwins
