// Screen code: frmProcent2
#include "exercises/percent/PercentGridExercise.h"

#include "exercises/percent/PercentLogic.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>

namespace {
// The faces of the four choice buttons, under the choices' own captions: they decorate.
constexpr FixedFile kButtonFaces =
    FixedFiles::run(FixedFiles::decoration("Beeld/knopB%1.gif"), 1, 4, 1);

const QColor kNavy(0, 0, 0x80);
const QColor kChoice(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kLightYellow(0xFF, 0xFF, 0xC0);
const QColor kGreen(0, 0xFF, 0);

// The frame's action button, mark and score are placed at fixed twip positions. kind15.wmf fills
// the right-hand part of the screen.
FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {360, 6480};
    l.markPlace = {2520, 6480};
    l.countdownTop = 4800;
    l.scorePlace = {3600, 6360};
    l.decoration = {6480, 1200, 5415, 6975};
    l.decorationPicture = QStringLiteral("kind15.wmf");
    return l;
}

// The green cells of the visible field, then the right choice and three wrong ones.
constexpr BankFields::Rule kLevel1Rules[] = {
    BankFields::named("het aantal groene vakjes", BankFields::integer(0, 0, 20)),
    BankFields::read(1, 4, BankFields::Role::Choice)};
// Level 2 allows a green count up to the full grid, while level 1 stops at 20, the number of cells
// shown at that level.
constexpr BankFields::Rule kLevel2Rules[] = {
    BankFields::named("het aantal groene vakjes",
                      BankFields::integer(0, 0, PercentLogic::kGridCells)),
    BankFields::read(1, 4, BankFields::Role::Choice)};

// Each bank line has five fields: the green count, then the right choice and three wrong ones.
// Each level reads its own file with its own rules.
BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("procent4a.txt");
    b.level2File = QStringLiteral("procent4b.txt");
    b.fields = 5;
    b.rules = kLevel1Rules;
    b.rules2 = kLevel2Rules;
    b.fixedFiles = {kButtonFaces};
    return b;
}

// The choice labels on their buttons: place, width and text colour.
struct ChoicePlace {
    QPoint button;
    QRect label;
    QColor colour;
};
// Each button is 1455 twips square, and its label lies inside it. For example, button 1 spans 3720
// to 5175 and its label spans 4080 to 5055.
const ChoicePlace kChoices[4] = {
    {{3720, 1560}, {4080, 2280, 975, 615}, QColor(0xC0, 0xFF, 0xFF)},
    {{5280, 1560}, {5400, 2280, 1095, 615}, QColor(0xFF, 0xFF, 0xFF)},
    {{3720, 3120}, {4080, 3240, 975, 615}, QColor(0xC0, 0, 0xC0)},
    {{5280, 3120}, {5400, 3240, 1095, 615}, QColor(0xFF, 0xFF, 0)},
};

} // namespace

PercentGridExercise::PercentGridExercise(const ExerciseEntry& entry, const FrameOptions& options)
    : PercentFieldExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("Je krijgt 20 oefeningen. Het veld wordt opgevuld met gekleurde vakjes."),
        {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral(
                  "Klik op de knop ( bijv.  ..  ) met het juiste percentage vakjes in het veld."),
              {360, 480, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Daarna klik je op de knop 'Juist ?'."), {360, 840, 11895, 495}, text,
              {kNavy});
    // This small button face sits on Label1's line, where the instruction text leaves room for an
    // example.
    auto* small = new ImageControl(this, QStringLiteral("Image1"));
    small->setGeometry(Twips::rect(3720, 480, 375, 375));
    small->setPicture(FixedFiles::load(kButtonFaces, 1));

    for (int i = 0; i < PercentLogic::kGridCells; ++i) {
        // Cells are 615 twips wide on a 600 pitch, so neighbouring borders overlap by 15 twips.
        const QPoint at = PercentLogic::cellPosition(i);
        shpVakje[i] = new ShapeControl(this, QStringLiteral("shpVakje_%1").arg(i));
        shpVakje[i]->setGeometry(Twips::rect(480 + 600 * at.x(), 1560 + 600 * at.y(), 615, 615));
        shpVakje[i]->setBorder(kNavy, 2);
        // Painting every cell yellow here also sets green_ to false. Only the first 20 cells are
        // visible until ShowGridCells runs.
        paintCell(i, false);
        shpVakje[i]->setVisible(i < 20);
    }
    for (int k = 0; k < 4; ++k) {
        imgKeuze[k] = new ImageControl(this, QStringLiteral("imgKeuze%1").arg(k + 1));
        imgKeuze[k]->setGeometry(
            Twips::rect(kChoices[k].button.x(), kChoices[k].button.y(), 1455, 1455));
        // The lambda passes a choice number from 1 to 4, the range that ChoiceClicked accepts.
        connect(imgKeuze[k], &ImageControl::Click, this, [this, k] { ChoiceClicked(k + 1); });
        lblKeuzeN[k] =
            makeLabel(this, QStringLiteral("lblKeuze%1").arg(k + 1), QString(), kChoices[k].label,
                      {27.75, true}, {kChoices[k].colour}, Qt::AlignCenter);
        markHoldsText(imgKeuze[k]);
        markCaption(lblKeuzeN[k], imgKeuze[k]); // a click on it makes the same choice
    }
    // The labels on the buttons get the base class's click and hover filter. The buttons
    // themselves are enabled and disabled with the question.
    listenToChoices();
    addChoiceControls(imgKeuze);

    const FontSpec big(21.75, true);
    lblKeuze5 =
        makeLabel(this, QStringLiteral("lblKeuze5"), QStringLiteral("Je hebt gekozen voor :"),
                  {360, 5400, 3615, 495}, text, {kChoice});
    lblKeuze = makeLabel(this, QStringLiteral("lblKeuze"), QString(), {3960, 5280, 840, 510}, big,
                         {kDarkRed});
    lblKeuze6 = makeLabel(this, QStringLiteral("lblKeuze6"), QStringLiteral("%"),
                          {4800, 5280, 405, 510}, big, {kDarkRed});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord was :"),
                  {360, 5880, 3855, 495}, text, {kChoice});
    // The answer and its sign stand a blank clear of their heading.
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {4380, 5760, 960, 510},
                            big, {kDarkRed});
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QStringLiteral("%"),
                             {5340, 5760, 405, 510}, big, {kDarkRed});
    // These lines stay hidden until a choice is made or the answer is shown.
    for (QLabel* hidden : {lblKeuze5, lblKeuze6, lblAntwoord2, lblAntwoord, lblAntwoord3})
        hidden->hide();
    // The base class shows these together with lblKeuze5 and lblAntwoord2, so each "%" appears
    // together with its line.
    shownWithChoice = {lblKeuze6};
    shownWithAnswer = {lblAntwoord3};
    declarePhrase({lblKeuze5, lblKeuze, lblKeuze6});
    declarePhrase({lblAntwoord2, lblAntwoord, lblAntwoord3});
}

// Button faces are reloaded before the base reset, and the grid's visible size is set after it.
void PercentGridExercise::kindReset() {
    for (int k = 0; k < 4; ++k)
        imgKeuze[k]->setPicture(FixedFiles::load(kButtonFaces, k + 1));
    PercentFieldExercise::kindReset();
    ShowGridCells();
}

void PercentGridExercise::ShowGridCells() {
    // visibleCells gives how many cells the current level shows. The header gives this as 20 at
    // level 1 and 25 at level 2.
    const int shown = PercentLogic::visibleCells(levelTwo() ? 2 : 1);
    for (int i = 0; i < PercentLogic::kGridCells; ++i)
        shpVakje[i]->setVisible(i < shown);
}

void PercentGridExercise::ColourCells() {
    // First the green cells of the previous question are turned back to yellow. LastGreenCell
    // starts at -1, so on the first question this loop does nothing.
    for (int i = 0; i <= LastGreenCell; ++i)
        paintCell(i, false);
    // If greenCells returns 5, LastGreenCell becomes 4 and cells 0 to 4 turn green. If it returns
    // 0, LastGreenCell becomes -1 and no cell is green.
    LastGreenCell = PercentLogic::greenCells(fieldCount()) - 1;
    for (int i = 0; i <= LastGreenCell; ++i)
        paintCell(i, true);
}

void PercentGridExercise::paintCell(int i, bool green) {
    // green_ is kept in step with the fill so that cellGreen can report each cell without reading
    // its colour.
    green_[i] = green;
    shpVakje[i]->setFill(green ? kGreen : kLightYellow);
}
