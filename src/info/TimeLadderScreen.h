// Screen code: frmSchaal5
#pragma once
#include "info/LadderScreen.h"
#include "info/TimeLadder.h"

#include <array>
#include <vector>

class HatchedBar;
class LineControl;
class ShapeControl;

// The time ladder: year, month, week, day, hour, minute and second, one unit at a time, with
// the next smaller unit drawn as a divided or hatched bar. Its next button leads on to the
// page of time units.
class TimeLadderScreen : public LadderScreen {
    Q_OBJECT
  public:
    TimeLadderScreen();

  protected:
    bool fieldShownAt(int field, int unit) const override;
    void showUnit() override;
    void ColourCurrentUnit();
    void ShowNextUnitBoxes();

  private:
    // A divided bar of the band with its thin lines.
    struct DividedBar {
        TimeLadder::Bar kind;
        ShapeControl* shape;
        std::vector<LineControl*> ticks;
    };
    void buildUnitRow();
    void buildBand();
    void buildExplanations();

    QLabel* lblMaat1;
    QLabel* lblMaat2;
    QLabel* lblMaat3;
    QLabel* lblGelijk;
    QLabel* lblKleinst;
    ShapeControl* shpMaat1;
    HatchedBar* shpMaat2;
    std::array<DividedBar, 4> dividedBars_{};
};
