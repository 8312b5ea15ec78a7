#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/ordering/OrderRules.h"

#include <array>

class ManualDrag;
class QLabel;
class QMouseEvent;

// One quantity-order screen's own values.
struct QuantityOrderScreen {
    const char* name = "";
    const char* picture = ""; // the child beside the board, in Beeld
    const char* bank1 = "";   // "gemakkelijk", in Data
    const char* bank2 = "";   // "moeilijk"
    int slotTop = 0;          // twips
    QRect decoration{};       // img1
    bool img1Behind = false;  // the child lies behind everything; else in front of the shapes
    bool shiftedLeft = false; // the tool bar 120 to the left, the verdict and count at 4320
};

// Seven green quantity blocks dragged into seven yellow slots, the largest into the leftmost
// slot; a drop copies the block into the slot. Judging colours every slot by whether it holds
// its own block and tells how many do.
class QuantityOrderExercise : public ExerciseForm {
    Q_OBJECT
  public:
    QuantityOrderExercise(const ExerciseEntry& entry, const FrameOptions& options,
                          const QuantityOrderScreen& screen);

    void cmdControle_Click() override;
    // The board.
    void PickUpBlock(int block, QPoint pressGlobal, Qt::MouseButton button = Qt::LeftButton);
    void DropBlockOnSlot(int slot); // 1 to 7
    void ClearBlocks();
    void ResetSlotColours();
    void MarkPlacedBlocks();
    void ShowPlacedCount();

    ManualDrag& drag() const { return *drag_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void buildBoard();
    void buildCount();
    void placeFrameControls();
    void stackPictures();
    void slotDropped(QWidget* target);

    const QuantityOrderScreen& screen_;
    std::array<ShapeControl*, OrderRules::kPlaces> shpBlokje{};
    std::array<QLabel*, OrderRules::kPlaces> lblBlokje{};
    std::array<QLineEdit*, OrderRules::kPlaces> txtBlokje{};
    // Slot k (1 to 7) is element k - 1.
    std::array<ShapeControl*, OrderRules::kPlaces> shpBlokjeB{};
    std::array<QLabel*, OrderRules::kPlaces> lblBlokjeB{};
    std::array<QLineEdit*, OrderRules::kPlaces> txtBlokjeB{};
    QLineEdit* txtKeuze;
    QLabel* lblDrag;
    QLineEdit* txtAntwoord;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLabel* lblAntwoord3;
    QLabel* Label1;
    QLabel* Label3;
    ManualDrag* drag_;
};

const QuantityOrderScreen* quantityOrderScreen(const QString& name);
