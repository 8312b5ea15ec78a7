// Screen code: frmMassa2
#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class ImageControl;
class ManualDrag;
class QGroupBox;
class QLabel;
class QLineEdit;
class ShapeControl;

// Six blocks of different weights: the child weighs pairs on a two-pan balance, drags the blocks
// into six yellow boxes from heavy to light and clicks "Juist ?". The balance board (blocks,
// pans, boxes, answer row) and the verdict on it.
class BalanceOrderingExercise : public ExerciseForm {
    Q_OBJECT
  public:
    BalanceOrderingExercise(const ExerciseEntry& entry, const FrameOptions& options);

    // The six blocks, which every question ranks, and the balance as it tilts (level, right pan
    // down, left pan down), where the pans' blocks still rise and sink without it.
    static constexpr FixedFile kBlockPictures =
        FixedFiles::run(FixedFiles::everyQuestion(
                            "Beeld/blokje%1.gif",
                            "Zonder alle blokjes kun je ze niet van zwaar naar licht leggen."),
                        1, 6, 1);
    static constexpr FixedFile kBalancePictures = FixedFiles::run(
        FixedFiles::question("Beeld/weegschaal%1.gif",
                             "De blokjes die je weegt, gaan dan nog wel op en neer."),
        1, 3, 1);
    static constexpr FixedFile kHand = FixedFiles::decoration("Beeld/design/hand.png");

    // The board.
    void imgBlokje_MouseDown(int block);
    void imgBlokjeBox_DragDrop(int box); // 1 to 6
    void imgLinks_DragDrop();
    void imgRechts_DragDrop();
    void WeighOnBalance();
    void ClearBlockBoard();
    void ShuffleBlockPictures();
    void ShowCorrectOrder();
    int blockPictureShift() const { return BlockPictureShift; }

    // The verdict.
    void cmdControle_Click() override;
    void MarkWeightBoxes();

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void buildBoard();
    void buildBoxes();
    void buildAnswerRow();
    void buildResult();
    void buildDrag();
    void drag_DragDrop(QWidget* target);
    QStringList boxTexts() const;

    std::array<ImageControl*, 6> imgBlokje{};
    std::array<QLineEdit*, 6> txtBlokje{};
    std::array<ShapeControl*, 6> shpBlokjeB{};
    std::array<ImageControl*, 6> imgBlokjeBox{};
    std::array<QLineEdit*, 6> txtBlokjeB{};
    std::array<ImageControl*, 6> imgBlokjeJuist{};
    ImageControl* imgWeegschaal;
    ImageControl* imgBlokjeLinks;
    ImageControl* imgBlokjeRechts;
    ImageControl* imgLinks;
    ImageControl* imgRechts;
    ImageControl* imgDrag;
    ImageControl* curHand;
    ManualDrag* drag;
    QGroupBox* fraAntwoord;
    QLabel* lblAntwoord;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord3;
    QLineEdit* txtKeuze;
    QLineEdit* txtPositie;
    QLineEdit* txtLinks;
    QLineEdit* txtRechts;
    qint16 BlockPictureShift = 1;
};
