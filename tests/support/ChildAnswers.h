#pragma once

class ExerciseForm;

// Whether the screen's kind offers the child choices to click.
bool offersChoices(const ExerciseForm* form);

// Makes a choice on the open question as a child does, with the mouse: the n-th of the kind's
// choices, so that a walk through a bank makes every one of them. False where the kind offers no
// choice of its own (the child types or drags its answer, which the fit walk does already).
bool chooseAsChild(ExerciseForm* form, int n);

// Clicks "Juist ?" where it is shown and enabled, and lets a filling vat run full.
void pressJuist(ExerciseForm* form);
