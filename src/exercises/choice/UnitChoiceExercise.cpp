/*
 * Runs the unit-choice exercise: a sentence missing its unit, four clickable labels over blue
 * rounded shapes, and a solution sentence with a measuring bar. Every place that differs between
 * screens comes from the UnitChoiceScreen row, which is held by reference. The frame fills the
 * hidden solution through kindLoadQuestion and the visible texts through kindFileTexts. A
 * left-button release over a box passes through eventFilter to lblKnop_Click, which copies that
 * box's unit into txtAntwoord. cmdControle_Click then compares it with txtOplossing and colours
 * the chosen box.
 */
#include "exercises/choice/UnitChoiceExercise.h"

#include "screens/ScreenTable.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

// The action buttons, the mark, the countdown and the child picture take their places from the
// screen row.
FrameLayout layoutOf(const UnitChoiceScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {1920, s.actionTop};
    layout.markPlace = {840, s.markTop};
    layout.countdownTop = s.countdownTop;
    layout.decoration = s.childPlace;
    layout.decorationPicture = QString::fromLatin1(s.picture);
    return layout;
}

// The sentence, the four units of the boxes, the sentence worked out, and the right unit: one
// of the four boxes.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::read(1, 4, BankFields::Role::Choice),
    BankFields::as(BankFields::Role::Solution, BankFields::text(5, 5)),
    BankFields::choice(6, 1, 4)};

// The measuring bar beside the answer: it decorates.
FixedFile barOf(const UnitChoiceScreen& s) {
    // The bar file is read from the Beeld folder, and kindReset reloads it at every reset.
    return FixedFiles::in("Beeld", FixedFiles::decoration(s.bar));
}

// Only a level-1 bank file is named for these screens.
BankSpec bankOf(const UnitChoiceScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank);
    bank.a = 16;
    bank.b = 2;
    bank.lastLine = 25;
    bank.rules = kLineRules;
    bank.fixedFiles = {barOf(s)};
    return bank;
}

void moveTo(QWidget* w, int left, int top, int width, int height) {
    if (w)
        w->setGeometry(Twips::rect(left, top, width, height));
}
} // namespace

// screen_ is bound to the table row first, because buildBoxes, buildAnswer and placeFrameControls
// all read their places from it.
UnitChoiceExercise::UnitChoiceExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                       const UnitChoiceScreen& screen)
    : ExerciseForm(entry, options, layoutOf(screen), bankOf(screen)), screen_(screen) {
    const FontSpec text(15.75, true);
    const FontSpec heading(15.75, true, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 8055, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Kies het antwoord uit de 4 BLAUWE vakjes door erop te klikken."),
              {360, 480, 9975, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 495}, text, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 3615, 495}, heading, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"),
                         QStringLiteral("De nagel van mijn vinger is ongeveer 0,1 ….. lang."),
                         {360, 1680, screen.questionWidth, 735}, text, {kDarkRed});
    // The question and its heading stay hidden until kindStart.
    lblVraag2->hide();
    lblVraag->hide();
    buildBoxes();
    buildAnswer();
    placeFrameControls();
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    txtOplossing = makeHiddenValue(this, QStringLiteral("txtOplossing"), QString());
}

void UnitChoiceExercise::buildBoxes() {
    const int top = screen_.boxTop;
    // The shapes are created before the labels, so the labels, as later siblings, lie on top of
    // them.
    for (int i = 0; i < 4; ++i) {
        auto* shape = new ShapeControl(this, QStringLiteral("Shape%1").arg(i + 1),
                                       ShapeControl::Kind::RoundedRectangle);
        shape->setGeometry(Twips::rect(screen_.shapeLefts[i], top, screen_.shapeWidth, 735));
        shape->setFill(kDarkBlue);
        shape->setBorder(kDarkBlue);
        Shape[i] = shape;
    }
    for (int i = 0; i < 4; ++i) {
        lblKnop[i] = makeLabel(this, QStringLiteral("lblKnop_%1").arg(i), QString(),
                               {screen_.boxLefts[i], top, screen_.boxWidth, 735}, {27.75, true},
                               {UnitChoiceColours::kNotChosen}, Qt::AlignCenter);
        // Without word wrap, a unit always stays on one line inside its box.
        lblKnop[i]->setWordWrap(false);
        // This lets eventFilter see the label's mouse releases.
        listenForClicks(lblKnop[i], this);
    }
    addChoiceControls(lblKnop);
}

void UnitChoiceExercise::buildAnswer() {
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {1080, screen_.headingTop, 3615, 495}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), screen_.answer,
                            {15.75, true}, {kDarkRed});
    declarePhrase({lblAntwoord2, lblAntwoord});
    imgOplossing = new ImageControl(this, QStringLiteral("imgOplossing"));
    imgOplossing->setGeometry(Twips::rect(4320, screen_.barTop, 7395, 1770));
    // All three stay hidden until kindShowSolution.
    for (QWidget* w : {static_cast<QWidget*>(lblAntwoord2), static_cast<QWidget*>(lblAntwoord),
                       static_cast<QWidget*>(imgOplossing)})
        w->hide();
}

// The frame's countdown, score and time box stand a little differently on these screens.
void UnitChoiceExercise::placeFrameControls() {
    const int c = screen_.countdownTop;
    moveTo(lblTijd3, 960, c, 1935, 375);
    moveTo(lblTijd, 2880, c - 120, 495, 495);
    moveTo(lblTijd2, 3480, c, 2415, 495);
    const int s = screen_.scoreTop;
    moveTo(lbl1, 1560, s, 2415, 375);
    placeScoreNumber(1680, s + 360);
    moveTo(lbl2, 2280, s + 360, 975, 615);
    moveTo(lblMaxScore, 3240, s + 360, 735, 615);
    moveTo(chkTijd, 120, 360, 2295, 420);
}

QColor UnitChoiceExercise::boxColour(int index) const {
    return lblKnop.at(index)->palette().color(QPalette::Active, QPalette::WindowText);
}

// The chosen box keeps its colour when the choices close; the others grey.
void UnitChoiceExercise::setBoxColour(int index, const QColor& colour) {
    // Only kNotChosen goes through setTextColour. kChosen, kRight and kWrong all go through
    // setChosenColour.
    if (colour == UnitChoiceColours::kNotChosen)
        setTextColour(lblKnop.at(index), colour);
    else
        setChosenColour(lblKnop.at(index), colour);
}

// A box is a choice only while a question is open and the box shows a unit.
void UnitChoiceExercise::lblKnop_Click(int index) {
    if (index < 0 || index > 3 || !questionOpen() || lblKnop[index]->text().isEmpty())
        return;
    // Every box is reset first, so only the box clicked last shows as chosen.
    for (int i = 0; i < 4; ++i)
        setBoxColour(i, UnitChoiceColours::kNotChosen);
    // The answer is the unit text itself rather than the box index, and it is compared as text
    // later.
    txtAntwoord->setText(lblKnop[index]->text());
    ChosenBox = index;
    boxChosen_ = true;
    setBoxColour(index, UnitChoiceColours::kChosen);
}

void UnitChoiceExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    // If no box was chosen, the cleared answer is compared as it stands and no box is coloured.
    const bool right = txtAntwoord->text() == txtOplossing->text();
    if (boxChosen_)
        setBoxColour(ChosenBox, right ? UnitChoiceColours::kRight : UnitChoiceColours::kWrong);
    RecordVerdict(right);
}

// The units stay in the boxes; only the choice and its colours are forgotten.
void UnitChoiceExercise::forgetChoice() {
    for (int i = 0; i < 4; ++i)
        setBoxColour(i, UnitChoiceColours::kNotChosen);
    txtAntwoord->clear();
    boxChosen_ = false;
}

// The four units are emptied as well, so no box takes a click until new texts arrive. The solution
// is hidden and cleared too.
void UnitChoiceExercise::ClearChoices() {
    for (QLabel* box : lblKnop)
        box->clear();
    forgetChoice();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    imgOplossing->hide();
    lblAntwoord->clear();
}

void UnitChoiceExercise::kindReset() {
    imgOplossing->setPicture(FixedFiles::load(barOf(screen_)));
    ClearChoices();
}

// Keeps fields 0, 5 and 6: the sentence, the worked-out sentence and the right unit. Fields 1 to 4
// reach the boxes through kindFileTexts.
void UnitChoiceExercise::kindLoadQuestion(const QStringList& fields) {
    txtWoordA1->setText(fields.value(0));
    txtWoordA2->setText(fields.value(5));
    txtOplossing->setText(fields.value(6));
}

// Box i shows field i + 1 and lblVraag shows field 0. The worked-out sentence is set only at the
// verdict.
FileTexts UnitChoiceExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    for (int i = 0; i < 4; ++i)
        texts.question(lblKnop[i], fields.value(i + 1), i + 1, BankFields::Role::Choice);
    texts.question(lblVraag, fields.value(0), 0);
    texts.atVerdict(lblAntwoord, fields.value(5), 5);
    return texts;
}

// Only the choice is forgotten, so the units already filled in stay for the child to pick from.
void UnitChoiceExercise::kindStart() {
    forgetChoice();
    lblVraag->show();
    lblVraag2->show();
}

void UnitChoiceExercise::kindNext() {
    ClearChoices();
}

void UnitChoiceExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
    imgOplossing->show();
}

// A box is clicked when the button is released over it.
bool UnitChoiceExercise::eventFilter(QObject* watched, QEvent* event) {
    // Only releases are handled, so a press alone never chooses a box.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (int i = 0; i < 4; ++i)
            if (watched == lblKnop[i] && mouse->button() == Qt::LeftButton &&
                lblKnop[i]->rect().contains(mouse->position().toPoint())) {
                lblKnop_Click(i);
                // The release is consumed and goes no further.
                return true;
            }
    }
    // Every other event and widget goes to the frame's own filter.
    return ExerciseForm::eventFilter(watched, event);
}
