/*
 * Runs a figure-measure screen: a pictured figure and a question, a number typed in the yellow
 * box, and a verdict against the bank's answer. A FigureMeasureScreen row sets the banks, the
 * wording and the places, and each bank line gives the picture, the worked solution, the answer
 * and the unit. kindLoadQuestion keeps the answer in a hidden box, kindFileTexts places the unit
 * and the solution, and cmdControle_Click hands the verdict to RecordVerdict, after which
 * kindShowSolution reveals the solution. With levels, the question, the box and the figure stay
 * hidden between series until showQuestion.
 */
#include "exercises/figures/FigureMeasureExercise.h"

#include "platform/DutchNumbers.h"
#include "screens/ScreenTable.h"
#include "services/NumberKeyFilter.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

// Frame parts at fixed twips; only the decoration and its picture come from the screen row.
FrameLayout layoutOf(const FigureMeasureScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {1680, 3960};
    layout.markPlace = {4080, 6480};
    layout.countdownTop = 3480;
    layout.decoration = s.decorationPlace;
    layout.decorationPicture = QString::fromLatin1(s.decoration);
    return layout;
}

// The figure's picture, the worked answer, the answer typed through the number-key filter, and
// the unit beside the box.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het plaatje van de figuur",
                      BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::as(BankFields::Role::Solution, BankFields::text(1, 1)),
    BankFields::typed(2, 2, ExerciseForm::kAnswerBoxLength, numberKeyDecision),
    BankFields::named("de eenheid", BankFields::read(3, 3, BankFields::Role::Caption))};

// The figure whose measures the child reads.
constexpr LineFile kLineFiles[] = {LineFiles::path(0)};

BankSpec bankOf(const FigureMeasureScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank1);
    bank.level2File = QString::fromLatin1(s.bank2);
    bank.a = 8;
    bank.b = 1;
    bank.lastLine = 13;
    bank.rules = kLineRules;
    bank.lineFiles = kLineFiles;
    return bank;
}

} // namespace

FigureMeasureExercise::FigureMeasureExercise(const ExerciseEntry& entry,
                                             const FrameOptions& options,
                                             const FigureMeasureScreen& screen)
    : ExerciseForm(entry, options, layoutOf(screen), bankOf(screen)), screen_(screen) {
    const FontSpec text(15.75, true);
    const FontSpec heading(15.75, true, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 10 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 8055, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Tik je antwoord in het GELE vakje."),
              {360, 480, 11415, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 5055, 495}, text, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 3615, 495}, heading, {kDarkBlue});
    // Screens with a level-2 wording get a wider question label: 5655 twips on frmVlakte6 against
    // 5055 on frmInhoudK5.
    const int questionWidth = screen.wording2 ? 5655 : 5055;
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(),
                         {360, 1800, questionWidth, 735}, text, {kDarkRed});
    lblVraag->setWordWrap(true);
    // The box takes only what the number-key filter lets through, up to kAnswerBoxLength
    // characters.
    txtAntwoord = makeTextBox(this, QStringLiteral("txtAntwoord"), {1680, 2760, 1935, 615},
                              {21.75, true}, {kNavy, QColor(0xFF, 0xFF, 0xC0)}, Qt::AlignHCenter);
    txtAntwoord->setMaxLength(kAnswerBoxLength);
    installNumberKeyFilter(txtAntwoord);
    addAnswerBoxes({txtAntwoord});
    lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QString(), {3720, 2880, 975, 495},
                          {18, true}, {kNavy});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {1080, 4800, 3615, 495}, heading, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {360, 5160, 5655, 1095},
                            text, {kDarkRed});
    lblAntwoord->setWordWrap(true);
    declarePhrase({lblAntwoord2, lblAntwoord});
    img2 = new ImageControl(this, QStringLiteral("img2"));
    const QRect f = screen.figurePlace;
    img2->setGeometry(Twips::rect(f.x(), f.y(), f.width(), f.height()));
    img2->raise(); // the figure lies in front of the child where they overlap
    // Hidden holders filled by kindLoadQuestion: the expected answer, the worked solution and the
    // unit.
    txtOplossing = makeHiddenValue(this, QStringLiteral("txtOplossing"), QString());
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    // The question and the solution stay hidden until kindStart or the verdict shows them.
    for (QLabel* l : {lblVraag2, lblVraag, lblVraag3, lblAntwoord2, lblAntwoord})
        l->hide();
    if (hidesBetweenSeries()) {
        txtAntwoord->hide();
        img2->hide();
    }
    placeFrameParts();
    // Tab goes from the answer box to the start button.
    setTabOrder(txtAntwoord, cmdStarten);
}

// The countdown and the score lie a little further right and lower than on the typed drills.
void FigureMeasureExercise::placeFrameParts() {
    // lblTijd3 is checked first, since the countdown labels need not exist; when it does, all
    // three are placed together.
    if (lblTijd3) {
        lblTijd3->setGeometry(Twips::rect(720, 3480, 1935, 495));
        lblTijd->setGeometry(Twips::rect(2640, 3360, 495, 495));
        lblTijd2->setGeometry(Twips::rect(3240, 3480, 2415, 495));
    }
    // Each score label moves 240 twips right and 120 down from where the frame put it.
    for (QLabel* l : {lbl1, lblScore, lbl2, lblMaxScore})
        l->move(l->pos() + Twips::point(240, 120));
}

// Gives the level-2 wording only when the screen has one and the chosen level reads as anything
// but 1; frmInhoudK5, with no second wording, always asks its first.
QString FigureMeasureExercise::wording() const {
    const bool levelTwo = screen_.wording2 && DutchNumbers::leadingValue(txtNiveau->text()) != 1;
    return QString::fromUtf8(levelTwo ? screen_.wording2 : screen_.wording1);
}

// Empties the typed answer and the shown solution; with levels the question labels and the box
// also hide until showQuestion.
void FigureMeasureExercise::ClearAnswer() {
    txtAntwoord->clear();
    lblAntwoord->clear();
    lblAntwoord->hide();
    lblAntwoord2->hide();
    if (hidesBetweenSeries())
        for (QWidget* w : {static_cast<QWidget*>(txtAntwoord), static_cast<QWidget*>(lblVraag),
                           static_cast<QWidget*>(lblVraag2), static_cast<QWidget*>(lblVraag3)})
            w->hide();
}

// The wording is written again after clearing so it matches the current level.
void FigureMeasureExercise::kindReset() {
    if (hidesBetweenSeries())
        img2->hide();
    ClearAnswer();
    lblVraag->setText(wording());
}

void FigureMeasureExercise::kindLevelChosen() {
    lblVraag->setText(wording());
}

// Field 2, the answer, goes to txtOplossing for the exact comparison; fields 1 and 3 are kept as
// the worked solution and the unit.
void FigureMeasureExercise::kindLoadQuestion(const QStringList& fields) {
    img2->setPicture(linePicture(0, fields));
    txtWoordA1->setText(fields.value(1));
    txtWoordA2->setText(fields.value(3));
    txtOplossing->setText(fields.value(2));
}

// The unit beside the answer box, and the worked solution at the verdict: it breaks between its
// terms, never inside a measure, whoever wrote the bank.
FileTexts FigureMeasureExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag3, fields.value(3), 3, BankFields::Role::Caption);
    texts.atVerdict(lblAntwoord, DutchNumbers::keepMeasuresWhole(fields.value(1)), 1);
    return texts;
}

void FigureMeasureExercise::showQuestion() {
    for (QLabel* l : {lblVraag, lblVraag2, lblVraag3})
        l->show();
    if (hidesBetweenSeries()) {
        img2->show();
        txtAntwoord->show();
    }
}

void FigureMeasureExercise::kindStart() {
    showQuestion();
}

// Clears the last answer; with levels the question comes back at once for the next figure.
void FigureMeasureExercise::kindNext() {
    ClearAnswer();
    if (hidesBetweenSeries())
        showQuestion();
}

void FigureMeasureExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
}

// Plain text comparison: against a bank answer "24", typing "24" is right but "24,0" is wrong.
void FigureMeasureExercise::cmdControle_Click() {
    RecordVerdict(txtAntwoord->text() == txtOplossing->text());
}
