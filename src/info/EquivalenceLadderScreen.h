#pragma once
#include "info/HatchedBar.h"
#include "info/LadderScreen.h"

#include <QRect>
#include <array>

class ShapeControl;

// The colours of the four bars for one unit number (bar 4 invalid: hidden).
struct EquivalenceBars {
    std::array<QColor, 4> colours;
};

// What makes each of the two equivalence ladders (cubic units = litre units, area units = land
// units) its own.
struct EquivalenceLadderConfig {
    const char* name = "";
    const char* caption = "";
    const char* file = "";
    int startLine = 1;
    std::array<const char*, 7> units{};    // the unit row, largest first
    int columnTop = 0;                     // the top of the table's first box (second unit)
    std::array<bool, 6> columnGreyed{};    // the table's names drawn greyed, largest first
    std::array<const char*, 6> partners{}; // the partner beside each unit of the table, or ""
    std::array<QColor, 6> partnerFills{};  //   and its fill
    QRect label16{};                       // "(gebruik de pijltjes)"
    QRect lblMaat1{};
    QPoint arrowUp{};
    QPoint arrowDown{};
    struct Text {
        QRect place{};
        QColor colour{};
        const char* text = "";
    };
    std::array<Text, 4> explanations{};
    HatchedBar::Hatch lastBarHatch = HatchedBar::Hatch::Upright; // the lines of bar 4
    bool colourCurrentUnit = false;        // bar 1 coloured by ColourCurrentUnit (land units)
    const char* note = nullptr;            // lblGebruikt at unit 3, or nullptr
    std::array<EquivalenceBars, 3> bars{}; // by unit number 1 to 3
};

const std::array<EquivalenceLadderConfig, 2>& equivalenceLadderConfigs();

// frmSchaal2c and frmSchaal4b: a ladder of three units of one system, each equal to a unit of
// another, shown as four stacked bars beside a fixed table of both systems.
class EquivalenceLadderScreen : public LadderScreen {
    Q_OBJECT
  public:
    explicit EquivalenceLadderScreen(const EquivalenceLadderConfig& config);

  protected:
    bool fieldShownAt(int field, int unit) const override;
    void showUnit() override;
    void ColourCurrentUnit();
    void ShowNextUnitBoxes();

  private:
    void buildUnitRow();
    void buildTable();
    void buildBars();
    // The bars of a unit number, or nothing for a number that is no unit of the ladder.
    const EquivalenceBars* barsOfUnit(int unit) const;

    const EquivalenceLadderConfig& config_;
    std::array<QLabel*, 5> lblMaat{}; // lblMaat1 to lblMaat5
    QLabel* lblGelijk2;
    QLabel* lblGebruikt = nullptr;
    ShapeControl* shpMaat1;
    ShapeControl* shpMaat2;
    HatchedBar* shpMaat3;
    HatchedBar* shpMaat4;
};
