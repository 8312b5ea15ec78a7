#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyOnView.h"

#include <QColor>
#include <QPoint>
#include <vector>

class ImageControl;
class QLabel;
class QLineEdit;
struct PilePiece;
struct PileTable;

// One twin of the coin counting place: the pile's slots, its tables and where the answer stands.
struct CoinCountScreen {
    const char* name = "";
    std::vector<QPoint> coinSlots{};
    std::vector<QPoint> noteSlots{};
    const PileTable* coins = nullptr;
    const PileTable* notes = nullptr; // null: coins only
    const char* label7 = "";          // the instruction
    const char* label6 = "";          // where to type the total
    QPoint answerBox{};
    QRgb answerBoxColour = 0; // the colour that Label6 names
    QPoint mark{};
    QPoint solutionWords{};
    QPoint solution{};
    QPoint actionPlace{};
    const char* decoration = ""; // in Beeld, or ""
    bool easy = false;           // its own level is "gemakkelijk"
};

// Counting a random pile of money: the child types what the pile is worth in euro, with two
// decimals, and "Juist ?" compares the text. Every question is a fresh pile.
class CoinCountExercise : public ExerciseForm {
    Q_OBJECT
  public:
    CoinCountExercise(const ExerciseEntry& entry, const FrameOptions& options,
                      const CoinCountScreen& screen);

    void DealMoney();
    void cmdControle_Click() override;
    QString total() const;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    OwnQuestions kindCanAsk() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildTexts();
    void buildPile();
    void rearrangeFrame();
    void showSolution(bool shown);
    int drawSlot(const PileTable& table, QLineEdit* drawBox);
    std::vector<const PilePiece*> pieces() const;
    void loadPictures();

    const CoinCountScreen& screen_;
    std::vector<ImageControl*> imgGeld;
    std::vector<ImageControl*> imgGeld2;
    MoneyOnView onView_; // the pieces the screen deals, with their pictures
    QLineEdit* txtAntwoord;
    QLineEdit* txtTotaal;
    QLineEdit* txtBeeld;
    QLineEdit* txtBeeld2 = nullptr;
    QLabel* lblVraag3;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
};

// The screen values of a coin-count screen, or null.
const CoinCountScreen* coinCountScreen(const QString& name);
