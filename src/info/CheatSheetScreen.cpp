// Screen code: frmSchaal0
#include "info/CheatSheetScreen.h"

#include "info/LadderFile.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/Controls.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLineEdit>
#include <vector>

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kFactorRed(0xC0, 0x00, 0x00);
const FontSpec kUnitFont{21.75, true};
const FontSpec kFactorFont{20.25, true};
const FontSpec kStepFont{18, true};

constexpr int kColumnLeft = 360; // column 1; each next column 1320 further
constexpr int kColumnStep = 1320;

// Columns 1 to 7 hold the units 7 (the largest of a ladder) to 1, each box in its unit's colour.
struct Row {
    int top;
    int firstColumn;
    std::vector<const char*> units;
    std::vector<int> unitNumbers; // empty: the unit number of each box's column
};

// clang-format off
const Row kRows[] = {
    {720,  1, {"kg", "hg", "dag", "g", "dg", "cg", "mg"}, {}},
    {1560, 1, {"kl", "hl", "dal", "l", "dl", "cl", "ml"}, {}},
    {2400, 1, {"km", "hm", "dam", "m", "dm", "cm", "mm"}, {}},
    {3480, 1, {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"}, {}},
    {4320, 2, {"ha", "a", "ca"}, {}},
    {5400, 1, {"km³", "hm³", "dam³", "m³", "dm³", "cm³", "mm³"}, {}},
    {6240, 4, {"kl", "l", "ml"}, {7, 4, 1}}, // as in the litre ladder
    {7320, 1, {"j", "m", "w", "d", "u", "min", "s"}, {}},
};

struct Text {
    const char* text;
    int left, top, width, height;
};

// The factor of one step along each ladder, in red.
const Text kFactors[] = {
    {"x of : 10", 9720, 840, 1935, 375},    {"x of : 10", 9720, 1680, 1935, 375},
    {"x of : 10", 9720, 2520, 1935, 375},   {"x of : 100", 9720, 3600, 1935, 375},
    {"x of : 100", 5760, 4440, 1935, 375},  {"x of : 1.000", 9720, 5520, 2175, 375},
    {"x of : 1.000", 8400, 6360, 2175, 375}, {"x of :", 9720, 7440, 1215, 375},
};

// The panel with the two buttons stands a little higher than on the other pages, so that the
// first time step fits between it and the time row.
constexpr int kPanelRaise = 1170;

// The steps of the time ladder, between its boxes; none between month and week. Their digits
// stand in the gap above the row, clear of the boxes and the panel above them.
const Text kTimeSteps[] = {
    {"12", 1440, 6960, 495, 375}, {"7", 4080, 6960, 495, 375},  {"24", 5400, 6960, 495, 375},
    {"60", 6720, 6960, 495, 375}, {"60", 8040, 6960, 495, 375},
};

// "=" before the rows that name the same quantities again.
const Text kEquals[] = {{"=", 960, 4440, 615, 495}, {"=", 3600, 6360, 615, 495}};
// clang-format on

} // namespace

CheatSheetScreen::CheatSheetScreen()
    : InfoForm(QStringLiteral("frmSchaal0"), QStringLiteral("  ZORVALI : HULPJE"),
               BackLook::ToExercise, kPanelRaise) {
    makeLabel(this, QStringLiteral("lblKop"),
              QStringLiteral("Maateenheden worden gebruikt bij het meten. "), {360, 120, 9735, 495},
              kUnitFont, {kNavy});
    buildLadders();
    txtAnimGif = makeHiddenValue(this, QStringLiteral("txtAnimGif"), QString());
    animation_ = new AnimatedGifPlayer(this, {9600, 4200, 1335, 1185});
}

void CheatSheetScreen::buildLadders() {
    int box = 0;
    for (const Row& row : kRows) {
        for (size_t i = 0; i < row.units.size(); ++i) {
            const int column = row.firstColumn + int(i);
            const int unit = row.unitNumbers.empty() ? 8 - column : row.unitNumbers[i];
            const int left = kColumnLeft + (column - 1) * kColumnStep;
            auto* shape = new ShapeControl(this, QStringLiteral("shpEenheid_%1").arg(box));
            shape->setGeometry(Twips::rect(left, row.top, 1335, 735));
            shape->setFill(LadderFile::unitColour(unit).value_or(Qt::white));
            shape->setBorder(Qt::black);
            makeLabel(this, QStringLiteral("lblEenheid_%1").arg(box),
                      QString::fromUtf8(row.units[i]), {left + 120, row.top + 120, 1095, 495},
                      kUnitFont, {kNavy}, Qt::AlignHCenter | Qt::AlignTop);
            ++box;
        }
    }
    int n = 0;
    for (const Text& t : kFactors)
        makeLabel(this, QStringLiteral("lblFactor_%1").arg(n++), QString::fromLatin1(t.text),
                  {t.left, t.top, t.width, t.height}, kFactorFont, {kFactorRed});
    n = 0;
    for (const Text& t : kTimeSteps)
        makeLabel(this, QStringLiteral("lblStap_%1").arg(n++), QString::fromLatin1(t.text),
                  {t.left, t.top, t.width, t.height}, kStepFont, {kFactorRed}, Qt::AlignHCenter);
    n = 0;
    for (const Text& t : kEquals)
        makeLabel(this, QStringLiteral("lblIs_%1").arg(n++), QString::fromLatin1(t.text),
                  {t.left, t.top, t.width, t.height}, kUnitFont, {kNavy}, Qt::AlignHCenter);
}

void CheatSheetScreen::Form_Load() {
    txtAnimGif->setText(Paths::underApp(QStringLiteral("Beeld2/lachen.gif")));
    animation_->start(txtAnimGif->text());
}

void registerCheatSheet() {
    screens().setFactory(QStringLiteral("frmSchaal0"), [] { return new CheatSheetScreen; });
}
