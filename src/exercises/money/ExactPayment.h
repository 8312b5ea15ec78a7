#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyScreenParts.h"

#include <array>

class QLabel;
class QLineEdit;

// What the exact-payment screens share: the total paid and the count of pieces used, the
// feedback after a verdict, and the plus/minus switch.
class ExactPayment : public ExerciseForm {
    Q_OBJECT
  public:
    using ExerciseForm::ExerciseForm;

  protected:
    void showFeedback(bool shown);
    // Total and count back to 0, the feedback hidden and the switch's hints shown.
    void clearTally();

    MoneyScreenParts::PlusMinusSwitch modeSwitch;
    QLineEdit* txtTotaal = nullptr;
    QLineEdit* txtAantalMunten = nullptr;
    QLabel* lblAntwoord = nullptr;
    QLabel* lblAntwoord2 = nullptr;
    QLabel* lblAntwoord3 = nullptr;
    std::array<QLabel*, 4> feedbackWords{}; // lblAntwoord6, 4, 5 and 7
};
