// Screen code: frmGeld1
#pragma once
#include "exercises/money/ExactPayment.h"
#include "exercises/money/MoneyOnView.h"

#include <QByteArray>
#include <QRect>
#include <array>

class AnimatedGifPlayer;
class ImageControl;
class QLabel;
class QLineEdit;

// The first money screen: the child pays the amount of the question exactly with the eight euro
// coins, one click per coin, and takes coins back in minus mode. "Juist ?" judges the total.
class EightCoinPayment : public ExactPayment {
    Q_OBJECT
  public:
    EightCoinPayment(const ExerciseEntry& entry, const FrameOptions& options);

    void imgGeld_Click(int n); // coin 1 (2 euro) to 8 (1 cent)
    void UpdatePaymentTotal();
    void ClearPayment();
    void cmdControle_Click() override;
    AnimatedGifPlayer* animation() const { return animation_; }

  protected:
    void kindReset() override;
    void kindCheckBank(CheckedBank& bank) override;
    UnseenPictures kindUnseenPictures() const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    // Where the amount to pay stands behind "Betaal gepast :" (twips): its label is as wide as
    // the amount and may take this room.
    static constexpr QRect kAmountRoom{5520, 1320, 4455, 375};

    void buildTexts();
    void buildCoins();
    void showCoins();
    void buildFeedback();
    void showQuestion(bool shown);

    std::array<ImageControl*, 8> imgGeld{};
    std::array<QLabel*, 8> lblGeld{};
    std::array<QLineEdit*, 8> txtGeld{};
    QLineEdit* txtAnimGif;
    QLabel* lblVraag2;
    QLabel* lblVraag3;
    AnimatedGifPlayer* animation_;
    double PieceValue = 0;
    QByteArray ClickSound;
    MoneyOnView onView_;
};
