// Screen code: frmGeld2
#pragma once
#include "exercises/money/ExactPayment.h"
#include "exercises/money/MoneyOnView.h"

#include <QByteArray>
#include <QRect>
#include <array>

class AnimatedGifPlayer;
class ImageControl;
class LineControl;
class QLabel;
class QLineEdit;

// The second money screen: the child pays the amount exactly with all fifteen pieces, one piece
// on show at a time, paged with two arrows. Level 1 pays with coins only, level 2 with notes too.
class FifteenDenominationPayment : public ExactPayment {
    Q_OBJECT
  public:
    FifteenDenominationPayment(const ExerciseEntry& entry, const FrameOptions& options);
    // The list of money in Data: each line a piece, with its pictures.
    static constexpr const char* kList = "schaal6.txt";
    // The arrows that page through the pieces, which the child presses, and the coins that turn
    // beside them.
    static constexpr FixedFile kPrevious = FixedFiles::pressed("Beeld/pijlO2.gif");
    static constexpr FixedFile kNext = FixedFiles::pressed("Beeld/pijlB2.gif");
    static constexpr FixedFile kCoinsTurning = FixedFiles::decoration("Beeld2/euro2a.gif");

    // Paying.
    void imgGeld_Click();
    void UpdatePaymentTotal();
    void ClearPayment();
    void cmdControle_Click() override;
    QStringList otherDataFiles() const override { return {QString::fromLatin1(kList)}; }
    BankFields::Rules rulesOf(const QString& file) const override;

    // The pages of pieces and the level.
    void OpenDenominationList();
    void ShowDenomination();
    void SetArrowLimits();
    void SetCoinArrowLimits();
    void imgVorige_Click();
    void imgVolgende_Click();
    void ShowNoteRows();
    void ShowTimeLabelsByLevel();
    void opt1_Level();
    void opt2_Level();
    int denominationIndex() const { return DenominationIndex; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    void kindCheckBank(CheckedBank& bank) override;
    UnseenPictures kindUnseenPictures() const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    // Where the amount to pay may stand: behind "Betaal gepast :" and clear of the payment
    // table's border at 7560 (twips).
    static constexpr QRect kAmountRoom{5520, 1320, 1950, 375};

    void buildTexts();
    void buildViewer();
    void buildRows();
    void buildFeedback();
    void showQuestion(bool shown);
    void showArrowHint(bool shown);
    void limitArrows(int firstPage);
    bool levelTwo() const;
    void showLimit(int seconds);
    void readDenominationList();
    // The piece a page of the list pays with in a series at this level; 0 for none.
    int pieceOnPage(int page) const;
    std::vector<LineFault> countPiecesOnView();

    ImageControl* imgVorige;
    ImageControl* imgVolgende;
    ImageControl* img01;
    ImageControl* img02;
    ImageControl* imgGeld;
    QLabel* lblPijlen;
    std::array<QLabel*, 15> lblGeldB{};
    std::array<QLabel*, 15> lblGeldC{};
    std::array<QLabel*, 15> lblGeld{};
    std::array<QLabel*, 15> lblGeldD{};
    std::array<QLineEdit*, 15> txtGeld{};
    std::array<LineControl*, 3> noteBoxLines{}; // line01, line02, line03
    QLineEdit* txtNummer;
    QLineEdit* txtAnimGif;
    QLabel* lblVraag2;
    QLabel* lblVraag3;
    AnimatedGifPlayer* animation_;
    int DenominationIndex = 9;
    QString listPath;
    CheckedBank list_;          // the pieces, read and checked whenever the list is opened
    MoneyOnView onView_;        // the pieces of the level's pages, as the bank check found them
    bool countdownShown = true; // as a call at level 2 last left the countdown
    double PieceValue = 0;
    QByteArray ClickSound;
    QByteArray BlipSound;
};
