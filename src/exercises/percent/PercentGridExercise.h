// Screen code: frmProcent2
#pragma once
#include "exercises/percent/PercentFieldExercise.h"

#include <array>

class ImageControl;
class ShapeControl;

// The second percent screen: a field of 20 cells (25 at level 2), of which the line's count is
// painted green, and four percentages on round buttons.
class PercentGridExercise : public PercentFieldExercise {
    Q_OBJECT
  public:
    PercentGridExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void ShowGridCells();
    void ColourCells();
    ShapeControl* cell(int i) const { return shpVakje[i]; }
    bool cellGreen(int i) const { return green_[i]; }

  protected:
    void kindReset() override;
    void kindStart() override { ShowGridCells(); }
    void showField() override { ColourCells(); }

  private:
    void paintCell(int i, bool green);

    std::array<ShapeControl*, 25> shpVakje{};
    std::array<bool, 25> green_{};
    std::array<ImageControl*, 4> imgKeuze{};
    QLabel* lblKeuze6;
    QLabel* lblAntwoord3;
    int LastGreenCell = -1; // -1: no cell is green
};
