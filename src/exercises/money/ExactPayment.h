#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyScreenParts.h"

#include <QRect>
#include <array>

class QLabel;
class QLineEdit;

// What the exact-payment screens share: the amount to pay and the fewest pieces from the bank,
// the total paid and the count of pieces used, the feedback after a verdict, and the plus/minus
// switch.
class ExactPayment : public ExerciseForm {
    Q_OBJECT
  public:
    // `amountRoom` (twips): where the amount to pay may stand behind "Betaal gepast :".
    ExactPayment(const ExerciseEntry& entry, const FrameOptions& options, const FrameLayout& layout,
                 const BankSpec& bank, const QRect& amountRoom);

  protected:
    // The amount with its euro sign as the question; the fewest pieces only at the verdict.
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindLoadQuestion(const QStringList& fields) override;
    // The feedback's three lines, each read as one phrase; once its labels are made.
    void declareFeedbackPhrases();
    void showFeedback(bool shown);
    // Total and count back to 0, the feedback hidden and the switch's hints shown.
    void clearTally();

    MoneyScreenParts::PlusMinusSwitch modeSwitch;
    QLabel* lblVraag = nullptr;
    QLineEdit* txtWoordA1 = nullptr; // the amount to pay
    QLineEdit* txtWoordA2 = nullptr; // the fewest pieces that pay it
    QLineEdit* txtTotaal = nullptr;
    QLineEdit* txtAantalMunten = nullptr;
    QLabel* lblAntwoord = nullptr;
    QLabel* lblAntwoord2 = nullptr;
    QLabel* lblAntwoord3 = nullptr;
    std::array<QLabel*, 4> feedbackWords{}; // lblAntwoord6, 4, 5 and 7

  private:
    QRect amountRoom_;
};
