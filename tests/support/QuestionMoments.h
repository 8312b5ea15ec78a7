#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class ExerciseForm;

// Every moment a question opens, driven through a real exercise screen: the first "Starten",
// "Volgende", the return from the information screen, a time-out (a verdict where the screen
// counts no time) with the settings, "Sluiten" and "Starten", a level change, the return from the
// calculator, and "Starten" after a finished series and its OK.
namespace QuestionMoments {

struct Steps {
    // Judges the open question; by default "Juist ?" where it is offered, else a time-out.
    std::function<void(ExerciseForm*)> verdict;
    // Opens the next question after a verdict; by default "Volgende".
    std::function<void(ExerciseForm*)> next;
};

// Calls `look` with the moment's name each time a question has just opened. Gives the moments
// that opened no question.
QStringList drive(ExerciseForm* form, const Steps& steps,
                  const std::function<void(const QString& moment)>& look);

// The controls on view that show a text of the open line that gives its answer away: the control
// where the kind shows an answer or a worked solution, or any other but the question's own that
// holds the worked solution. Each with the text it shows.
QStringList answersOnView(const ExerciseForm* form);

} // namespace QuestionMoments
