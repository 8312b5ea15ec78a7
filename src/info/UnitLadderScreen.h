#pragma once
#include "info/LadderScreen.h"

#include <QRect>
#include <array>
#include <vector>

class QPushButton;
class ShapeControl;

// What makes each of the five seven-step ladder screens (length, litres, mass, area and cubic
// units) its own; everything else they share.
struct UnitLadderConfig {
    const char* name = "";
    const char* caption = "";
    const char* file = "";
    std::array<const char*, 7> units{}; // the unit row, largest (unit 7) first
    const char* note = nullptr;         // the text of lblGebruikt, or nullptr: no such label
    std::vector<int> noteUnits{};       // the unit numbers at which the note shows
    bool leadsOn = false;               // the back button leads on to the next page
    const char* label10 = "";
    const char* label13 = "";
    const char* label18 = "";
    // The standard places, and those that differ on some screens, in twips.
    QRect label16{960, 1200, 2895, 495};
    QRect lblMaat1{4560, 1080, 5055, 735};
    QRect lblMaat2{10080, 2040, 1695, 495};
    QRect lblMaat3{10080, 3240, 1815, 495};
    double lblMaat3Points = 21.75;
    QRect lblGebruikt{480, 2040, 9375, 495};
};

// The five unit ladder screens: one unit of the topic's seven at a time, as a coloured bar with
// ten boxes of the next smaller unit beneath it.
const std::array<UnitLadderConfig, 5>& unitLadderConfigs();

class UnitLadderScreen : public LadderScreen {
    Q_OBJECT
  public:
    explicit UnitLadderScreen(const UnitLadderConfig& config);

    void cmdInfo_Click();

  protected:
    bool fieldShownAt(int field, int unit) const override;
    void showUnit() override;
    void ColourCurrentUnit();
    void ShowNextUnitBoxes();

  private:
    void buildUnitRow();
    void buildExplanations();

    const UnitLadderConfig& config_;
    QLabel* lblMaat1;
    QLabel* lblMaat2;
    QLabel* lblMaat3;
    QLabel* lblGelijk;
    QLabel* lblKleinst;
    QLabel* lblGebruikt = nullptr;
    ShapeControl* shpMaat1;
    std::array<ShapeControl*, 10> shpMaat2{};
    QPushButton* cmdInfo;
};
