// Screen code: frmTijd2
#pragma once
#include "exercises/time/TimeExercise.h"

class QLabel;
struct KeyRule;
class QLineEdit;

// The time word problems: a sentence and a picture ask for a time, typed as hours and minutes
// in two small boxes that take digits only.
class TimeWordProblemExercise : public TimeExercise {
    Q_OBJECT
  public:
    TimeWordProblemExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void cmdControle_Click() override;
    QLineEdit* hoursBox() const { return txtUren; }
    QLineEdit* minutesBox() const { return txtMinuten; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void setBoxesEnabled(bool enabled);
    // The answer as the solution writes it, from the line's hours and minutes as they are read,
    // in their plain form: "1 uren 50 minuten" for a line that writes 1 and 50, or 01 and 050.
    static QString answerWords(const QString& hours, const QString& minutes);

    QLineEdit* txtUren;
    QLineEdit* txtMinuten;
    QLabel* lblVraag;
    QLabel* lblVraag2;
    QLabel* lblVraag3;
    QLabel* lblVraag4;
    ImageControl* imgTijd;
    ImageControl* img2;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtVraag1;
    QLineEdit* txtVraag2;
};

// The key filter of the hours and minutes boxes: digits, Backspace and Enter pass; any other
// key that carries text is refused with a box of this screen's own. `digitKeyDecision` gives the
// code to use, 0 for a refused key.
int digitKeyDecision(int code);
const KeyRule& digitKeys();
