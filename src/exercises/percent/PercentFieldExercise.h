#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <QByteArray>
#include <array>

class QLabel;
class QLineEdit;

// Four percentages to choose from for a partly filled field: at level 1 a click chooses and
// "Juist ?" judges, at level 2 the first click is the answer. The line of the bank gives the
// field's count, the right text and three wrong ones; the screens differ in how they show the
// field.
class PercentFieldExercise : public ExerciseForm {
    Q_OBJECT
  public:
    PercentFieldExercise(const ExerciseEntry& entry, const FrameOptions& options,
                         const FrameLayout& layout, const BankSpec& bank);

    void cmdControle_Click() override;
    void ChoiceClicked(int n); // n from 1 to 4
    int choiceRotation() const { return ChoiceRotation; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindNext() override;
    void kindShowSolution() override;
    bool juistShown() const override { return levelTwo() == false; }
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The screen's shares: the field for the line just read, and what a click adds.
    virtual void showField() = 0;
    virtual void choiceChosen(int n) { Q_UNUSED(n); }
    virtual void choiceHovered(int n) { Q_UNUSED(n); }

    void ShuffleChoices();
    void EnableChoices();
    void LockChoices();
    void CheckChoice();
    bool levelTwo() const;
    int fieldCount() const;

    // Built by the screen, in its own places and colours.
    std::array<QLabel*, 4> lblKeuzeN{}; // lblKeuze1 to lblKeuze4
    QLabel* lblKeuze = nullptr;
    QLabel* lblKeuze5 = nullptr;
    QLabel* lblAntwoord = nullptr;
    QLabel* lblAntwoord2 = nullptr;
    std::vector<QLabel*> shownWithChoice; // beside lblKeuze5: the "%" of the grid
    std::vector<QLabel*> shownWithAnswer; // beside lblAntwoord2
    void listenToChoices();

    QLineEdit* txtBeeld;
    std::array<QLineEdit*, 4> txtWoord{};
    QLineEdit* txtActief;

  private:
    int ChoiceRotation = 1;
    QByteArray BlipSound;
};
