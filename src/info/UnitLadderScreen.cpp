/*
 * Builds one unit ladder screen from a UnitLadderConfig. The constructor lays out the seven-unit
 * row, the captions, a wide bar (shpMaat1) with ten boxes (shpMaat2) under it, and four
 * explanation lines. showUnit, which overrides LadderScreen, reads unitNumber(): 7 is the
 * leftmost, largest unit and 1 the smallest. It colours the bar in the current unit's colour and
 * the boxes in the next smaller unit's colour. At either end it shows a notice instead. The screen
 * keeps config_ by reference, so the config must outlive it.
 */
#include "info/UnitLadderScreen.h"

#include "screens/Navigation.h"
#include "ui/Controls.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xC0);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kDarkGreen(0x00, 0x40, 0x00);
const QColor kDesignFill(0xFF, 0xFF, 0xC0);

// Every one of the five screens shows this line; the other three explanation lines come from the
// config.
const QString kLabel14 = QStringLiteral("Het is belangrijk dat je de ene eenheid om kunt zetten "
                                        "in de andere want anders kun je geen berekeningen "
                                        "uitvoeren.");

// The unit row: the boxes and their labels, largest unit left.
constexpr std::array<const char*, 7> kRowShapes{"Shape2",  "Shape12", "Shape19", "Shape16",
                                                "Shape14", "Shape15", "Shape17"};
// Parallel to kRowShapes: index i names the box and label of unit 7 - i, so index 0 holds the
// largest unit.
constexpr std::array<const char*, 7> kRowLabels{"Label1", "Label2", "Label12", "Label5",
                                                "Label3", "Label4", "Label6"};

// clang-format off
const std::array<UnitLadderConfig, 5> kConfigs{{
    {.name = "frmSchaal1", .caption = "  ZORVALI : LENGTEMATEN", .file = "schaal1.txt",
     .units = {"km", "hm", "dam", "m", "dm", "cm", "mm"},
     .label10 =
     "Bij lengtematen spreken we over een lijn. De lengte van een lijn kan in verschillende "
     "eenheden worden uitgedrukt.",
     .label13 =
     "Je kunt bijvoorbeeld de lengte van een zwembad uitdrukken in meters maar ook in "
     "centimeters.",
     .label18 =
     "We maken stappen van 10 bij lengtematen : vermenigvuldig met 10 als je naar rechts gaat "
     "en deel door 10 als je naar links gaat."},
    {.name = "frmSchaal2", .caption = "  ZORVALI : INHOUDSMATEN  (L)", .file = "schaal2.txt",
     .units = {"kl", "hl", "dal", "l", "dl", "cl", "ml"},
     .note = "de kl (ook wel TON genoemd) wordt weinig gebruikt", .noteUnits = {7},
     .label10 =
     "Bij inhoudsmaten spreken we over een inhoud. De inhoud kan in verschillende eenheden "
     "worden uitgedrukt.",
     .label13 =
     "Je kunt bijvoorbeeld de inhoud van een zwembad uitdrukken in liters maar ook in "
     "centiliters.",
     .label18 =
     "We maken stappen van 10 bij inhoudsmaten : vermenigvuldig met 10 als je naar rechts gaat "
     "en deel door 10 als je naar links gaat.",
     .lblMaat3 = {10080, 3240, 1575, 495}},
    {.name = "frmSchaal3", .caption = "  ZORVALI : GEWICHTEN", .file = "schaal3.txt",
     .units = {"kg", "hg", "dag", "g", "dg", "cg", "mg"},
     .note = "de hg en dag worden weinig gebruikt", .noteUnits = {6, 5},
     .label10 =
     "Bij massa spreken we over gewichten. Het gewicht (de massa) van een voorwerp kan in "
     "verschillende eenheden worden uitgedrukt.",
     .label13 =
     "Je kunt bijvoorbeeld het gewicht (de massa) van een bloemkool uitdrukken in kilogrammen "
     "maar ook in centigrammen.",
     .label18 =
     "We maken stappen van 10 bij gewichten : vermenigvuldig met 10 als je naar rechts gaat en "
     "deel door 10 als je naar links gaat.",
     .lblMaat3 = {10080, 3240, 1575, 495}, .lblGebruikt = {600, 2040, 9255, 495}},
    {.name = "frmSchaal4", .caption = "  ZORVALI : OPPERVLAKTE  (O)", .file = "schaal4.txt",
     .units = {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"},
     .note = "de hm² en dam² worden weinig gebruikt", .noteUnits = {6, 5},
     .label10 =
     "Bij vlaktematen spreken we over een oppervlakte ( de lengte x de breedte ). De "
     "oppervlakte kan in verschillende eenheden worden uitgedrukt.",
     .label13 =
     "Je kunt bijvoorbeeld de oppervlakte van de speelplaats uitdrukken in vierkante meters "
     "maar ook in vierkante centimeters.",
     .label18 =
     "We maken stappen van 100 bij vlaktematen : vermenigvuldig met 100 als je naar rechts "
     "gaat en deel door 100 als je naar links gaat.",
     .label16 = {600, 1200, 2895, 495}, .lblMaat1 = {4440, 1080, 7455, 735},
     .lblMaat3Points = 20.25},
    {.name = "frmSchaal2b", .caption = "  ZORVALI : INHOUDSMATEN  (K)", .file = "schaal2b.txt",
     .units = {"km³", "hm³", "dam³", "m³", "dm³", "cm³", "mm³"},
     .note = "de maten groter dan de m³ worden weinig gebruikt", .noteUnits = {7, 6, 5},
     .leadsOn = true,
     .label10 =
     "Bij inhoudsmaten spreken we over een inhoud ( lengte x breedte x hoogte ). De inhoud "
     "kan in verschillende eenheden worden uitgedrukt.",
     .label13 =
     "Je kunt bijv. de inhoud van een zwembad uitdrukken in kubieke meters maar ook in "
     "kubieke centimeters. Deze inhoud noemen we volume.",
     .label18 =
     "We maken stappen van 1.000 bij inhoudsmaten : vermenigvuldig met 1.000 als je naar "
     "rechts gaat en deel door 1.000 als je naar links gaat.",
     .lblMaat1 = {4560, 1080, 7335, 735}, .lblMaat2 = {10080, 2040, 1770, 510},
     .lblMaat3 = {10080, 3120, 1845, 975}, .lblMaat3Points = 20.25},
}};
// clang-format on

} // namespace

// Hands out the static array itself, so a config taken from it stays valid as long as a
// UnitLadderScreen holds it by reference.
const std::array<UnitLadderConfig, 5>& unitLadderConfigs() {
    return kConfigs;
}

// The back button leads on only where leadsOn is set, which of the five configs only frmSchaal2b
// does; every other screen's back button goes to the exercise.
UnitLadderScreen::UnitLadderScreen(const UnitLadderConfig& config)
    : LadderScreen(QString::fromLatin1(config.name), QString::fromUtf8(config.caption),
                   config.leadsOn ? BackLook::NextPage : BackLook::ToExercise,
                   {QString::fromLatin1(config.file), 7, 4, 4}),
      config_(config) {
    buildUnitRow();
    ladderLabel(this, QStringLiteral("Label16"), QStringLiteral("(gebruik de pijltjes)"),
                config.label16, 15.75, kBlue);
    placeArrows(3960, 1080, 3960, 1440);
    lblMaat1 = ladderLabel(this, QStringLiteral("lblMaat1"), QStringLiteral("dam = decameter"),
                           config.lblMaat1, 27.75, kNavy);
    shpMaat1 = filledBox(this, QStringLiteral("shpMaat1"), {360, 1920, 9600, 735}, kDesignFill);
    // Only a config with a note gets lblGebruikt; on frmSchaal1 it stays nullptr, so every later
    // use checks it first. It starts hidden and ShowNextUnitBoxes shows it per unit.
    if (config.note) {
        lblGebruikt =
            ladderLabel(this, QStringLiteral("lblGebruikt"), QString::fromUtf8(config.note),
                        config.lblGebruikt, 18, kDarkGreen, true);
        lblGebruikt->hide();
    }
    lblMaat2 = ladderLabel(this, QStringLiteral("lblMaat2"), QStringLiteral("1 dam"),
                           config.lblMaat2, 21.75, kNavy);
    // It starts empty and hidden; ShowNextUnitBoxes writes the largest or smallest notice into it
    // at units 7 and 1.
    lblKleinst = ladderLabel(this, QStringLiteral("lblKleinst"), QString(),
                             {3240, kKleinstTop, 4815, 495}, kKleinstPoints, kNavy);
    lblKleinst->hide();
    lblGelijk = ladderLabel(this, QStringLiteral("lblGelijk"), QStringLiteral("="),
                            {9960, 2640, 615, 495}, 21.75, kNavy, true);
    // The boxes are 975 wide at a 960 step, so neighbours overlap by 15. Box 0 starts at 360 and
    // box 9 ends at 360 + 8640 + 975 = 9975, matching the bar above, which runs from 360 to 9960.
    for (int i = 0; i < 10; ++i)
        shpMaat2[i] = filledBox(this, QStringLiteral("shpMaat2_%1").arg(i),
                                {360 + 960 * i, 3120, 975, 735}, kDesignFill);
    lblMaat3 = ladderLabel(this, QStringLiteral("lblMaat3"), QStringLiteral("10 m"),
                           config.lblMaat3, config.lblMaat3Points, kNavy);
    buildExplanations();
    // The numbers 1 to 3 are the field numbers fieldShownAt is asked about. Field 3 is the label
    // beside the boxes.
    showsField(1, lblMaat1, QStringLiteral("de eenheid met haar naam"));
    showsQuantity(2, lblMaat2, QStringLiteral("het opschrift naast de balk"));
    showsQuantity(3, lblMaat3, QStringLiteral("het opschrift naast de vakjes"));
    cmdInfo = makeButton(this, QStringLiteral("cmdInfo"), QStringLiteral("iets meer informatie ?"),
                         {3600, 7320, 4095, 855}, {18, true}, QColor(0xFF, 0xFF, 0x00));
    connect(cmdInfo, &QPushButton::clicked, this, &UnitLadderScreen::cmdInfo_Click);
}

// Box i starts at 360 + 1320 * i and is 1335 wide, overlapping the next by 15. It takes
// unitColour(7 - i): i = 0 gives unit 7 and i = 6 gives unit 1, so the colour is dereferenced for
// each of units 1 to 7. Each label sits 120 twips inside its box.
void UnitLadderScreen::buildUnitRow() {
    for (int i = 0; i < 7; ++i) {
        const int left = 360 + 1320 * i;
        filledBox(this, QString::fromLatin1(kRowShapes[i]), {left, 240, 1335, 735},
                  *LadderFile::unitColour(7 - i));
        ladderLabel(this, QString::fromLatin1(kRowLabels[i]), QString::fromUtf8(config_.units[i]),
                    {left + 120, 360, 1095, 495}, 21.75, kNavy, true);
    }
    ladderLabel(this, QStringLiteral("Label11"), QStringLiteral("eenheden"), {9840, 360, 2175, 495},
                21.75, kNavy);
}

// The four lines share x 360, width 11535 and size 15.75, and alternate blue and maroon from top
// to bottom; only top and height differ.
void UnitLadderScreen::buildExplanations() {
    const struct {
        const char* name;
        QString text;
        int top;
        int height;
        QColor colour;
    } texts[] = {
        {"Label10", QString::fromUtf8(config_.label10), 4080, 735, kBlue},
        {"Label13", QString::fromUtf8(config_.label13), 4800, 735, kMaroon},
        {"Label14", kLabel14, 5760, 855, kBlue},
        {"Label18", QString::fromUtf8(config_.label18), 6480, 735, kMaroon},
    };
    for (const auto& t : texts)
        ladderLabel(this, QString::fromLatin1(t.name), t.text, {360, t.top, 11535, t.height}, 15.75,
                    t.colour);
}

void UnitLadderScreen::cmdInfo_Click() {
    Navigation::openExplanationPages(this);
}

// Only field 3 at unit 1 is hidden: the smallest unit has no smaller unit for the boxes. For
// example, (3, 1) gives false, while (3, 2) and (1, 1) give true.
bool UnitLadderScreen::fieldShownAt(int field, int unit) const {
    return field != 3 || unit != 1; // the smallest unit has no smaller one beside boxes
}

// Colours the bar first, then sets the boxes and notices for the same unitNumber().
void UnitLadderScreen::showUnit() {
    ColourCurrentUnit();
    ShowNextUnitBoxes();
}

// If unitColour has no colour for the unit, the bar keeps its previous fill.
void UnitLadderScreen::ColourCurrentUnit() {
    if (auto colour = LadderFile::unitColour(unitNumber()))
        shpMaat1->setFill(*colour);
}

// Every call first makes all ten boxes visible and hides both notices, then applies the current
// unit's case. This means that going from unit 1 to 2 brings the boxes back and clears the
// smallest notice.
void UnitLadderScreen::ShowNextUnitBoxes() {
    const int n = unitNumber();
    for (ShapeControl* box : shpMaat2)
        box->show();
    // The "=" and the label beside the boxes follow field 3 together, so both vanish only at unit
    // 1.
    lblMaat3->setVisible(fieldShownAt(3, n));
    lblGelijk->setVisible(fieldShownAt(3, n));
    lblKleinst->hide();
    if (lblGebruikt)
        lblGebruikt->hide();
    // At unit 7 the boxes stay visible as well, since the n >= 2 branch below still colours them
    // in unit 6's colour.
    if (n == 7) {
        lblKleinst->setText(QStringLiteral("is de grootste eenheid"));
        lblKleinst->show();
    }
    // The boxes take the colour of the next smaller unit. For example, at n = 4 ("m" on
    // frmSchaal1) they get unit 3's colour, the colour of "dm" in the row. A unit number below 1
    // changes neither boxes nor notices.
    if (n >= 2) {
        for (ShapeControl* box : shpMaat2)
            box->setFill(*LadderFile::unitColour(n - 1));
    } else if (n == 1) {
        for (ShapeControl* box : shpMaat2)
            box->hide();
        lblKleinst->setText(QStringLiteral("is de kleinste eenheid"));
        lblKleinst->show();
    }
    // The note shows only at the units listed in noteUnits. For example, frmSchaal3 lists {6, 5},
    // so it shows at hg and dag, the second and third boxes of the row.
    const auto& notes = config_.noteUnits;
    if (lblGebruikt && std::find(notes.begin(), notes.end(), n) != notes.end())
        lblGebruikt->show();
}
