#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class QLabel;
class QLineEdit;

// One typed-answer screen's own values: its picture, banks and the places
// where its labels differ from the reference screen (twips).
struct TypedScreen {
    const char* name = "";
    const char* picture = "";
    const char* bank1 = "";
    const char* bank2 = ""; // "" on screens without levels
    bool unitLabel = true;  // the unit beside the answer box
    bool keyFilter = true;  // the answer box takes only the keys of a number
    int shiftDown = 0;      // answer box, countdown, buttons and mark lower by this much
    QRect question{360, 1800, 5895, 495}; // lblVraag
    QRect explanation{};                  // lblAntwoord
    int explanationHeadingTop = 4560;     // lblAntwoord2
    int label1Width = 11415;
};

// The typed-answer drill: a question from the bank, the answer typed in the yellow box and
// compared exactly with the line's two accepted answers, and the worked explanation after every
// answer and every time-out.
class TypedAnswerExercise : public ExerciseForm {
    Q_OBJECT
  public:
    TypedAnswerExercise(const ExerciseEntry& entry, const FrameOptions& options,
                        const TypedScreen& screen);

    void cmdControle_Click() override;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const TypedScreen& screen_;
    QLabel* lblVraag2;
    QLabel* lblVraag;
    QLabel* lblVraag3 = nullptr;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtAntwoord;
    std::array<QLineEdit*, 5> txtWoordA{};
};

// The screen values of a typed-answer screen, or null.
const TypedScreen* typedScreen(const QString& name);
