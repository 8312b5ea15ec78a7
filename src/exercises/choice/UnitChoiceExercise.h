#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class QLabel;
class QLineEdit;
class ShapeControl;

// One unit-choice screen's own values: its bank, pictures and the places (twips) where it
// differs from the others.
struct UnitChoiceScreen {
    const char* name = "";
    const char* bank = "";
    const char* picture = ""; // img1, the child beside the exercise
    const char* bar = "";     // imgOplossing, the measuring bar shown with the answer
    QRect childPlace{};       // img1
    int questionWidth = 0;    // lblVraag
    std::array<int, 4> shapeLefts{360, 1800, 3240, 4680};
    int shapeWidth = 1335;
    std::array<int, 4> boxLefts{360, 1800, 3240, 4680};
    int boxWidth = 1335;
    int boxTop = 2520;       // shapes and labels alike
    int countdownTop = 3600; // "Je hebt nog" and "seconden over"; the number 120 higher
    int actionTop = 4200;    // the action buttons
    int headingTop = 5040;   // lblAntwoord2
    QRect answer{};          // lblAntwoord
    int barTop = 6480;       // imgOplossing
    int markTop = 6360;      // imgControle
    int scoreTop = 6240;     // lbl1; the score figures 360 lower
};

// The text colours of the four boxes.
namespace UnitChoiceColours {
const QColor kNotChosen(0xFF, 0xFF, 0x00);
const QColor kChosen(0x80, 0xFF, 0xFF);
const QColor kRight(0x00, 0xFF, 0x00);
const QColor kWrong(0xFF, 0x80, 0x80);
} // namespace UnitChoiceColours

// The unit-choice exercise: a sentence with its unit left out, four blue boxes with a unit each,
// and the completed sentence with the measuring bar after every verdict and every time-out.
class UnitChoiceExercise : public ExerciseForm {
    Q_OBJECT
  public:
    UnitChoiceExercise(const ExerciseEntry& entry, const FrameOptions& options,
                       const UnitChoiceScreen& screen);

    void lblKnop_Click(int index);
    void cmdControle_Click() override;
    void ClearChoices();
    QColor boxColour(int index) const;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildBoxes();
    void buildAnswer();
    void placeFrameControls();
    void setBoxColour(int index, const QColor& colour);
    void forgetChoice();

    const UnitChoiceScreen& screen_;
    QLabel* lblVraag2;
    QLabel* lblVraag;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    ImageControl* imgOplossing;
    std::array<ShapeControl*, 4> Shape{};
    std::array<QLabel*, 4> lblKnop{};
    QLineEdit* txtAntwoord;
    QLineEdit* txtWoordA1;
    QLineEdit* txtWoordA2;
    QLineEdit* txtOplossing;
    int ChosenBox = 0;
    bool boxChosen_ = false; // a box was clicked since the question came
};

// The screen values of a unit-choice screen, or null.
const UnitChoiceScreen* unitChoiceScreen(const QString& name);
