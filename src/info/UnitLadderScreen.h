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
    const char* name;
    const char* caption;
    const char* file;
    std::array<const char*, 7> units; // the unit row, largest (unit 7) first
    const char* note;                 // the text of lblGebruikt, or nullptr: no such label
    std::vector<int> noteUnits;       // the unit numbers at which the note shows
    bool leadsOn;                     // the back button leads on to the next page
    const char* label10;
    const char* label13;
    const char* label18;
    // Places that differ from screen to screen, in twips.
    QRect label16;
    QRect lblMaat1;
    QRect lblMaat2;
    QRect lblMaat3;
    double lblMaat3Points;
    QRect lblGebruikt;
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
    void showFields(const LadderFile::Line& line) override;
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
