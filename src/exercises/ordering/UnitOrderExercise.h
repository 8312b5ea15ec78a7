#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/ordering/OrderRules.h"

#include <array>

class AnimatedGifPlayer;
class QLabel;

// One unit-order screen's own values.
struct UnitOrderScreen {
    const char* name = "";
    const char* picture = "";                               // the child beside the board, in Beeld
    const char* bank = "";                                  // in Data
    std::array<const char*, OrderRules::kPlaces> symbols{}; // largest first
    QRect decoration{};                                     // img1
    bool img1Behind = false; // the child lies behind everything; else in front of the block shapes
    bool plantsInFront = false;  // the plants lie in front of the animated picture
    const char* background = ""; // a design picture of its own, or "" for the common one
};

// Seven unit blocks in a row, put in order from the largest unit to the smallest by moving the
// selected block one place at a time with two arrows; after every answer the right order is
// shown on a ladder.
class UnitOrderExercise : public ExerciseForm {
    Q_OBJECT
  public:
    UnitOrderExercise(const ExerciseEntry& entry, const FrameOptions& options,
                      const UnitOrderScreen& screen);

    void Form_Load() override;
    void cmdControle_Click() override;
    // The board.
    void lblBlokje_Click(int place);
    void imgLinks_Click() { MoveSelectedBlock(OrderRules::Direction::Left); }
    void imgRechts_Click() { MoveSelectedBlock(OrderRules::Direction::Right); }
    void MarkSelectedBlock();
    void ColourUnitBlocks();

    int selectedBlock() const { return SelectedBlock; }
    AnimatedGifPlayer* animation() const { return animation_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildBoard();
    void buildSolution();
    void placeFrameControls();
    void stackPictures();
    void MoveSelectedBlock(OrderRules::Direction direction);
    void setBorders(int red);

    const UnitOrderScreen& screen_;
    std::array<ShapeControl*, OrderRules::kPlaces> shpBlokje{};
    std::array<QLabel*, OrderRules::kPlaces> lblBlokje{};
    std::array<QLineEdit*, OrderRules::kPlaces> txtBlokje{};
    QLineEdit* txtKleur;
    QLineEdit* txtAntwoord;
    QLineEdit* txtTemp;
    QLabel* lblTemp;
    QLabel* Label1;
    QLabel* Label3;
    ImageControl* imgLinks;
    ImageControl* imgRechts;
    ImageControl* img2;
    ImageControl* img3;
    QGroupBox* fraOplossing;
    AnimatedGifPlayer* animation_;
    qint16 SelectedBlock = 0;
    int pressedBlock_ = -1;
    bool judging_ = false; // "Juist ?" is judging, not the countdown
};

const UnitOrderScreen* unitOrderScreen(const QString& name);
