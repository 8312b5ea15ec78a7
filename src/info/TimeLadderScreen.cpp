// Screen code: frmSchaal5
#include "info/TimeLadderScreen.h"

#include "info/HatchedBar.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
// The band row below shpMaat1: the hatched bar and all four divided bars start at this top with
// this height, and each dividing line runs 720 of the 735 twips down.
constexpr int kBandTop = 3120;
constexpr int kBandHeight = 735;
} // namespace

TimeLadderScreen::TimeLadderScreen()
    : LadderScreen(QStringLiteral("frmSchaal5"), QStringLiteral("  ZORVALI : TIJD"),
                   BackLook::NextPage, {QStringLiteral("schaal5.txt"), 7, 4, 3}) {
    buildUnitRow();
    shpMaat1 = filledBox(this, QStringLiteral("shpMaat1"), {360, 1920, 9480, 735},
                         QColor(0xFF, 0xFF, 0xC0));
    buildBand();
    placeArrows(3960, 1080, 3960, 1440);
    ladderLabel(this, QStringLiteral("Label16"), QStringLiteral("(gebruik de pijltjes)"),
                {960, 1200, 2895, 495}, 15.75, QColor(0x00, 0x00, 0xC0));
    lblMaat1 =
        ladderLabel(this, QStringLiteral("lblMaat1"), {}, {4560, 1080, 6975, 735}, 27.75, kNavy);
    // Wide enough for "1 maand".
    lblMaat2 =
        ladderLabel(this, QStringLiteral("lblMaat2"), {}, {9960, 2040, 2055, 495}, 21.75, kNavy);
    lblGelijk = ladderLabel(this, QStringLiteral("lblGelijk"), QStringLiteral("="),
                            {9840, 2640, 615, 495}, 21.75, kNavy, true);
    lblMaat3 =
        ladderLabel(this, QStringLiteral("lblMaat3"), {}, {9960, 3120, 1935, 855}, 20.25, kNavy);
    lblKleinst = ladderLabel(this, QStringLiteral("lblKleinst"), {}, {3240, kKleinstTop, 6615, 495},
                             kKleinstPoints, kNavy);
    // Hidden at first; ShowNextUnitBoxes shows it only for a unit whose band has a note, which
    // holds for year, hour and second.
    lblKleinst->hide();
    buildExplanations();
    // Field 1 shows as given; fields 2 and 3 are quantities, and field 3 shows only where
    // fieldShownAt allows it.
    showsField(1, lblMaat1, QStringLiteral("de eenheid met haar naam"));
    showsQuantity(2, lblMaat2, QStringLiteral("het opschrift naast de balk"));
    showsQuantity(3, lblMaat3, QStringLiteral("het opschrift naast de onderste balk"));
}

// Box i shows unit 7 - i, largest first. Example: i = 2 ("w") lies at left 360 + 2 × 1320 = 3000
// in the colour of unit 5, named Shape19 with Label12. Boxes are 1335 wide at steps of 1320, so
// neighbours overlap by 15 twips.
void TimeLadderScreen::buildUnitRow() {
    const char* const names[] = {"j", "m", "w", "d", "u", "min", "s"};
    const int shapes[] = {2, 12, 19, 16, 14, 15, 17};
    const int labels[] = {1, 2, 12, 5, 3, 4, 6};
    for (int i = 0; i < 7; ++i) {
        const int left = 360 + 1320 * i;
        filledBox(this, QStringLiteral("Shape%1").arg(shapes[i]), {left, 240, 1335, 735},
                  *LadderFile::unitColour(7 - i));
        ladderLabel(this, QStringLiteral("Label%1").arg(labels[i]), QString::fromLatin1(names[i]),
                    {left + 120, 360, 1095, 495}, 21.75, kNavy, true);
    }
    ladderLabel(this, QStringLiteral("Label11"), QStringLiteral("eenheden"), {9840, 360, 2175, 495},
                21.75, kNavy);
}

// Builds the hatched bar and the four divided bars, all hidden until showUnit picks one; bars[]
// holds four entries, one for each slot of dividedBars_, in the same order.
void TimeLadderScreen::buildBand() {
    using TimeLadder::Bar;
    const struct {
        Bar kind;
        const char* shape;
        int width;
        QRgb fill;
        const char* lines;
    } bars[] = {{Bar::Months, "shpMaat4", 8655, 0x80FF80, "Line2"},
                {Bar::Days, "shpMaat6", 9015, 0x00FFFF, "Line3"},
                {Bar::WeekDays, "shpMaat5", 9255, 0x00FFFF, "Line4"},
                {Bar::Hours, "shpMaat3", 9495, 0xFFC0C0, "Line1"}};
    // The hatched bar spans the full 9495 twips, as wide as the hours bar.
    shpMaat2 = new HatchedBar(this, QStringLiteral("shpMaat2"));
    shpMaat2->setGeometry(Twips::rect(360, kBandTop, 9495, kBandHeight));
    shpMaat2->hide();
    for (size_t b = 0; b < std::size(bars); ++b) {
        DividedBar& bar = dividedBars_[b];
        bar.kind = bars[b].kind;
        bar.shape =
            filledBox(this, QString::fromLatin1(bars[b].shape),
                      {360, kBandTop, bars[b].width, kBandHeight}, QColor::fromRgb(bars[b].fill));
        bar.shape->hide();
    }
    // The thin lines lie over the bars.
    for (size_t b = 0; b < std::size(bars); ++b) {
        DividedBar& bar = dividedBars_[b];
        int i = 0;
        // A bar kind with no positions gets no lines. Each line is named after its bar's design
        // name and its index, for example Line1_0 to Line1_22 for the hours bar.
        for (int x : TimeLadder::tickPositions(bar.kind)) {
            auto* tick = new LineControl(
                this, QStringLiteral("%1_%2").arg(QLatin1String(bars[b].lines)).arg(i++), x,
                kBandTop, x, kBandTop + 720, Qt::black, 1);
            tick->hide();
            bar.ticks.push_back(tick);
        }
    }
}

// Four explanation lines, all at left 360 and 11535 twips wide, stacked from top 4080 down.
void TimeLadderScreen::buildExplanations() {
    const struct {
        const char* name;
        int top;
        int height;
        QRgb colour;
        const char* text;
    } texts[] = {
        {"Label10", 4080, 735, 0x0000C0,
         "Bij tijdseenheden spreken we over de tijd. De tijd kan in verschillende eenheden "
         "worden uitgedrukt."},
        {"Label13", 4800, 735, 0x800000,
         "Je kunt bijvoorbeeld de tijd die je 's nachts slaapt uitdrukken in uren maar ook in "
         "minuten."},
        {"Label14", 5760, 855, 0x0000C0,
         "Het is belangrijk dat je de ene eenheid om kunt zetten in de andere want anders kun je "
         "geen berekeningen uitvoeren."},
        {"Label18", 6480, 735, 0x800000,
         "We maken stappen van X (X = 60, 24, 12, 100, ... ) bij de tijd : vermenigvuldig met X "
         "als je naar rechts gaat en deel door X als je naar links gaat."},
    };
    for (const auto& t : texts)
        ladderLabel(this, QString::fromLatin1(t.name), QString::fromUtf8(t.text),
                    {360, t.top, 11535, t.height}, 15.75, QColor::fromRgb(t.colour));
}

// Only field 3 depends on the unit. Example: unit 1, the second, has showsEquals false, so field 3
// is not shown; unit 0 gets the default band, whose showsEquals is true.
bool TimeLadderScreen::fieldShownAt(int field, int unit) const {
    return field != 3 || TimeLadder::band(unit).showsEquals;
}

// Colours shpMaat1 first, then sets up the band below it for the same unit.
void TimeLadderScreen::showUnit() {
    ColourCurrentUnit();
    ShowNextUnitBoxes();
}

// A unit number with no colour, such as 0, leaves shpMaat1 with the fill it had.
void TimeLadderScreen::ColourCurrentUnit() {
    if (const auto colour = LadderFile::unitColour(unitNumber()))
        shpMaat1->setFill(*colour);
}

// At most one divided bar shows, the one whose kind matches the band. Example: unit 4 shows the
// hours bar with its 23 lines, "=", lblMaat3 and the note "h (of u ) = uur"; units 3 and 2 hide
// all four divided bars and show the hatched one; unit 1 shows no bar and no "=".
void TimeLadderScreen::ShowNextUnitBoxes() {
    const TimeLadder::Band band = TimeLadder::band(unitNumber());
    lblMaat3->setVisible(band.showsEquals);
    lblGelijk->setVisible(band.showsEquals);
    lblKleinst->setText(band.note);
    lblKleinst->setVisible(!band.note.isEmpty());
    for (DividedBar& bar : dividedBars_) {
        const bool shown = bar.kind == band.bar;
        bar.shape->setVisible(shown);
        for (LineControl* tick : bar.ticks)
            tick->setVisible(shown);
    }
    shpMaat2->setVisible(band.bar == TimeLadder::Bar::Hatched);
    // The hatched bar takes its colour only while shown; when hidden it keeps the last one.
    if (band.bar == TimeLadder::Bar::Hatched)
        shpMaat2->setBackground(band.hatchBackground);
}
