// Screen code: frmTemperatuur2
#include "exercises/instruments/ThermometerChoiceExercise.h"

#include "exercises/frame/FramePictures.h"
#include "exercises/instruments/InstrumentLayout.h"
#include "exercises/instruments/ThermometerTable.h"
#include "exercises/instruments/Thermometers.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
// Left edges, in twips, of the three thermometers, 1080 apart; the mark under thermometer k sits
// 120 twips further right, so thermometer 2 at 5040 has its mark at 5160.
constexpr int kThermometerLeft[] = {3960, 5040, 6120};

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {1200, 5040};
    l.markPlace = {1800, 4080};
    l.decoration = {7080, 120, 4935, 8055};
    l.decorationPicture = QStringLiteral("kind11.wmf");
    return l;
}

// The question, the picture of each of the three thermometers, the right thermometer.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::named("het plaatje van een thermometer",
                      BankFields::integers(1, 3, 1, ThermometerTable::kChoicePictures)),
    BankFields::as(BankFields::Role::Answer, BankFields::integer(4, 1, 3))};

// The three thermometers the child chooses from.
constexpr const char* kThermometers = "Beeld2/thermo%1.gif";
// Field k of a line fills the %1 of the pattern for thermometer k, within the same range that
// kLineRules checks for fields 1 to 3.
constexpr LineFile kLineFiles[] = {
    LineFiles::numbered(1, kThermometers, 1, ThermometerTable::kChoicePictures),
    LineFiles::numbered(2, kThermometers, 1, ThermometerTable::kChoicePictures),
    LineFiles::numbered(3, kThermometers, 1, ThermometerTable::kChoicePictures)};

// The empty thermometer, shown before the first question; the smiling and the sad face of the
// verdict, beside the frame's marks under the thermometers.
constexpr FixedFile kEmptyThermometer =
    FixedFiles::run(FixedFiles::decoration(kThermometers), 0, 0, 2);
// Both faces go on imgControle in kindShowSolution rather than under the thermometers.
constexpr FixedFile kSmiling =
    FixedFiles::question("Beeld/design/gezicht_blij.png", FramePictures::kWithoutMarks);
constexpr FixedFile kSad =
    FixedFiles::question("Beeld/design/gezicht_droef.png", FramePictures::kWithoutMarks);

// Five fields per line match what kindLoadQuestion copies: fields 0 to 3 into txtWoordA and field
// 4 into txtWoordB1.
BankSpec bank() {
    BankSpec b;
    b.fixedFiles = {kEmptyThermometer, kSmiling, kSad};
    b.level1File = QStringLiteral("temperatuur1.txt");
    b.a = 15;
    b.b = 2;
    b.lastLine = 25;
    b.fields = 5;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    return b;
}
} // namespace

// Moves the frame's score and timer labels, then builds the instructions, the hidden question
// labels, the three clickable thermometers with their hidden marks, and the hidden value fields.
ThermometerChoiceExercise::ThermometerChoiceExercise(const ExerciseEntry& entry,
                                                     const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), bank()) {
    placeControl(lbl1, {1080, 6240, 2175, 375});
    placeScoreNumber(1080, 6600);
    placeControl(lbl2, {1680, 6600, 975, 615});
    placeControl(lblMaxScore, {2640, 6600, 735, 615});
    placeControl(lblTijd3, {960, 3120, 1935, 375});
    placeControl(lblTijd, {2760, 3000, 495, 495});
    placeControl(lblTijd2, {960, 3480, 2415, 375});

    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Klik op de juiste thermometer."),
              {360, 480, 5175, 495}, text, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {840, 1080, 2775, 495}, {15.75, true, true}, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), {840, 1440, 2775, 375}, text,
                         {kDarkRed});
    // The question and its heading stay hidden until kindStart shows them.
    lblVraag2->hide();
    lblVraag->hide();

    for (int k = 0; k < 3; ++k) {
        imgTemp[k] = new ImageControl(this, QStringLiteral("imgTemp%1").arg(k + 1));
        placeControl(imgTemp[k], {kThermometerLeft[k], 1680, 615, 5295});
        imgTemp[k]->setKeepsLookWhenDisabled(true); // a closed thermometer looks the same
        // The click passes the 1-based number k + 1; imgTemp_Click subtracts one again to find the
        // control.
        connect(imgTemp[k], &ImageControl::Click, this, [this, k] { imgTemp_Click(k + 1); });
        imgControleer[k] = new ImageControl(this, QStringLiteral("imgControleer%1").arg(k + 1));
        placeControl(imgControleer[k], {kThermometerLeft[k] + 120, 6960, 495, 495});
        imgControleer[k]->hide();
    }
    addChoiceControls(imgTemp);
    // These two hidden images only hold the wrong and the right mark; MarkChoiceThermometers
    // copies their pictures onto the marks under the thermometers.
    imgControle1 = new ImageControl(this, QStringLiteral("imgControle1"));
    imgControle1->setPicture(FixedFiles::load(FramePictures::kWrongMark));
    imgControle1->hide();
    imgControle2 = new ImageControl(this, QStringLiteral("imgControle2"));
    imgControle2->setPicture(FixedFiles::load(FramePictures::kRightMark));
    imgControle2->hide();

    // The hidden fields hold the current line: fields 0 to 3 in txtWoordA, the right thermometer
    // in txtWoordB1, and the child's choice in txtAntwoord.
    for (int i = 0; i < 4; ++i)
        txtWoordA[i] = makeHiddenValue(this, QStringLiteral("txtWoordA%1").arg(i + 1), QString());
    txtWoordB1 = makeHiddenValue(this, QStringLiteral("txtWoordB1"), QString());
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
}

// The reset leaves the question and the marks of a finished series in view until "Starten".
void ThermometerChoiceExercise::kindReset() {
    txtAntwoord->clear();
    for (ImageControl* t : imgTemp)
        t->setPicture(FixedFiles::load(kEmptyThermometer));
    // The clips are reloaded at every reset and played by kindShowSolution.
    goodSound_ = LoadSoundFile(QStringLiteral("goed.wav"));
    wrongSound_ = LoadSoundFile(QStringLiteral("fout.wav"));
}

void ThermometerChoiceExercise::kindLoadQuestion(const QStringList& fields) {
    // QStringList::value gives an empty string for a missing field, so a short line leaves the
    // field empty instead of failing.
    for (int i = 0; i < 4; ++i)
        txtWoordA[i]->setText(fields.value(i));
    txtWoordB1->setText(fields.value(4));
    for (int k = 1; k <= 3; ++k)
        ShowChoiceThermometer(k, fields);
    // Marks left from the previous question are hidden, so a new question opens without marks.
    for (ImageControl* mark : imgControleer)
        mark->hide();
}

FileTexts ThermometerChoiceExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag, fields.value(0), 0);
    return texts;
}

// Field k of the line names thermometer k; a thermometer the child cannot see was refused with
// the bank.
void ThermometerChoiceExercise::ShowChoiceThermometer(int thermometer, const QStringList& fields) {
    // Thermometer 1 to 3 maps to imgTemp index 0 to 2.
    imgTemp[thermometer - 1]->setPicture(linePicture(thermometer, fields));
}

void ThermometerChoiceExercise::kindStart() {
    lblVraag->show();
    lblVraag2->show();
}

void ThermometerChoiceExercise::kindNext() {
    // Clearing the choice keeps the previous question's number from being judged against the new
    // answer.
    txtAntwoord->clear();
}

void ThermometerChoiceExercise::imgTemp_Click(int thermometer) {
    // A click on a disabled thermometer, or while no question is open, is ignored and judges
    // nothing.
    if (!imgTemp[thermometer - 1]->isEnabled() || !questionOpen())
        return;
    txtAntwoord->setText(QString::number(thermometer));
    CheckThermometerChoice();
}

void ThermometerChoiceExercise::CheckThermometerChoice() {
    // Compared as text: a click on thermometer 2 writes "2", which is right only if txtWoordB1
    // holds "2".
    clickRight_ = txtAntwoord->text() == txtWoordB1->text();
    // The flag is set only for the duration of RecordVerdict, so kindShowSolution knows whether a
    // click is being judged; any other call, such as after a time-out, finds it false.
    judgingClick_ = true;
    RecordVerdict(clickRight_);
    judgingClick_ = false;
}

// After a click or a time-out: the smiling or the sad face with its clip (this screen plays
// them itself, after the face is up), and the marks under the thermometers.
void ThermometerChoiceExercise::kindShowSolution() {
    // The smiling face needs both a judged click and a right one; without a click the sad face and
    // the wrong clip are shown.
    const bool right = judgingClick_ && clickRight_;
    imgControle->setPicture(FixedFiles::load(right ? kSmiling : kSad));
    PlaySoundClip(right ? goodSound_ : wrongSound_);
    MarkChoiceThermometers();
}

void ThermometerChoiceExercise::MarkChoiceThermometers() {
    // Turns the answer text into the number of the right thermometer; if that number is not 1 to
    // 3, all three thermometers get the wrong mark.
    const int right = Thermometers::markedThermometer(txtWoordB1->text());
    for (int k = 1; k <= 3; ++k) {
        ImageControl* mark = imgControleer[k - 1];
        mark->setPicture(k == right ? imgControle2->picture() : imgControle1->picture());
        mark->show();
    }
}
