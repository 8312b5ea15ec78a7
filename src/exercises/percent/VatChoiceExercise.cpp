/*
 * A choose-the-vat exercise used by two screens. Six coloured vats stand side by side, each with a
 * grey cover hanging from its top whose height comes from the question line, and the child clicks
 * the vat the question means. ChooseVat writes the vat number into txtAntwoord, and CheckVat
 * compares it with field 7 before recording the verdict. kindShowSolution then either starts
 * tmrVullen or offers Volgende at once, and FillChosenVat lowers the chosen vat's cover one fill
 * step at a time. covers_ mirrors each cover's height, so filling and the full-vat check need no
 * geometry read back.
 */
#include "exercises/percent/VatChoiceExercise.h"

#include "exercises/percent/PercentLogic.h"
#include "platform/DutchNumbers.h"
#include "screens/ScreenTable.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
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
// Vats and scales start here. A vat is kEmptyCover tall, so vats end at 4575 and the scales run
// down to 4560.
constexpr int kVatTop = 2160;
constexpr int kVatWidth = 1335;
// The wider gap between the third and fourth vats leaves room for the middle scale at x 6000.
constexpr int kVatLefts[6] = {1080, 2640, 4200, 6480, 8040, 9600};
// The liquid colour of each vat, indexed by vat number minus one.
const QColor kLiquids[6] = {QColor(0xFF, 0, 0),    QColor(0, 0xFF, 0),    QColor(0, 0, 0xFF),
                            QColor(0xFF, 0, 0xFF), QColor(0xFF, 0xFF, 0), QColor(0, 0xFF, 0xFF)};

// One row per screen, found by name through vatScreen. The rows differ in bank, decoration picture
// and decoration place.
const VatScreen kScreens[] = {
    {.name = "frmProcent3",
     .bank = "procent3.txt",
     .decoration = "kind14.wmf",
     .decorationPlace = {4200, 4680, 7455, 3615}},
    {.name = "frmInhoudL2",
     .bank = "inhoudL3.txt",
     .decoration = "kind29.wmf",
     .decorationPlace = {4320, 4680, 7335, 3615}},
};

FrameLayout screenLayout(const VatScreen& s) {
    FrameLayout l;
    l.actionPlace = {840, 5280};
    l.markPlace = {3000, 5280};
    l.countdownTop = 4680;
    l.decoration = s.decorationPlace;
    l.decorationPicture = QString::fromLatin1(s.decoration);
    return l;
}

// The question, the cover of each vat on the fill grid, the right vat, the answer text.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::named("de hoogte van een vat",
                      BankFields::integers(1, 6, PercentLogic::kFullCover,
                                           PercentLogic::kEmptyCover, PercentLogic::kFillStep)),
    BankFields::as(BankFields::Role::Answer, BankFields::integer(7, 1, 6)),
    BankFields::as(BankFields::Role::Solution, BankFields::text(8, 8))};

// Nine fields per line, matching indexes 0 to 8 of kLineRules.
BankSpec screenBank(const VatScreen& s) {
    BankSpec b;
    b.level1File = QString::fromLatin1(s.bank);
    b.fields = 9;
    b.rules = kLineRules;
    return b;
}
} // namespace

// Returns null for a name not in kScreens, and registerPercentScreens then skips that screen.
const VatScreen* vatScreen(const QString& name) {
    return findRow(kScreens, name);
}

// Builds the texts, which stay hidden until a question starts, then the hidden values, the 100 ms
// fill timer, the three scales and the six vats.
VatChoiceExercise::VatChoiceExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                     const VatScreen& screen)
    : ExerciseForm(entry, options, screenLayout(screen), screenBank(screen)) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Klik op het vak (1 tot 6) dat bedoeld wordt."), {360, 480, 9615, 495},
              text, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 960, 2775, 495}, {15.75, true, true}, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), {360, 1440, 6135, 375}, text,
                         {kDarkRed});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord was :"),
                  {6720, 960, 3855, 495}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {7800, 1320, 1770, 510},
                            {18, true}, {kDarkRed});
    declarePhrase({lblAntwoord2, lblAntwoord});
    for (QLabel* hidden : {lblVraag2, lblVraag, lblAntwoord2, lblAntwoord})
        hidden->hide();
    // Holds the chosen vat's number as text: "0" before any choice, cleared by kindNext.
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QStringLiteral("0"));
    // Placeholders "a1" to "a9" until a line is loaded. txtWoordA[7] holds the right vat that
    // CheckVat compares against.
    for (int i = 0; i < 9; ++i)
        txtWoordA[i] = makeHiddenValue(this, QStringLiteral("txtWoordA%1").arg(i + 1),
                                       QStringLiteral("a%1").arg(i + 1));
    tmrVullen = new QTimer(this);
    tmrVullen->setObjectName(QStringLiteral("tmrVullen"));
    tmrVullen->setInterval(100);
    connect(tmrVullen, &QTimer::timeout, this, &VatChoiceExercise::tmrVullen_Timer);
    buildScales();
    buildVats();
}

// Each vat: its liquid, the grey cover that hangs over it, its number and the picture that
// takes the click on the whole vat.
void VatChoiceExercise::buildVats() {
    // shpVatB is the full-height liquid. shpVat, the grey cover, is created after it and so is
    // drawn over it, with a height equal to the cover value measured from the vat's top.
    for (int i = 0; i < 6; ++i) {
        const int left = kVatLefts[i];
        shpVatB[i] = new ShapeControl(this, QStringLiteral("shpVat%1b").arg(i + 1));
        shpVatB[i]->setGeometry(Twips::rect(left, kVatTop, kVatWidth, PercentLogic::kEmptyCover));
        shpVatB[i]->setFill(kLiquids[i]);
        shpVatB[i]->setBorder(Qt::black, 2);
        shpVat[i] = new ShapeControl(this, QStringLiteral("shpVat%1").arg(i + 1));
        shpVat[i]->setFill(QColor(0xE0, 0xE0, 0xE0));
        shpVat[i]->setBorder(Qt::black, 2);
        // Every vat starts empty: the cover hides all of the liquid.
        setCover(i, PercentLogic::kEmptyCover);
        QLabel* number =
            makeLabel(this, QStringLiteral("Label%1").arg(i + 3), QString::number(i + 1),
                      {left + 480, 4200, 375, 375}, {15.75, true},
                      {QColor(0xFF, 0xFF, 0), kDarkBlue}, Qt::AlignCenter);
        imgVat[i] = new ImageControl(this, QStringLiteral("imgVat%1").arg(i + 1));
        markCaption(number, imgVat[i]); // the vat's click surface lies over its number
        // The click surface spans the whole vat and is created last among the vat's shapes, so
        // clicks on the cover or the liquid reach it.
        imgVat[i]->setGeometry(Twips::rect(left, kVatTop, kVatWidth, PercentLogic::kEmptyCover));
        imgVat[i]->setCursor(Qt::PointingHandCursor);
        // The vat is passed numbered from 1, as the bank's field 7 names it.
        connect(imgVat[i], &ImageControl::Click, this, [this, i] { ChooseVat(i + 1); });
    }
    addChoiceControls(imgVat);
}

// Three scales with a tick every 10 % of a vat.
void VatChoiceExercise::buildScales() {
    // Each scale has one upright and 11 ticks 240 twips apart, which is two fill steps or 10 %,
    // giving Line0 to Line35. Even ticks, every 20 %, are blue.
    int n = 0;
    for (const int x : {600, 6000, 11400}) {
        new LineControl(this, QStringLiteral("Line%1").arg(n++), x, kVatTop, x, 4560, Qt::black, 2);
        for (int i = 0; i <= 10; ++i) {
            const int y = kVatTop + 240 * i;
            const QColor tick = i % 2 == 0 ? QColor(0, 0, 0xFF) : QColor(0x80, 0, 0);
            new LineControl(this, QStringLiteral("Line%1").arg(n++), x - 240, y, x + 240, y, tick,
                            2);
        }
    }
}

// covers_ records the height so later fill steps and the full check can read it. A cover of 15
// leaves almost all the liquid showing.
void VatChoiceExercise::setCover(int index, int twips) {
    covers_[index] = twips;
    shpVat[index]->setGeometry(Twips::rect(kVatLefts[index], kVatTop, kVatWidth, twips));
}

// Stopping the fill first keeps a reset during filling from moving covers afterwards.
void VatChoiceExercise::kindReset() {
    tmrVullen->stop();
    lblAntwoord->clear();
    lblVraag->hide();
    lblVraag2->hide();
    for (int i = 0; i < 6; ++i)
        setCover(i, PercentLogic::kEmptyCover);
}

// A cover outside the vat is kept within it.
void VatChoiceExercise::kindLoadQuestion(const QStringList& fields) {
    for (int i = 0; i < 9; ++i)
        txtWoordA[i]->setText(fields.value(i));
    // Each cover is read from fields 1 to 6 and clamped to the vat: 3000 becomes 2415, and 0
    // becomes 15.
    for (int i = 0; i < 6; ++i) {
        const double value = DutchNumbers::leadingValue(fields.value(i + 1));
        setCover(i, std::clamp(static_cast<int>(value), PercentLogic::kFullCover,
                               PercentLogic::kEmptyCover));
    }
    // Clears the last verdict so a time-out on this question does not start a fill.
    chosenRight_ = false;
}

// The question comes from field 0, and the answer text from field 8 is shown at the verdict.
FileTexts VatChoiceExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag, fields.value(0), 0);
    texts.atVerdict(lblAntwoord, fields.value(8), 8);
    return texts;
}

void VatChoiceExercise::kindStart() {
    lblVraag->show();
    lblVraag2->show();
}

void VatChoiceExercise::kindNext() {
    tmrVullen->stop();
    txtAntwoord->clear();
    lblAntwoord->hide();
    lblAntwoord2->hide();
}

// Ignores clicks when no question is open and any number outside 1 to 6.
void VatChoiceExercise::ChooseVat(int n) {
    if (!questionOpen() || n < 1 || n > 6)
        return;
    txtAntwoord->setText(QString::number(n));
    CheckVat();
}

void VatChoiceExercise::CheckVat() {
    // The two texts are compared as they stand: a chosen "3" matches field 7 only if it reads "3".
    chosenRight_ = txtAntwoord->text() == txtWoordA[7]->text();
    RecordVerdict(chosenRight_);
}

// After an answer or a time-out: the answer text; a right vat starts filling, otherwise
// "Volgende" comes at once. The last answer of a series fills nothing: the series ends.
void VatChoiceExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
    // A right vat fills only when the series goes on. Otherwise Volgende is offered straight away.
    if (chosenRight_ && !seriesEnding())
        tmrVullen->start();
    else
        offerVolgende();
    // Reset so the next solution, for example after a time-out, does not fill.
    chosenRight_ = false;
}

bool VatChoiceExercise::seriesEnding() const {
    // The series ends when the number of questions asked equals the count read from txtAantalOef.
    return questionsAsked() == DutchNumbers::leadingValue(txtAantalOef->text());
}

void VatChoiceExercise::FillChosenVat() {
    // The vat is read back from txtAntwoord. Any value outside 1 to 6 leaves every cover as it is.
    const int n = static_cast<int>(DutchNumbers::leadingValue(txtAntwoord->text()));
    if (n < 1 || n > 6)
        return;
    // One fill step per call: 255 becomes 135 and then 15, where it stays.
    setCover(n - 1, PercentLogic::filledCover(covers_[n - 1]));
    // Volgende is offered once any of the six covers stands at kFullCover, not only the chosen
    // vat's.
    for (const int c : covers_)
        if (c == PercentLogic::kFullCover) {
            offerVolgende();
            break;
        }
}

// True while the fill timer is running.
bool VatChoiceExercise::filling() const {
    return tmrVullen->isActive();
}

// Volgende is both shown and enabled, since either alone would leave it unusable.
void VatChoiceExercise::offerVolgende() {
    cmdVolgende->setVisible(true);
    cmdVolgende->setEnabled(true);
}

// Opening the settings stops the fill, and nothing here starts it again.
void VatChoiceExercise::kindSettingsOpened() {
    tmrVullen->stop();
}
