#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyOnView.h"

#include <QByteArray>
#include <QRect>
#include <vector>

class ImageControl;
class ManualDrag;
class QLabel;
class QLineEdit;

// One twin of the cash register place: its money, its bank and where the till stands.
struct CashRegisterScreen {
    const char* name = "";
    const char* bank = "";
    std::vector<QRect> money{}; // piece 1 (1 cent) up to the last piece
    const char* label6 = "";
    bool messageLine = false;      // lblBetalen2 beside the till
    const char* firstArticle = ""; // in Beeld: the article picture of the first question
    QRect kassa{};
    QRect display{};
    QRect artikel{};
    QRect wagen{};
    QRect start{};     // img1
    bool easy = false; // its own level is "gemakkelijk"
};

// Paying an article's price at the till: the child drags money onto the cash register, one piece
// per drag. When nothing is left to pay, the payment is right only when it was exact.
class CashRegisterExercise : public ExerciseForm {
    Q_OBJECT
  public:
    CashRegisterExercise(const ExerciseEntry& entry, const FrameOptions& options,
                         const CashRegisterScreen& screen);

    void imgMunt_MouseDown(int n, QPoint global, Qt::MouseButton button = Qt::LeftButton);
    void imgKassa_DragOver();
    void TakePayment();
    void JudgePayment();
    void ClearBill();
    void DisableMoney();
    ManualDrag* drag() const { return drag_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindCheckBank(CheckedBank& bank) override;
    UnseenPictures kindUnseenPictures() const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void buildBill();
    void buildTill();
    void buildMoney();
    void showMoney();
    void showBill(bool shown);
    void setMessage(const QString& text);

    const CashRegisterScreen& screen_;
    ManualDrag* drag_;
    std::vector<ImageControl*> imgMunt;
    ImageControl* img2;
    ImageControl* img3;
    ImageControl* imgKassa;
    ImageControl* imgArtikel;
    ImageControl* imgWagen;
    QLabel* lblBetaald;
    QLabel* lblBetalen2 = nullptr;
    std::vector<QLabel*> bill; // lblVraag2, lblPrijs, lblVraag4, lblVraag3, lblVraag
    QLabel* lblPrijs;
    QLabel* lblVraag;
    QLineEdit* txtPrijs;
    QLineEdit* txtBetaald;
    QLineEdit* txtTotaal;
    QLineEdit* txtTeveel;
    QLineEdit* txtDrag;
    QLineEdit* txtWoordA1;
    QLineEdit* txtWoordA2;
    double PieceValue = 0;
    bool judging = false;
    QByteArray CashRegisterSound;
    MoneyOnView onView_;
};

// The screen values of a cash register screen, or null.
const CashRegisterScreen* cashRegisterScreen(const QString& name);
