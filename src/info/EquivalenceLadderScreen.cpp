/*
 * Builds the two equivalence ladder screens (volume and area) from one config table. Each screen
 * has a greyed row of seven units and a six-row table pairing units with units of a second system.
 * Below come four explanation texts and four bars whose captions show the quantities of the
 * current ladder line. The constructor builds these parts, then binds file fields 1 to 5 to the
 * lblMaat labels. On each unit change, showUnit recolours the bars from barsOfUnit(unitNumber()),
 * and hides bar 4 wherever its configured colour is invalid.
 */
#include "info/EquivalenceLadderScreen.h"

#include "info/HatchedBar.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xC0);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kDesignFill(0xFF, 0xFF, 0xC0);
// A default-constructed QColor is invalid. fieldShownAt reads an invalid fourth bar colour as "no
// bar 4". buildTable never draws the partner fills of rows whose partner name is empty.
const QColor kNone; // bar 4 hidden

// Takes a 0xRRGGBB literal. QColor::fromRgb ignores the alpha byte of a QRgb, so rgb(0xC0C0FF)
// gives an opaque colour.
QColor rgb(unsigned value) {
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// clang-format off
const std::array<EquivalenceLadderConfig, 2> kConfigs{{
    {.name = "frmSchaal2c", .caption = "  ZORVALI : INHOUDSMATEN  (K)", .file = "schaal2c.txt",
     .startLine = 2,
     .units = {"km³", "hm³", "dam³", "m³", "dm³", "cm³", "mm³"},
     .columnTop = 960, .columnGreyed = {true, true, false, false, false, true},
     .partners = {"", "", "kl", "l", "ml", ""},
     .partnerFills = {kNone, kNone, rgb(0xC0C0FF), rgb(0x00FFFF), rgb(0xFFFF80), kNone},
     .label16 = {4800, 1200, 2895, 495}, .lblMaat1 = {4800, 1560, 7335, 735},
     .arrowUp = {4200, 1560}, .arrowDown = {4200, 1920},
     .explanations = {{{QRect(4080, 2400, 7920, 840), kBlue,
        "De inhoud (het volume) kan in verschillende eenheden worden uitgedrukt."},
       {QRect(4080, 3240, 7920, 720), kMaroon,
        "Je kunt bijv. de inhoud van een zwembad uitdrukken in kubieke decimeters maar ook in "
        "liters."},
       {QRect(4080, 3960, 7920, 375), kBlue, "Sommige eenheden zijn gelijk aan andere :"},
       {QRect(4680, 4320, 7320, 375), kBlue, "(bijv. 1 dm³ = 1 l )"}}},
     .note = "de kl ( = TON ) wordt weinig gebruikt",
     .bars = {{{{rgb(0xC0FFC0), rgb(0xFFFF80), rgb(0xFFFF80), kNone}},
       {{rgb(0xFFC0C0), rgb(0x00FFFF), rgb(0xC0FFC0), rgb(0xFFFF80)}},
       {{rgb(0x00FFFF), rgb(0xC0C0FF), rgb(0xFFC0C0), rgb(0x00FFFF)}}}}},
    {.name = "frmSchaal4b", .caption = "  ZORVALI : OPPERVLAKTE  (L)", .file = "schaal4b.txt",
     .units = {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"},
     .columnTop = 1320, .columnGreyed = {false, false, false, true, true, true},
     .partners = {"ha", "a", "ca", "", "", ""},
     .partnerFills = {rgb(0x80FF80), rgb(0xFFC0FF), rgb(0x00FFFF), kNone, kNone, kNone},
     .label16 = {4560, 1080, 2895, 495}, .lblMaat1 = {4440, 1440, 7575, 735},
     .arrowUp = {3960, 1440}, .arrowDown = {3960, 1800},
     .explanations = {{{QRect(4080, 2400, 7920, 840), kBlue,
        "De tegenwoordige eenheid om de grootte van oppervlaktes weer te geven is de vierkante "
        "meter."},
       {QRect(4080, 3240, 7920, 375), kMaroon, "Vroeger waren er aparte vlaktematen : de are"},
       {QRect(4080, 3600, 7920, 735), kMaroon,
        "(1 a = 10 × 10 m), de centiare (1 ca = 1/100 a = 1 m² ) en de hectare "
        "(1 ha = 100 a = 10.000 m² )."},
       {QRect(3360, 4320, 8640, 495), kBlue,
        "Deze maten komen soms nog in het spraakgebruik voor."}}},
     .lastBarHatch = HatchedBar::Hatch::FallingRight, .colourCurrentUnit = true,
     .bars = {{{{rgb(0x00FFFF), rgb(0x00FFFF), rgb(0xFFC0C0), rgb(0xC0FFC0)}},
       {{rgb(0xFFC0FF), rgb(0xFFC0FF), rgb(0x00FFFF), rgb(0xFFC0C0)}},
       {{rgb(0x80FF80), rgb(0x80FF80), rgb(0xFFC0FF), rgb(0x00FFFF)}}}}},
}};
// clang-format on

QLabel* greyed(QLabel* label) {
    // The disabled palette's text colour is set before disabling, so the disabled label draws in
    // this grey rather than the style's own disabled colour. The label is returned so calls can
    // wrap unitBox directly.
    QPalette p = label->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, kGrey);
    label->setPalette(p);
    label->setEnabled(false);
    return label;
}

// A box of a unit with its name centred in it, as on the unit row.
QLabel* unitBox(QWidget* parent, const QString& shape, const QString& label, int left, int top,
                const QColor& fill, const QString& name) {
    // The 1335x735 box holds a 1095x495 label inset by 120 twips, leaving 120 on each side
    // (120+1095+120=1335). Only the label is returned, so greyed dims the name and not the fill.
    filledBox(parent, shape, {left, top, 1335, 735}, fill);
    return ladderLabel(parent, label, name, {left + 120, top + 120, 1095, 495}, 21.75, kNavy, true);
}
} // namespace

const std::array<EquivalenceLadderConfig, 2>& equivalenceLadderConfigs() {
    return kConfigs;
}

// Build order matters: lblMaat[0] is made here and lblMaat[1..4] in buildBars, and both must exist
// before the showsField and showsQuantity bindings at the end read them.
EquivalenceLadderScreen::EquivalenceLadderScreen(const EquivalenceLadderConfig& config)
    : LadderScreen(QString::fromLatin1(config.name), QString::fromUtf8(config.caption),
                   BackLook::ToExercise,
                   {QString::fromLatin1(config.file), 3, 6, config.startLine}),
      config_(config) {
    buildUnitRow();
    buildTable();
    ladderLabel(this, QStringLiteral("Label16"), QStringLiteral("(gebruik de pijltjes)"),
                config.label16, 15.75, kBlue);
    placeArrows(config.arrowUp.x(), config.arrowUp.y(), config.arrowDown.x(), config.arrowDown.y());
    lblMaat[0] =
        ladderLabel(this, QStringLiteral("lblMaat1"), QString(), config.lblMaat1, 27.75, kNavy);
    for (int i = 0; i < 4; ++i) {
        const auto& t = config.explanations[i];
        ladderLabel(this, QStringLiteral("lblUitleg%1").arg(i + 1), QString::fromUtf8(t.text),
                    t.place, 15.75, t.colour);
    }
    buildBars();
    // Field 1 goes to the big label under the arrows. In the loop, bar 1 takes field 2 and
    // lblMaat[1], up to bar 4, which takes field 5 and lblMaat[4]. Field 5 is the only field
    // fieldShownAt can hide.
    showsField(1, lblMaat[0], QStringLiteral("de eenheid met haar naam"));
    for (int bar = 1; bar <= 4; ++bar)
        showsQuantity(bar + 1, lblMaat[size_t(bar)],
                      QStringLiteral("het opschrift naast balk %1").arg(bar));
}

// Boxes stand at 360 + 1320*i twips: i=0 at 360, i=6 at 8280. Box i takes the colour of unit 7-i,
// so the largest unit gets colour 7. The optional colour is read without a fallback.
void EquivalenceLadderScreen::buildUnitRow() {
    for (int i = 0; i < 7; ++i) {
        greyed(unitBox(this, QStringLiteral("shpEenheid_%1").arg(i),
                       QStringLiteral("lblEenheid_%1").arg(i), 360 + 1320 * i, 240,
                       *LadderFile::unitColour(7 - i), QString::fromUtf8(config_.units[i])));
    }
    // The label stands right of the last box, which ends at 8280+1335=9615.
    ladderLabel(this, QStringLiteral("Label11"), QStringLiteral("eenheden"), {9840, 360, 2175, 495},
                21.75, kNavy);
}

// Row i stands 720 twips below the previous one and names units[i+1], skipping the largest unit,
// with the colour of unit 6-i. Example in frmSchaal2c: i=3 gives top 960+2160=3120 and "dm³",
// partnered with "l", as in its "1 dm³ = 1 l" text.
void EquivalenceLadderScreen::buildTable() {
    for (int i = 0; i < 6; ++i) {
        const int top = config_.columnTop + 720 * i;
        QLabel* name = unitBox(
            this, QStringLiteral("shpTabel_%1").arg(i), QStringLiteral("lblTabel_%1").arg(i), 360,
            top, *LadderFile::unitColour(6 - i), QString::fromUtf8(config_.units[i + 1]));
        if (config_.columnGreyed[i])
            greyed(name);
        // An empty partner name leaves the row without a partner box and without "=". The matching
        // partnerFills entry is then never used.
        if (config_.partners[i][0] == '\0')
            continue;
        unitBox(this, QStringLiteral("shpPartner_%1").arg(i),
                QStringLiteral("lblPartner_%1").arg(i), 2520, top, config_.partnerFills[i],
                QString::fromUtf8(config_.partners[i]));
        ladderLabel(this, QStringLiteral("lblIs_%1").arg(i), QStringLiteral("="),
                    {1800, top + 120, 615, 495}, 21.75, kNavy, true);
    }
}

// The first two bars are plain filled boxes and the last two are HatchedBar. Only shpMaat4 takes
// the config's hatch.
void EquivalenceLadderScreen::buildBars() {
    shpMaat1 = filledBox(this, QStringLiteral("shpMaat1"), {2520, 4920, 6840, 735}, kDesignFill);
    shpMaat2 = filledBox(this, QStringLiteral("shpMaat2"), {2520, 5880, 6855, 615}, kDesignFill);
    shpMaat3 = new HatchedBar(this, QStringLiteral("shpMaat3"));
    shpMaat3->setGeometry(Twips::rect(2520, 6720, 6855, 615));
    shpMaat4 = new HatchedBar(this, QStringLiteral("shpMaat4"), config_.lastBarHatch);
    shpMaat4->setGeometry(Twips::rect(2520, 7560, 6855, 615));

    // Each caption stands 120 twips below its bar's top (4920→5040, 5880→6000, and so on). The
    // first caption uses the larger font.
    const int captionTops[] = {5040, 6000, 6840, 7680};
    for (int i = 0; i < 4; ++i)
        lblMaat[i + 1] =
            ladderLabel(this, QStringLiteral("lblMaat%1").arg(i + 2), QString(),
                        {9480, captionTops[i], 3135, 495}, i == 0 ? 21.75 : 20.25, kNavy);
    ladderLabel(this, QStringLiteral("lblGelijk"), QStringLiteral("="), {9360, 5520, 615, 495},
                21.75, kRed, true);
    ladderLabel(this, QStringLiteral("lblGelijk1"), QStringLiteral("="), {9360, 6360, 615, 495},
                21.75, kRed, true);
    // Of the three "=" signs, only this one is kept, because it is shown and hidden with bar 4.
    lblGelijk2 = ladderLabel(this, QStringLiteral("lblGelijk2"), QStringLiteral("="),
                             {9360, 7200, 615, 495}, 21.75, kRed, true);
    // Only frmSchaal2c has a note. It is made hidden and shown only for unit 3 by
    // ShowNextUnitBoxes.
    if (config_.note) {
        lblGebruikt =
            ladderLabel(this, QStringLiteral("lblGebruikt"), QString::fromUtf8(config_.note),
                        {2640, 5880, 6615, 495}, 18, QColor(0x00, 0x40, 0x00), true);
        lblGebruikt->hide();
    }
}

// Units outside 1 to 3 have no bars and keep every field. Example: frmSchaal2c unit 1 has kNone as
// its fourth colour, so field 5 is hidden.
bool EquivalenceLadderScreen::fieldShownAt(int field, int unit) const {
    // Bar 4 and its caption go where the unit has no next smaller one of the second system.
    const EquivalenceBars* bars = barsOfUnit(unit);
    return field != 5 || !bars || bars->colours[3].isValid();
}

// For frmSchaal4b the first bar is coloured here, and ShowNextUnitBoxes then leaves shpMaat1
// alone. The bar is painted once either way.
void EquivalenceLadderScreen::showUnit() {
    if (config_.colourCurrentUnit)
        ColourCurrentUnit();
    ShowNextUnitBoxes();
}

// Units 1, 2 and 3 map to bars[0], bars[1] and bars[2]. For any other unit this returns null, and
// the callers then leave the bar colours as they were.
const EquivalenceBars* EquivalenceLadderScreen::barsOfUnit(int unit) const {
    return unit >= 1 && unit <= 3 ? &config_.bars[unit - 1] : nullptr;
}

void EquivalenceLadderScreen::ColourCurrentUnit() {
    if (const EquivalenceBars* bars = barsOfUnit(unitNumber()))
        shpMaat1->setFill(bars->colours[0]);
}

// Visibility is set before the null check, so a unit without bars still shows bar 4, because
// fieldShownAt returns true for it. The note is hidden first and shown again only at the end, for
// unit 3.
void EquivalenceLadderScreen::ShowNextUnitBoxes() {
    const bool lastBar = fieldShownAt(5, unitNumber());
    shpMaat4->setVisible(lastBar);
    lblMaat[4]->setVisible(lastBar);
    lblGelijk2->setVisible(lastBar);
    if (lblGebruikt)
        lblGebruikt->hide();
    const EquivalenceBars* bars = barsOfUnit(unitNumber());
    if (!bars)
        return;
    if (!config_.colourCurrentUnit)
        shpMaat1->setFill(bars->colours[0]);
    shpMaat2->setFill(bars->colours[1]);
    // The hatched bars take their colour as a background behind the hatch. The plain boxes use
    // setFill.
    shpMaat3->setBackground(bars->colours[2]);
    if (lastBar)
        shpMaat4->setBackground(bars->colours[3]);
    if (lblGebruikt && unitNumber() == 3)
        lblGebruikt->show();
}
