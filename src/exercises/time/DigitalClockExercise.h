// Screen code: frmTijd5
#pragma once
#include "exercises/time/DigitalClock.h"
#include "exercises/time/TimeExercise.h"

class QLabel;
class QLineEdit;

// The digital clock: an analogue clock and the part of the day are shown, and the child sets a
// 24-hour clock to the same time with arrows. Every question draws its line afresh.
class DigitalClockExercise : public TimeExercise {
    Q_OBJECT
  public:
    DigitalClockExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void cmdControle_Click() override;
    void imgU1_Click();
    void imgU2_Click();
    void imgM1_Click();
    void imgM2_Click();

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void showClock();

    DigitalClock clock_;
    QLabel* lblUur;
    QLabel* lblMinuten;
    QLineEdit* txtDigitaal;
    ImageControl* imgAnaloog;
    ImageControl* imgTijd;
    QLabel* lblTijdstip;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtAnaloog;
    QLineEdit* txtTijd;
};
