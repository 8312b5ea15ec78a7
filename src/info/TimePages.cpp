// The two time pages: the time units with their extra texts under the pointer, and the parts
// of a clock.
#include "info/ExplanationPages.h"

#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>

namespace {
// The same caption text as the time ladder screen.
const QString kCaption = QStringLiteral("  ZORVALI : TIJD");
const QColor kNavy(0x00, 0x00, 0x80);

// The unit row, largest unit first, in the colours of units 7 down to 1.
struct TimeUnit {
    // The label's object name, the letters it shows, and the fill of the box beneath it as
    // 0xRRGGBB.
    const char* label;
    const char* text;
    QRgb colour;
};
constexpr TimeUnit kUnits[] = {
    {"lblJaar", "j", 0xC0C0FF},    {"lblMaand", "m", 0x80FF80}, {"lblWeek", "w", 0xFFC0FF},
    {"lblDag", "d", 0x00FFFF},     {"lblUur", "u", 0xFFC0C0},   {"lblMinuut", "min", 0xC0FFC0},
    {"lblSeconde", "s", 0xFFFF80},
};
// The same lefts as the time ladder's unit row, 360 + 1320 × i; the constructor indexes kUnits and
// unitLabels by the index into this array.
constexpr int kUnitLefts[] = {360, 1680, 3000, 4320, 5640, 6960, 8280};

// clang-format off
const PageText kUnitPageTexts[] = {
    {{9840, 360, 2175, 495}, 0x000080, 21.75, "eenheden"},
    {{1200, 1080, 8055, 495}, 0x0000C0, 15.75, "beweeg met de muis over de vakjes met eenheden"},
    {{360, 4800, 11535, 495}, 0x0000C0, 15.75, "Er zijn nog een aantal andere eenheden van tijd :", false, true},
    {{960, 5280, 10695, 495}, 0x800000, 15.75, " - een eeuw - een millennium - een decennium (meervoud = decennia)"},
    {{960, 5760, 7095, 495}, 0x800000, 15.75, " - een semester - een trimester of kwartaal"},
    {{960, 6240, 7215, 495}, 0x800000, 15.75, " - een week - een etmaal"},
    {{960, 6720, 7095, 495}, 0x800000, 15.75, " - een halfuur - een kwartier - een milliseconde"},
};

// The clock page: the three names at left from which the arrows start, the explanations beside the
// clock, and the lines inside the four frames.
const PageText kClockPageTexts[] = {
    {{480, 120, 5295, 615}, 0x800000, 24, "De delen van de klok."},
    {{480, 1920, 2535, 375}, 0xC00000, 15.75, "De minuutwijzer", true},
    {{480, 2400, 2295, 375}, 0xC00000, 15.75, "De wijzerplaat", true},
    {{480, 2880, 2055, 375}, 0xC00000, 15.75, "De uurwijzer", true},
    {{7560, 960, 2535, 375}, 0xC00000, 15.75, "De minuutwijzer"},
    {{10080, 960, 1455, 375}, 0x004000, 15.75, "(GROTE)"},
    {{7800, 1440, 3615, 375}, 0x0000C0, 15.75, "duidt de MINUTEN aan."},
    {{7560, 1920, 2055, 375}, 0xC00000, 15.75, "De uurwijzer"},
    {{9600, 1920, 1575, 375}, 0x004000, 15.75, "(KLEINE)"},
    {{7800, 2400, 3135, 375}, 0x0000C0, 15.75, "duidt de UREN aan."},
    {{7560, 2880, 2295, 375}, 0xC00000, 15.75, "De wijzerplaat"},
    {{7920, 3360, 2895, 855}, 0x0000C0, 15.75, "kan ANALOOG of        DIGITAAL zijn."},
    // The lines in the two frames below stand 45 twips lower than designed, clear of the top border.
    {{4200, 4605, 3015, 375}, 0x004000, 18, "1 etmaal = 24 uur"},
    {{4200, 5085, 2775, 495}, 0x004000, 18, "1 dag = 12 uur"},
    {{4200, 5565, 3015, 375}, 0x004000, 18, "1 nacht = 12 uur"},
    {{3240, 6285, 3375, 375}, 0x004000, 18, "1 uur = 60 minuten"},
    {{3240, 6765, 4215, 375}, 0x004000, 18, "1 halfuur = 30 minuten"},
    {{3240, 7245, 4215, 375}, 0x004000, 18, "1 kwartier = 15 minuten"},
    {{9000, 4800, 1455, 375}, 0xC00000, 15.75, "analoog"},
    {{9000, 5160, 2175, 495}, 0x0000C0, 15.75, "is met wijzers"},
    {{9000, 6480, 1335, 375}, 0xC00000, 15.75, "digitaal"},
    {{9000, 6840, 2055, 495}, 0x0000C0, 15.75, "is met cijfers"},
};
// clang-format on

const std::array<HoverLines, 7> kHoverLines = {{
    {"1 decennium = 10 jaar", "1 eeuw = 100 jaar = 10 decennia",
     "1 millennium = 1.000 jaar = 10 eeuwen", "de officiële afkorting voor jaar = y"},
    {"1 semester = 6 maanden", "1 trimester = 3 maanden", "1 kwartaal = 3 maanden", ""},
    {"1 week = 7 dagen", "", "", ""},
    {"1 etmaal = 1 dag", "1 etmaal = 24 uur", "", ""},
    {"1 uur = 2 halfuren", "1 uur = 4 kwartieren", "de officiële afkorting voor uur = h", ""},
    {"1 halfuur = 30 minuten", "1 kwartier = 15 minuten", "", ""},
    {"1 seconde = de standaardeenheid", "1 milliseconde = 1 duizendste seconde", "", ""},
}};

// An empty line for a hover text, 24 points, centred horizontally and aligned to the top;
// showLines fills it.
QLabel* hoverLine(QWidget* page, const QString& name, const QRect& twips) {
    return makeLabel(page, name, QString(), twips, {24, true}, {kNavy},
                     Qt::AlignHCenter | Qt::AlignTop);
}
} // namespace

// The page's own table: row 0 for the year to row 6 for the second, in the order of kUnits.
const std::array<HoverLines, 7>& timeUnitHoverLines() {
    return kHoverLines;
}

// Default back look. imgTijd is the clock picture that gives way to the hover lines.
frmSchaal5b::frmSchaal5b() : ExplanationPage(QStringLiteral("frmSchaal5b"), kCaption) {
    imgTijd = addPicture(QStringLiteral("imgTijd"), {3480, 1440, 3135, 3375},
                         QStringLiteral("klok1.gif"));
    imgTijd2 = addPicture(QStringLiteral("imgTijd2"), {8160, 5640, 2415, 2415},
                          QStringLiteral("klok2.gif"));
    // For each unit, a coloured box and its label. The page filters the label's events, and mouse
    // tracking on the label lets moves arrive with no button held.
    for (size_t i = 0; i < std::size(kUnitLefts); ++i) {
        const TimeUnit& unit = kUnits[i];
        addBox(QStringLiteral("Shape_%1").arg(i), {kUnitLefts[i], 240, 1335, 735},
               QColor::fromRgb(unit.colour));
        // The label leaves the box's top rim free: there the pointer is on the bare page.
        QLabel* label = makeLabel(this, QString::fromLatin1(unit.label),
                                  QString::fromLatin1(unit.text), {kUnitLefts[i], 360, 1335, 615},
                                  {21.75, true}, {kNavy}, Qt::AlignHCenter | Qt::AlignTop);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        // unitLabels keeps each label at its unit's index, which eventFilter maps back to a row of
        // kHoverLines.
        unitLabels[i] = label;
    }
    addTexts(kUnitPageTexts);
    lblMaat1 = hoverLine(this, QStringLiteral("lblMaat1"), {360, 1560, 9255, 735});
    lblMaat1b = hoverLine(this, QStringLiteral("lblMaat1b"), {360, 2280, 9255, 735});
    lblMaat1c = hoverLine(this, QStringLiteral("lblMaat1c"), {480, 3000, 9135, 555});
    lblMaat1d = hoverLine(this, QStringLiteral("lblMaat1d"), {360, 3720, 9255, 735});
    // Tracking on the page itself lets mouseMoveEvent run for moves over the page with no button
    // held, which clears the lines.
    setMouseTracking(true);
}

// Every opening starts with all four lines empty.
void frmSchaal5b::Form_Load() {
    ExplanationPage::Form_Load();
    showLines({"", "", "", ""});
}

// An index outside 0 to 6 is ignored. The clock picture is hidden because the hover lines lie over
// its area.
void frmSchaal5b::lblEenheid_MouseMove(int unit) {
    if (unit < 0 || unit >= int(kHoverLines.size()))
        return;
    imgTijd->hide();
    showLines(kHoverLines[size_t(unit)]);
}

// The pointer is back on the page: the clock returns and all four lines are emptied.
void frmSchaal5b::Form_MouseMove() {
    imgTijd->show();
    showLines({"", "", "", ""});
}

// Each of the four entries goes to one line, and an empty entry empties its line, so a unit with
// fewer texts leaves nothing of the unit shown before.
void frmSchaal5b::showLines(const HoverLines& lines) {
    lblMaat1->setText(QString::fromUtf8(lines[0]));
    lblMaat1b->setText(QString::fromUtf8(lines[1]));
    lblMaat1c->setText(QString::fromUtf8(lines[2]));
    lblMaat1d->setText(QString::fromUtf8(lines[3]));
}

// The page's own move runs first; the event then goes on to the base page.
void frmSchaal5b::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    ExplanationPage::mouseMoveEvent(event);
}

// A move over a watched label becomes that unit's index; every event is then handed on to the base
// filter, whose answer this returns.
bool frmSchaal5b::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        for (size_t i = 0; i < unitLabels.size(); ++i)
            if (watched == unitLabels[i])
                lblEenheid_MouseMove(int(i));
    return ExplanationPage::eventFilter(watched, event);
}

// The clock page, with the default back look.
frmSchaal5c::frmSchaal5c() : ExplanationPage(QStringLiteral("frmSchaal5c"), kCaption) {
    img1 = addPicture(QStringLiteral("img1"), {3960, 840, 3495, 3585}, QStringLiteral("klok2.gif"));
    img2 =
        addPicture(QStringLiteral("img2"), {240, 3480, 3735, 3105}, QStringLiteral("chrono.gif"));
    addDesignPicture(QStringLiteral("imgAnaloog"), {7680, 4680, 1215, 1200},
                     QStringLiteral("klok_analoog.png"));
    addDesignPicture(QStringLiteral("imgDigitaal"), {7680, 6360, 1215, 1200},
                     QStringLiteral("klok_digitaal.png"));

    // Three arrows point at the minute hand, the dial and the hour hand.
    const QColor red(0xC0, 0x00, 0x00);
    // Each arrow runs level at height y, from just right of a name at left to a tip at `to` inside
    // the clock picture img1. Its head points lie 120 twips before the tip, 120 above and below
    // it. Example: the first runs from 3120 to 5640 at y 2160, with head points (5520, 2040) and
    // (5520, 2280).
    const struct {
        int from, to, y, headX;
    } arrows[] = {{3120, 5640, 2160, 5520}, {2760, 5160, 2640, 5040}, {2520, 5280, 3120, 5160}};
    for (const auto& a : arrows)
        addArrow({a.from, a.y, a.to, a.y}, {a.to, a.y},
                 {{{a.headX, a.y - 120}, {a.headX, a.y + 120}}}, red, 3);
    // The four frames around the etmaal lines, the hour lines, and the analoog and digitaal
    // groups; each has no fill and a blue border of width 4.
    const QRect frames[] = {{4080, 4560, 3255, 1455},
                            {3120, 6240, 4215, 1455},
                            {7560, 4560, 3615, 1455},
                            {7560, 6240, 3615, 1455}};
    // n numbers the frames Kader_0 to Kader_3.
    int n = 0;
    for (const QRect& twips : frames) {
        ShapeControl* frame = addBox(QStringLiteral("Kader_%1").arg(n++), twips, QColor());
        frame->setNoFill();
        frame->setBorder(QColor(0x00, 0x00, 0xC0), 4);
    }
    // The texts come last, after the pictures, arrows and frames.
    addTexts(kClockPageTexts);
}
