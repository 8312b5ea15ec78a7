#pragma once
#include <QStringList>
#include <functional>

class ExerciseForm;

// Whether the screen's kind offers the child choices to click.
bool offersChoices(const ExerciseForm* form);

// Makes a choice on the open question as a child does, with the mouse: the n-th of the kind's
// choices, so that a walk through a bank makes every one of them. False where the kind offers no
// choice of its own (the child types or drags its answer, which the fit walk does already).
bool chooseAsChild(ExerciseForm* form, int n);

// The fields of line `line` (from 1) of the data file at `path` as it ships.
using ShippedFields = std::function<QStringList(const QString& path, int line)>;

// The fields of a line of a data file as it lies in the staged folder.
QStringList shippedFields(const QString& path, int line);

// Clicks the button of that name on the screen where it is shown and enabled.
void clickIfThere(ExerciseForm* form, const char* name);
// Chooses the level in the settings as a child does: nothing to do for level 1.
void chooseLevel(ExerciseForm* form, int level);
// Chooses the level, then presses "Starten".
void startAtLevel(ExerciseForm* form, int level);

// Answers the open question right as a child does, with the mouse and the keyboard on the real
// controls: clicks the choice that shows the answer or bears its number, types the answers into
// their boxes as the line writes them (a whole number plainly, as a child writes it), drags,
// steps, holds or pays as the kind asks (see ChildAnswerKinds.h). What is right is what `shipped`
// gives for the line. False where the kind reads no question bank.
bool answerRightAsChild(ExerciseForm* form, const ShippedFields& shipped);

// Clicks "Juist ?" where it is shown and enabled, and goes on as the child then does: lets a
// filling vat run full; on a grid, picks the next question.
void pressJuist(ExerciseForm* form);

// After the verdict on a question the child paid in the fewest pieces on view: what the screen
// says could have been done with fewer ("Het kon met 1" where the child needed 3); empty where
// the count is one the child matched, or the screen names none.
QString fewerThanOnView(ExerciseForm* form);
