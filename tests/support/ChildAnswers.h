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

// Answers the open question right as a child does: types the line's first accepted answer with
// the keyboard into each box, drags each quantity block with the mouse into the slot its rank
// names, or clicks the unit blocks and the arrows until they stand in their ranks' order. What
// is right is what the shipped line says, whatever the file read now writes. False where the
// kind answers otherwise.
bool answerRightAsChild(ExerciseForm* form, const ShippedFields& shipped);

// Clicks "Juist ?" where it is shown and enabled, and lets a filling vat run full.
void pressJuist(ExerciseForm* form);
