#pragma once
#include "exercises/choice/ConversionGrid.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/Picture.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// One conversion-grid screen's own values: its two banks.
struct GridScreen {
    const char* name = "";
    const char* bank1 = ""; // "gemakkelijk"
    const char* bank2 = ""; // "moeilijk"
};

// The conversion grid: a whole series of twenty questions on a grid of buttons over a random
// animal. The child picks any open button, types the missing number and checks it; a right
// answer takes the button away and uncovers a piece of the animal, a wrong one turns it red.
class ConversionGridExercise : public ExerciseForm {
    Q_OBJECT
  public:
    ConversionGridExercise(const ExerciseEntry& entry, const FrameOptions& options,
                           const GridScreen& screen);

    void ChooseQuestionButton(int index);
    void SelectExpectedAnswer();
    void cmdControle_Click() override;
    void ShowRandomAnimal();

    ConversionGrid::ButtonState buttonState(int k) const { return states_.at(k); }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindShowSolution() override;

  private:
    void judge();
    void buildGrid();
    void placeFrameControls();
    void setState(int k, ConversionGrid::ButtonState state);

    QLineEdit* txtAntwoord;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtKeuze;
    QLineEdit* txtAntwoord2;
    std::array<QPushButton*, ConversionGrid::kButtons> cmdKnop{};
    std::array<QLineEdit*, ConversionGrid::kButtons> txtA{};
    std::array<ConversionGrid::ButtonState, ConversionGrid::kButtons> states_{};
    int SelectedButton = 0;
    bool chosen_ = false; // a button is chosen and not yet checked
    Picture animal_;      // stays beneath the grid until the next "Starten" draws again
    QByteArray WhooshSound;
};

// The screen values of a conversion-grid screen, or null.
const GridScreen* gridScreen(const QString& name);
