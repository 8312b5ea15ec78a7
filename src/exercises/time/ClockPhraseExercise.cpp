// Screen code: frmTijd1
#include "exercises/time/ClockPhraseExercise.h"

#include "exercises/time/ClockPhrase.h"
#include "platform/DutchNumbers.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kNumberColour(0xFF, 0x80, 0x80);
const QColor kPhraseColour(0, 0xFF, 0xFF);
const QColor kChosen(0x80, 0xFF, 0x80);
constexpr double kPhrasePoints = 24;
// Top edges in twips of the six phrase buttons. The first three lie above Line1 at 3240 and the
// last three below Line2 at 5520, with the number grid between them.
const int kPhraseTops[6] = {1080, 1800, 2520, 5640, 6360, 7080};
const char* const kPhraseCaptions[6] = {"kwart voor ...", "kwart over ...",   "half ...",
                                        "... uur",        "... minuten voor", "... minuten over"};

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {1440, 5640};
    l.markPlace = {3960, 6480};
    l.decoration = {8640, 960, 3375, 6855};
    l.decorationPicture = QStringLiteral("kind16.wmf");
    return l;
}

// The clock's picture, then its phrase as the buttons compose it.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het plaatje van de klok",
                      BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::composed(1, ClockPhrase::canCompose)};

// The clock before the first question decorates; the child presses the blinking information
// button.
constexpr FixedFile kStartClock = FixedFiles::decoration("Beeld5/klok1.gif");
// Holds two pictures of the information button, which the two info icons show in turn.
constexpr FixedFile kInfoButton =
    FixedFiles::run(FixedFiles::pressed("Beeld/design/tijd_info%1.png"), 1, 2, 1);

// The clock the child reads.
constexpr LineFile kLineFiles[] = {LineFiles::path(0)};

BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("tijd1.txt");
    b.a = 15;
    b.b = 2;
    b.lastLine = 25;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {kStartClock, kInfoButton};
    return b;
}

// Both palette roles get the colour, so the button face shows it whichever role the style paints
// from.
void setColour(QPushButton* button, const QColor& colour) {
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    button->setPalette(p);
}
} // namespace

ClockPhraseExercise::ClockPhraseExercise(const ExerciseEntry& entry, const FrameOptions& options)
    : TimeExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Je krijgt 20 oefeningen. Bekijk eerst goed de klok met de opgave."),
              {360, 120, 11895, 375}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("Klik op de knopjes rechts (in de juiste volgorde) om deze tijd te vormen."),
        {360, 480, 11895, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 375}, text, {kNavy});

    img2 = new ImageControl(this, QStringLiteral("img2"));
    img2->setGeometry(Twips::rect(840, 1200, 3615, 3375));
    // The phrase box reaches to the button panel, so that a phrase with a number of four digits
    // fits at full size; a longer number steps the font down.
    const QRect phraseBox(600, 4440, 4560, 615);
    // The frame and lblKeuze share phraseBox, so the composed phrase sits inside the drawn border.
    auto* shape2 = new ShapeControl(this, QStringLiteral("Shape2"));
    shape2->setGeometry(
        Twips::rect(phraseBox.x(), phraseBox.y(), phraseBox.width(), phraseBox.height()));
    shape2->setNoFill();
    shape2->setBorder(kNavy, 4);
    lblKeuze = makeLabel(this, QStringLiteral("lblKeuze"), QString(), phraseBox,
                         {kPhrasePoints, true}, {kDarkRed}, Qt::AlignCenter);
    // Without wrapping, a long phrase stays on one line and is made to fit by font size instead.
    lblKeuze->setWordWrap(false);
    lblKeuze->setContentsMargins(4, 0, 4, 0); // between the frame's sides
    buildButtons();

    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord was :"),
                  {4200, 7920, 3855, 495}, text, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {8160, 7800, 4215, 510},
                            {21.75, true}, {kDarkRed});
    declarePhrase({lblAntwoord2, lblAntwoord});

    imgInfo2 = new ImageControl(this, QStringLiteral("imgInfo2"));
    imgInfo1 = new ImageControl(this, QStringLiteral("imgInfo1"));
    // Both info icons lie on the same spot and open the same instructions; tmrInfo keeps just one
    // of them showing.
    for (ImageControl* icon : {imgInfo2, imgInfo1}) {
        icon->setGeometry(Twips::rect(600, 5640, 630, 630));
        icon->setToolTip(QStringLiteral("BELANGRIJKE INFORMATIE"));
        connect(icon, &ImageControl::Click, this, &ClockPhraseExercise::ShowExerciseInstructions);
    }
    imgInfo1->setPressedPicture(FixedFiles::load(kInfoButton, 1));
    imgInfo2->setPressedPicture(FixedFiles::load(kInfoButton, 2));
    tmrInfo = new QTimer(this);
    tmrInfo->setObjectName(QStringLiteral("tmrInfo"));
    tmrInfo->setInterval(1000);
    connect(tmrInfo, &QTimer::timeout, this, &ClockPhraseExercise::tmrInfo_Timer);
    // Every second the visible icon changes, so the information button blinks from the start.
    tmrInfo->start();

    // Hidden values: txtKnop is the number built so far ("0" means none), txtKnop1B the last
    // number button's value, txtKnop2 the chosen phrase button's number, txtKnop3 its text,
    // txtAntwoord the composed phrase, and txtWoordA1 the bank's phrase it must match.
    txtKnop = makeHiddenValue(this, QStringLiteral("txtKnop"), QStringLiteral("0"));
    txtKnop1B = makeHiddenValue(this, QStringLiteral("txtKnop1B"), QStringLiteral("0"));
    txtKnop2 = makeHiddenValue(this, QStringLiteral("txtKnop2"), QStringLiteral("0"));
    txtKnop3 = makeHiddenValue(this, QStringLiteral("txtKnop3"), QString());
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    placeCountdown(360, 8520);
    placeScore(1320, 6420);
}

// The panel with the phrases before the number, the numbers, and the phrases after it.
void ClockPhraseExercise::buildButtons() {
    auto* shape1 = new ShapeControl(this, QStringLiteral("Shape1"));
    shape1->setGeometry(Twips::rect(5280, 960, 3015, 6855));
    shape1->setFill(QColor(0xFF, 0xFF, 0xC0));
    shape1->setBorder(QColor(0, 0, 0x80), 4);
    new LineControl(this, QStringLiteral("Line1"), 5280, 3240, 8280, 3240, kNavy, 4);
    new LineControl(this, QStringLiteral("Line2"), 5280, 5520, 8280, 5520, kNavy, 4);
    // Twelve number buttons in four columns and three rows, 720 twips apart; button i shows i + 1.
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = makeButton(
            this, QStringLiteral("cmdTijd1_%1").arg(i), QString::number(i + 1),
            {5400 + 720 * (i % 4), 3360 + 720 * (i / 4), 615, 615}, {21.75, true}, kNumberColour);
        // The lambda carries the button's index, so one handler serves all twelve buttons.
        connect(b, &QPushButton::clicked, this, [this, i] { cmdTijd1_Click(i); });
        cmdTijd1[static_cast<size_t>(i)] = b;
    }
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = makeButton(
            this, QStringLiteral("cmdTijd2_%1").arg(i), QString::fromLatin1(kPhraseCaptions[i]),
            {5400, kPhraseTops[i], 2775, 615}, {15.75, true}, kPhraseColour);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdTijd2_Click(i); });
        cmdTijd2[static_cast<size_t>(i)] = b;
    }
    cmdWissen = makeButton(this, QStringLiteral("cmdWissen"), QStringLiteral("Wissen"),
                           {3480, 5640, 1575, 735}, {18, true}, QColor(0xFF, 0xC0, 0x80));
    connect(cmdWissen, &QPushButton::clicked, this, &ClockPhraseExercise::cmdWissen_Click);
    addChoiceControls(cmdTijd1);
    addChoiceControls(cmdTijd2);
    addChoiceControls({cmdWissen});
}

void ClockPhraseExercise::cmdTijd1_Click(int index) {
    // Only the last number button clicked is highlighted, but every click adds to the number, so 1
    // then 0 gives "10".
    for (QPushButton* b : cmdTijd1)
        setColour(b, kNumberColour);
    setColour(cmdTijd1[static_cast<size_t>(index)], kChosen);
    txtKnop1B->setText(QString::number(index + 1));
    txtKnop->setText(ClockPhrase::appendNumber(txtKnop->text(), index + 1));
    ComposeClockAnswer();
}

void ClockPhraseExercise::cmdTijd2_Click(int index) {
    // A new phrase button replaces the earlier phrase; it is not added to it.
    txtKnop2->clear();
    txtKnop3->clear();
    for (QPushButton* b : cmdTijd2)
        setColour(b, kPhraseColour);
    setColour(cmdTijd2[static_cast<size_t>(index)], kChosen);
    txtKnop2->setText(QString::number(index + 1));
    txtKnop3->setText(ClockPhrase::phraseText(index + 1));
    ComposeClockAnswer();
}

void ClockPhraseExercise::ComposeClockAnswer() {
    // Reads the phrase number back from txtKnop2; the "0" left there by Wissen gives phrase 0.
    const int phrase = static_cast<int>(DutchNumbers::leadingValue(txtKnop2->text()));
    // The order of clicks does not matter: 10 then "... minuten over" gives "10 minuten over", and
    // "kwart over ..." then 3 gives "kwart over 3".
    txtAntwoord->setText(ClockPhrase::compose(txtKnop->text(), phrase, txtKnop3->text()));
    // BlipSound is loaded in kindReset; every number or phrase click plays it here.
    PlaySoundClip(BlipSound);
    lblKeuze->setText(txtAntwoord->text());
    // Runs after every change, so the font size follows the phrase shown now.
    fitFontToText(lblKeuze, kPhrasePoints);
}

void ClockPhraseExercise::cmdWissen_Click() {
    for (QPushButton* b : cmdTijd1)
        setColour(b, kNumberColour);
    for (QPushButton* b : cmdTijd2)
        setColour(b, kPhraseColour);
    // "0" in txtKnop means no number yet, so the next number click starts a new number instead of
    // adding to the old one.
    txtKnop->setText(QStringLiteral("0"));
    txtKnop1B->setText(QStringLiteral("0"));
    txtKnop2->setText(QStringLiteral("0"));
    txtKnop3->clear();
    txtAntwoord->clear();
    lblKeuze->clear();
}

void ClockPhraseExercise::ShowExerciseInstructions() {
    const QStringList lines{
        QStringLiteral("De bedoeling is dat je het juiste uur invult"),
        QStringLiteral("op de plaats van de stipjes ( ... op de knopjes)."),
        QString(),
        QStringLiteral("Als de klok bijv. 10 minuten over 3 aangeeft,"),
        QStringLiteral("klik je eerst op het knopje '10'"),
        QStringLiteral("en daarna op het knopje '... minuten over'."),
        QString(),
        QStringLiteral("Veel succes !"),
    };
    showMessage(lines.join(QStringLiteral("\r\n")), QStringLiteral("BELANGRIJKE INFORMATIE"),
                BoxIcon::Information);
}

void ClockPhraseExercise::tmrInfo_Timer() {
    // The state of imgInfo1 decides the swap, so the two icons always show opposite states.
    const bool firstShown = !imgInfo1->isHidden();
    imgInfo1->setVisible(!firstShown);
    imgInfo2->setVisible(firstShown);
}

void ClockPhraseExercise::kindReset() {
    // Before the first question, the start clock decorates img2 and Wissen stays hidden until
    // kindStart.
    img2->setPicture(FixedFiles::load(kStartClock));
    cmdWissen->hide();
    // Clears any phrase and button highlight left from a previous run.
    cmdWissen_Click();
    lblAntwoord->clear();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    BlipSound = LoadSoundFile(QStringLiteral("blip.wav"));
}

void ClockPhraseExercise::kindLoadQuestion(const QStringList& fields) {
    // Field 0 names the clock picture; field 1 is the phrase the child must compose.
    img2->setPicture(linePicture(0, fields));
    txtWoordA1->setText(fields.value(1));
}

// The phrase is the answer: the child composes it in the phrase box, and the verdict shows it.
FileTexts ClockPhraseExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.byTheKind(lblKeuze, fields.value(1), 1, BankFields::Role::Answer);
    texts.atVerdict(lblAntwoord, fields.value(1), 1, BankFields::Role::Answer);
    return texts;
}

void ClockPhraseExercise::kindStart() {
    cmdWissen->show();
}

void ClockPhraseExercise::kindNext() {
    txtAntwoord->clear();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    lblKeuze->clear();
    // Resets the buttons and hidden values, so the next clock starts with no number and no phrase.
    cmdWissen_Click();
}

void ClockPhraseExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
}

void ClockPhraseExercise::cmdControle_Click() {
    // A click while no question is open records no verdict.
    if (!questionOpen())
        return;
    // The texts must match exactly, blanks included, so only a phrase written the way compose
    // writes it can be right.
    RecordVerdict(lblKeuze->text() == txtWoordA1->text());
}
