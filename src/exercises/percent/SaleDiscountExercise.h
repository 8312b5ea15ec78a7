// Screen code: frmProcent5
#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class ImageControl;
class LineControl;
class QLabel;
class QLineEdit;
class QTimer;

// The sale: two articles with their prices and discounts, three boxes for the two new prices
// and their total, each judged by itself, with the calculator at hand. Before a series a start
// picture shows "Kopen ?" and "Betalen ?" changing colour.
class SaleDiscountExercise : public ExerciseForm {
    Q_OBJECT
  public:
    SaleDiscountExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void cmdControle_Click() override;
    void tmrKleuren_Timer();
    void imgRekenapparaat_Click();
    void ShowStartScreen();
    void ShowExerciseScreen();
    QString answerKeyPath() const { return AnswerKeyPath; }
    int currentAnswerLine() const { return CurrentAnswerLine; }
    QStringList otherDataFiles() const override;
    BankFields::Rules rulesOf(const QString& file) const override;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindCheckBank(CheckedBank& bank) override;
    void kindLoadAnswerKey() override;
    void kindStart() override { ShowExerciseScreen(); }
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void buildStartScreen();
    void buildQuestion();
    void buildSolution();
    void clearBoxes();
    void setSolutionShown(bool shown);
    bool judgeBox(QLineEdit* box, const QString& answer, const QString& alternative);

    std::array<QLineEdit*, 3> boxes{}; // txtAntwoord, txtAntwoord2, txtAntwoord3
    std::array<QLineEdit*, 6> txtWoordA{};
    std::array<QLineEdit*, 5> txtWoordB{};
    std::array<QLineEdit*, 6> txtWoordC{};
    std::array<QLabel*, 6> solution{}; // lblAntwoord6, then lblAntwoord to lblAntwoord5
    std::vector<QWidget*> exerciseControls;
    std::vector<QWidget*> startControls;
    std::array<QLabel*, 6> itemLabels{}; // lblVraag, lblVraag2 .. lblVraag6
    QLabel* lblVraag14 = nullptr;
    QLabel* lblVraag15 = nullptr;
    QLabel* lblKopen = nullptr;
    QLabel* lblBetalen = nullptr;
    ImageControl* img2 = nullptr;
    ImageControl* img3 = nullptr;
    QLineEdit* txtResultaat;
    QLineEdit* txtKleuren;
    QTimer* tmrKleuren;
    QString AnswerKeyPath;
    CheckedBank answerKey_; // the answer bank of the series, read and checked at "Starten"
    int CurrentAnswerLine = 1;
};
