/*
 * Runs the conversion-grid exercise: twenty caption buttons over a random animal picture, one
 * answer box, and a hidden answer for each button. The frame drives it through the kind hooks.
 * kindReset empties the grid, kindLoadQuestion stores the twenty answers in txtA, kindFileTexts
 * fits the captions to the buttons, and kindStart opens every button and draws an animal. A click
 * passes the button's index through txtKeuze to SelectExpectedAnswer, which copies that button's
 * answer into txtAntwoord2. "Juist ?" then runs judge, which compares the typed text with that
 * answer. states_ mirrors each button's look and changes only through setState.
 */
#include "exercises/choice/ConversionGridExercise.h"

#include "platform/DutchNumbers.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "screens/ScreenTable.h"
#include "services/NumberKeyFilter.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using ConversionGrid::ButtonState;

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

// The decoration place is the grid rectangle itself, so the animal picture lies exactly beneath
// the buttons.
FrameLayout layoutOf() {
    FrameLayout layout;
    layout.actionPlace = {1320, 3960};
    layout.markPlace = {1920, 5520};
    layout.decoration = ConversionGrid::gridPlace();
    return layout;
}

// A caption and its answer for every button, the answer typed through the number-key filter.
constexpr auto kLineRules = [] {
    // Bank field 2k is button k's caption and field 2k+1 its answer, giving 40 rules built at
    // compile time.
    std::array<BankFields::Rule, 2 * ConversionGrid::kButtons> rules{};
    for (int k = 0; k < ConversionGrid::kButtons; ++k) {
        rules[size_t(2 * k)] = BankFields::read(2 * k, 2 * k, BankFields::Role::Caption);
        rules[size_t(2 * k + 1)] = BankFields::typed(
            2 * k + 1, 2 * k + 1, ExerciseForm::kAnswerBoxLength, numberKeyDecision);
    }
    return rules;
}();

// The animal beside the grid, one of them drawn at every question: it decorates.
constexpr FixedFile kAnimals =
    FixedFiles::run(FixedFiles::decoration("Beeld/dier%1.jpg"), 1, ConversionGrid::kAnimals, 1);

// Level 1 and level 2 read the screen row's two bank files, and the animal run is attached as the
// bank's fixed files.
BankSpec bankOf(const GridScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank1);
    bank.level2File = QString::fromLatin1(s.bank2);
    bank.a = 3;
    bank.b = 1;
    bank.lastLine = 3;
    bank.rules = kLineRules;
    bank.fixedFiles = {kAnimals};
    return bank;
}

// Null widgets are skipped; the place is given in twips.
void moveTo(QWidget* w, int left, int top, int width, int height) {
    if (w)
        w->setGeometry(Twips::rect(left, top, width, height));
}

// Enables and shows the widget together, or disables and hides it together. The pointer must not
// be null.
void switchOn(QWidget* w, bool on) {
    w->setEnabled(on);
    w->setVisible(on);
}
} // namespace

// Builds the instructions, the filtered answer box, the hidden solution labels and hidden values,
// and the grid, in that order. The frame's score controls are moved last.
ConversionGridExercise::ConversionGridExercise(const ExerciseEntry& entry,
                                               const FrameOptions& options,
                                               const GridScreen& screen)
    : ExerciseForm(entry, options, layoutOf(), bankOf(screen)) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Klik eerst op een BLAUWE knop."),
              {360, 120, 10455, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Tik vervolgens het antwoord in het GELE vakje."),
              {360, 480, 10455, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Daarna klik je op de knop 'Juist ?'."), {360, 840, 7095, 375}, text,
              {kNavy});
    txtAntwoord = makeTextBox(this, QStringLiteral("txtAntwoord"), {1320, 2760, 1935, 615},
                              {21.75, true}, {kNavy, QColor(0xFF, 0xFF, 0xC0)}, Qt::AlignHCenter);
    txtAntwoord->setMaxLength(kAnswerBoxLength);
    installNumberKeyFilter(txtAntwoord);
    addAnswerBoxes({txtAntwoord});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {480, 4680, 3495, 495}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {1440, 5040, 1695, 495},
                            {20.25, true}, {kDarkRed}, Qt::AlignHCenter | Qt::AlignTop);
    lblAntwoord2->hide();
    lblAntwoord->hide();
    declarePhrase({lblAntwoord2, lblAntwoord});
    // txtKeuze carries the chosen button's index as text and starts at "0".
    txtKeuze = makeHiddenValue(this, QStringLiteral("txtKeuze"), QStringLiteral("0"));
    txtAntwoord2 = makeHiddenValue(this, QStringLiteral("txtAntwoord2"), QString());
    // Buttons 1 to 5 start with "a1" to "a5" and the rest with "a1". kindLoadQuestion overwrites
    // all twenty.
    for (int k = 0; k < ConversionGrid::kButtons; ++k)
        txtA[k] = makeHiddenValue(this, QStringLiteral("txtA%1").arg(k + 1),
                                  k < 5 ? QStringLiteral("a%1").arg(k + 1) : QStringLiteral("a1"));
    buildGrid();
    placeFrameControls();
}

// Each button's click is bound to its own index. Every button starts Empty, which leaves it
// visible but disabled.
void ConversionGridExercise::buildGrid() {
    for (int k = 0; k < ConversionGrid::kButtons; ++k) {
        cmdKnop[k] = makeButton(this, QStringLiteral("cmdKnop_%1").arg(k), QString(),
                                ConversionGrid::buttonPlace(k), {18, true},
                                ConversionGrid::colourOf(ButtonState::Empty));
        connect(cmdKnop[k], &QPushButton::clicked, this, [this, k] { ChooseQuestionButton(k); });
        setState(k, ButtonState::Empty);
    }
}

// The frame's score stands a little further left on these screens.
void ConversionGridExercise::placeFrameControls() {
    moveTo(lbl1, 1080, 6360, 2415, 375);
    // lbl2 and lblMaxScore line up on the score number's row, 360 twips under lbl1.
    placeScoreNumber(1200, 6720);
    moveTo(lbl2, 1800, 6720, 975, 615);
    moveTo(lblMaxScore, 2760, 6720, 735, 615);
}

// states_ is written first. The colour goes into both the Button and Window roles so the fill
// holds whichever role the style paints, and enabled and visible follow from the state.
void ConversionGridExercise::setState(int k, ButtonState state) {
    states_[k] = state;
    QPushButton* b = cmdKnop[k];
    QPalette p = b->palette();
    p.setColor(QPalette::Button, ConversionGrid::colourOf(state));
    p.setColor(QPalette::Window, ConversionGrid::colourOf(state));
    b->setPalette(p);
    b->setEnabled(ConversionGrid::enabledIn(state));
    b->setVisible(ConversionGrid::visibleIn(state));
}

// The animals beneath the grid, one drawn for each series.
void ConversionGridExercise::kindReset() {
    txtAntwoord->clear();
    txtAntwoord->setEnabled(true);
    lblAntwoord->hide();
    lblAntwoord2->hide();
    // Every caption is cleared and every button goes back to Empty, so none takes a click until
    // kindStart opens them.
    for (int k = 0; k < ConversionGrid::kButtons; ++k) {
        cmdKnop[k]->setText(QString());
        setState(k, ButtonState::Empty);
    }
    // With chosen_ false, judge refuses until a new choice is made.
    chosen_ = false;
    img1->setPicture(animal_); // the frame's reset empties it; the last animal stays beneath
    // The clip is loaded again at every reset and played at each choice.
    WhooshSound = LoadSoundFile(QStringLiteral("whoosh.wav"));
}

// Only the odd fields are kept here: field 1 goes to button 0 and field 39 to button 19. Missing
// fields give empty strings through QStringList::value.
void ConversionGridExercise::kindLoadQuestion(const QStringList& fields) {
    for (int k = 0; k < ConversionGrid::kButtons; ++k)
        txtA[k]->setText(fields.value(2 * k + 1));
}

// The twenty questions on their buttons, broken between words to fit a little inside the bevel;
// each answer comes under "Het juiste antwoord is :" after its own button's verdict.
FileTexts ConversionGridExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    for (int k = 0; k < ConversionGrid::kButtons; ++k) {
        const QString caption = fields.value(2 * k);
        const int width = cmdKnop[k]->width() - 6;
        // The caption is wrapped lazily, with whatever font it is finally shown in. Field 2k ties
        // it to its bank line.
        texts.question(
            cmdKnop[k],
            [button = cmdKnop[k], caption, width](const QFont& font) {
                if (clearlyTooLongIn(button, font, caption))
                    return caption; // refused as it stands, however it were broken
                return ConversionGrid::wrapCaption(caption, QFontMetrics(font), width);
            },
            2 * k);
        // All twenty answers target the same lblAntwoord, and judge later sets it to the chosen
        // button's answer.
        texts.byTheKind(lblAntwoord, fields.value(2 * k + 1), 2 * k + 1, BankFields::Role::Answer);
    }
    return texts;
}

// "Juist ?" waits until a button is chosen.
void ConversionGridExercise::kindStart() {
    switchOn(cmdControle, false);
    chosen_ = false;
    // Every button is reopened for the new series, including Right and Wrong ones.
    for (int k = 0; k < ConversionGrid::kButtons; ++k)
        setState(k, ButtonState::Open);
    // A new animal is drawn here, while kindReset only puts back the last one.
    ShowRandomAnimal();
}

void ConversionGridExercise::ShowRandomAnimal() {
    // Without a random source no animal is drawn, and the previous one stays.
    RandomSource* random = seams().random;
    if (!random)
        return;
    // The source is reseeded from the clock at every draw, and its next value is mapped by
    // animalNumber.
    random->seedFromClock();
    const int n = ConversionGrid::animalNumber(random->next());
    animal_ = FixedFiles::load(kAnimals, n);
    img1->setPicture(animal_);
}

void ConversionGridExercise::ChooseQuestionButton(int index) {
    if (index < 0 || index >= ConversionGrid::kButtons)
        return;
    const ButtonState clicked = states_[index];
    if (clicked != ButtonState::Open && clicked != ButtonState::Chosen)
        return; // empty, answered buttons take no choice
    // All twenty buttons are restated, so the previously Chosen button turns Open again.
    for (int k = 0; k < ConversionGrid::kButtons; ++k)
        setState(k, ConversionGrid::afterChoice(states_[k], k == index));
    imgControle->hide();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    txtAntwoord->clear();
    // The index travels as text through txtKeuze, and SelectExpectedAnswer reads it back from
    // there.
    txtKeuze->setText(QString::number(index));
    SelectedButton = index;
    SelectExpectedAnswer();
    PlaySoundClip(WhooshSound);
    chosen_ = true;
    // "Juist ?" is switched on only if the frame reports the question open after openQuestion.
    openQuestion();
    if (questionOpen())
        switchOn(cmdControle, true);
}

void ConversionGridExercise::SelectExpectedAnswer() {
    // Only whole values from 0 to 19 are accepted. A fractional or out-of-range value leaves
    // txtAntwoord2 as it was.
    const double k = DutchNumbers::leadingValue(txtKeuze->text());
    if (k >= 0 && k < ConversionGrid::kButtons && k == static_cast<int>(k))
        txtAntwoord2->setText(txtA[static_cast<int>(k)]->text());
}

// Whatever "Juist ?" does, the child types next in the answer box: the clicked button keeps no
// focus, and a verdict that hides it hands the focus to no grid button.
void ConversionGridExercise::cmdControle_Click() {
    judge();
    txtAntwoord->setFocus();
}

void ConversionGridExercise::judge() {
    // Needs a chosen and unchecked button, an open question and some typed text; an empty box is
    // never judged.
    if (!chosen_ || !questionOpen() || txtAntwoord->text().isEmpty())
        return;
    // chosen_ is cleared before scoring so that a second click cannot judge the same choice again.
    chosen_ = false;
    // This is a plain text comparison, so "500" and "0500" differ.
    const bool right = txtAntwoord->text() == txtAntwoord2->text();
    // A Right button is hidden and uncovers its piece of the animal. A Wrong button turns red and
    // takes no further clicks.
    setState(SelectedButton, right ? ButtonState::Right : ButtonState::Wrong);
    setFileText(lblAntwoord, txtAntwoord2->text());
    RecordVerdict(right);
}

// Only makes the labels visible, since judge has already set the answer text.
void ConversionGridExercise::kindShowSolution() {
    lblAntwoord2->show();
    lblAntwoord->show();
}
