#pragma once
#include <QStringList>

class ExerciseForm;

// How a child answers the open question right on the screens where the answer is more than one
// click or the boxes typed: `line` holds the fields of the question's bank line as the child
// answers them. Each acts with the mouse and the keyboard only (see ChildHands).

// The orderings: each quantity block dragged into the slot its rank names; the unit blocks
// clicked and moved left with the arrow until they stand in their order.
void dragBlocksToTheirSlots(ExerciseForm* form, const QStringList& line);
void moveUnitBlocksInOrder(ExerciseForm* form, const QStringList& line);
// A conversion grid asks a question on each of its buttons: the child picks one, types its
// answer and, once it is judged, picks the next, the grid's way on. The pick is an open button
// whose answer in `line` is more than digits where there is one (so that a line whose answers
// are written otherwise meets the child), else the first open one.
void pickGridQuestion(ExerciseForm* form, const QStringList& line = {});
// The picked button's answer typed; a button picked first where none is.
void answerOneGridButton(ExerciseForm* form, const QStringList& line);
// The clock's phrase composed with the number buttons and a phrase button.
void composeClockPhrase(ExerciseForm* form, const QStringList& line);
// The digital clock stepped with its up arrows to the line's time.
void setDigitalClock(ExerciseForm* form, const QStringList& line);
// An arrow held until the thermometer stands at the line's index.
void holdArrowsToIndex(ExerciseForm* form, const QStringList& line);
// The blocks dragged into the boxes from heavy to light, as the line ranks them.
void dragBlocksIntoBoxes(ExerciseForm* form, const QStringList& line);
// The object dragged into the list when the line gives it a content, else into the bin.
void dragObjectToItsPlace(ExerciseForm* form, const QStringList& line);

// The money screens (ChildPayments.cpp): the line's amount paid exactly in the fewest pieces on
// view: with the eight coins, through the viewer of fifteen pieces, or dragged onto the till.
void payWithCoins(ExerciseForm* form, const QStringList& line);
void payThroughViewer(ExerciseForm* form, const QStringList& line);
void payAtTheTill(ExerciseForm* form, const QStringList& line);
// The pile counted piece by piece as it shows, and its worth typed with the decimal comma.
void countThePile(ExerciseForm* form, const QStringList& line);
