#pragma once
#include "ScreenTexts.h"

#include <QString>
#include <QStringList>

class ExerciseForm;
class FakeSeams;

// The style and font the program starts with.
void useProgramLook();

// A check for the screen that allows the overlaps its design puts there on purpose.
TextFitCheck checkFor(const QString& screen);

// Prints every fault of the check on a line of its own (a test message would cut a long list
// short) and says how many there are.
QString faultList(const TextFitCheck& check);

// Walks an exercise screen through every state that shows texts: opened, its settings, and every
// line of the bank of each level shown as a question and answered, where the child drags the
// answer by dragging it. Gives one line for each bank line that the walk never showed, though a
// series can reach it.
QStringList walkExercise(ExerciseForm* form, FakeSeams& fakes, TextFitCheck& check);

// On a grid the child picks the question, a button: here they are taken in turn. Elsewhere a
// question opens by itself.
void pickAQuestion(ExerciseForm* form);
// Answers the open question the way that shows its solution: a drag where the child answers by
// dragging, a wrong number on a grid, else it runs out of time, or "Juist ?" judges what is
// there. On the till, every second question (`question` odd) is paid with too much.
void answerShowingTheSolution(ExerciseForm* form, int question = 0);

// The screen whose bank holds every five minutes of a day: it takes a program of its own.
constexpr const char* kLongestBankScreen = "frmTijd5";

// The other exercise screens of one part when they are split into `parts` programs that run side
// by side, in the order of the screen table.
QStringList exerciseScreenPart(int part, int parts);

// Opens the exercise screen, walks it and fails the running test with every fault found.
void checkExerciseScreen(const QString& screen);
