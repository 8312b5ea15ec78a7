// Screen code: frmProcent5
#include "exercises/percent/SaleDiscountExercise.h"

#include "calculator/frmRekenapparaat.h"
#include "exercises/percent/PercentLogic.h"
#include "platform/DutchNumbers.h"
#include "screens/ScreenRegistry.h"
#include "services/NumberKeyFilter.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {
// The child asking and the car on sale decorate; the child presses the calculator's button.
constexpr FixedFile kAsking = FixedFiles::decoration("Beeld/vragend.gif");
constexpr FixedFile kCar = FixedFiles::decoration("Beeld/sportwagen2.gif");
// A pressed-state picture, used for the calculator image so that it looks pressed when clicked.
constexpr FixedFile kCalculatorButton = FixedFiles::pressed("Beeld/design/rekenen.png");
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kDarkGreen(0, 0x40, 0);
// The colour of the texts filled in from the bank: article names, prices, discounts and the
// repeated names.
const QColor kFieldGreen(0, 0x40, 0);
// judgeBox paints a wrong box in this colour, and clearBoxes turns it back to kNavy.
const QColor kWrong(0xFF, 0, 0);
// The yellow background of the three answer boxes that the instructions point the child to.
const QColor kYellowBox(0xFF, 0xFF, 0xC0);
// The registry name used to find, load or show the calculator screen.
const QString kCalculator = QStringLiteral("frmRekenapparaat");

// All places are in twips and are handed to the frame, which positions its own controls.
FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {5400, 5280};
    l.markPlace = {4440, 5280};
    l.scorePlace = {11400, 6360};
    l.decoration = {7800, 2760, 3495, 3735};
    l.decorationPicture = QStringLiteral("winkelwagen.gif");
    return l;
}

// The two articles (name, price, discount), then the worked answer in five lines.
constexpr BankFields::Rule kQuestionRules[] = {
    BankFields::named("een artikel", BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::named("een prijs", BankFields::read(1, 1, BankFields::Role::Question)),
    BankFields::named("een korting", BankFields::read(2, 2, BankFields::Role::Question)),
    BankFields::named("een artikel", BankFields::read(3, 3, BankFields::Role::Question)),
    BankFields::named("een prijs", BankFields::read(4, 4, BankFields::Role::Question)),
    BankFields::named("een korting", BankFields::read(5, 5, BankFields::Role::Question)),
    BankFields::as(BankFields::Role::Solution, BankFields::text(6, 10))};
// The three answers as the child types them into the three boxes, then an accepted other form
// of each ("45" or "45,00"): one form of each that the child can type is enough, and an empty
// other form means there is none ("45|36|81|||").
constexpr BankFields::Rule kAnswerKeyRules[] = {
    BankFields::typedForms(0, 5, ExerciseForm::kAnswerBoxLength, numberKeyDecision, 3)};

// Only the question banks are named here. The answer banks beside them come in through
// otherDataFiles and are read in kindCheckBank.
BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("procent5a.txt");
    b.level2File = QStringLiteral("procent5b.txt");
    b.rules = kQuestionRules;
    b.fixedFiles = {kAsking, kCar, kCalculatorButton};
    return b;
}

} // namespace

// Builds the instruction labels and the hidden value fields, then the start screen, the question
// and the solution. tmrKleuren steps the colour cycle every 600 ms, but only while ShowStartScreen
// has started it.
SaleDiscountExercise::SaleDiscountExercise(const ExerciseEntry& entry, const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Gebruik het rekenapparaat. Tik je antwoorden in de GELE vakjes."),
              {360, 480, 11895, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Klik daarna op de knop 'Juist ?'."),
              {360, 840, 11895, 495}, text, {kNavy});
    // Holds how many boxes were right at the last check, 0 to 3, as text. clearBoxes sets it back
    // to "0".
    txtResultaat = makeHiddenValue(this, QStringLiteral("txtResultaat"), QStringLiteral("0"));
    // Holds the current colour step as text. tmrKleuren_Timer reads it back, advances it and
    // writes it again. It starts at "1" to match the colours buildStartScreen gives the labels.
    txtKleuren = makeHiddenValue(this, QStringLiteral("txtKleuren"), QStringLiteral("1"));
    // txtWoordA takes the six question fields, txtWoordB the five solution lines, and txtWoordC
    // the six answer-key fields: three answers, then their other forms.
    for (int i = 0; i < 6; ++i)
        txtWoordA[i] = makeHiddenValue(this, QStringLiteral("txtWoordA%1").arg(i + 1), QString());
    for (int i = 0; i < 5; ++i)
        txtWoordB[i] = makeHiddenValue(this, QStringLiteral("txtWoordB%1").arg(i + 1), QString());
    for (int i = 0; i < 6; ++i)
        txtWoordC[i] = makeHiddenValue(this, QStringLiteral("txtWoordC%1").arg(i + 1), QString());
    // The build steps fill startControls and exerciseControls. ShowStartScreen and
    // ShowExerciseScreen swap these two lists, so every control must join one of them to be hidden
    // at the right time.
    buildStartScreen();
    buildQuestion();
    buildSolution();
    tmrKleuren = new QTimer(this);
    tmrKleuren->setObjectName(QStringLiteral("tmrKleuren"));
    tmrKleuren->setInterval(600);
    connect(tmrKleuren, &QTimer::timeout, this, &SaleDiscountExercise::tmrKleuren_Timer);
    // img1 belongs to the exercise screen. It stays hidden until ShowExerciseScreen shows it.
    img1->hide();
}

void SaleDiscountExercise::buildStartScreen() {
    img2 = new ImageControl(this, QStringLiteral("img2"));
    img2->setGeometry(Twips::rect(360, 1320, 4455, 6015));
    img3 = new ImageControl(this, QStringLiteral("img3"));
    img3->setGeometry(Twips::rect(4080, 1920, 7095, 3255));
    // Step 1's colours, the same step txtKleuren starts at, so the first tick moves on to step 2.
    const PercentLogic::ColourPair first = PercentLogic::startScreenColours(1);
    lblKopen = makeLabel(this, QStringLiteral("lblKopen"), QStringLiteral("Kopen ?"),
                         {840, 1800, 2535, 555}, {21.75, true}, {first.kopen});
    lblBetalen = makeLabel(this, QStringLiteral("lblBetalen"), QStringLiteral("Betalen ?"),
                           {840, 2280, 2535, 555}, {21.75, true}, {first.betalen});
    startControls = {img2, img3, lblKopen, lblBetalen};
}

// Every label made through word joins exerciseControls and so disappears while the start screen is
// up.
void SaleDiscountExercise::buildQuestion() {
    const FontSpec text(15.75, true);
    auto word = [&](const char* name, const QString& caption, QRect place, QColor colour) {
        QLabel* l = makeLabel(this, QString::fromLatin1(name), caption, place, text, {colour});
        exerciseControls.push_back(l);
        return l;
    };
    word("lblVraag7", QStringLiteral("Dit is de opgave :"), {360, 1320, 3615, 495}, kDarkBlue)
        ->setFont(fontOf({15.75, true, true}));
    word("lblVraag8", QStringLiteral("Een grote winkel houdt uitverkoop. We kopen het volgende :"),
         {360, 1800, 11295, 495}, kDarkRed);
    // The two articles, one line each: name "van" price "met een korting van" discount.
    const char* names[2][5] = {{"lblVraag", "lblVraag9", "lblVraag3", "lblVraag11", "lblVraag5"},
                               {"lblVraag2", "lblVraag10", "lblVraag4", "lblVraag12", "lblVraag6"}};
    // Two rows 360 twips apart. itemLabels holds the two names at 0 and 1, the two prices at 2 and
    // 3, and the two discounts at 4 and 5; kindFileTexts depends on this order.
    for (int row = 0; row < 2; ++row) {
        const int top = 2160 + 360 * row;
        itemLabels[row] = word(names[row][0], QString(), {600, top, 3255, 375}, kFieldGreen);
        word(names[row][1], QStringLiteral("van"), {3840, top, 615, 375}, kDarkRed);
        itemLabels[2 + row] = word(names[row][2], QString(), {4440, top, 1695, 375}, kFieldGreen);
        itemLabels[2 + row]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        word(names[row][3], QStringLiteral("met een korting van"), {6240, top, 3135, 375},
             kDarkRed);
        itemLabels[4 + row] = word(names[row][4], QString(), {9360, top, 1095, 375}, kFieldGreen);
    }
    word("lblVraag13", QStringLiteral("We betalen voor deze zaken :"), {360, 2880, 5415, 375},
         kDarkRed);
    // These two labels repeat the first and second article names in front of "kost nu".
    lblVraag14 = word("lblVraag14", QString(), {840, 3360, 3375, 375}, kFieldGreen);
    word("lblVraag16", QStringLiteral("kost nu"), {4200, 3360, 1215, 375}, kDarkRed);
    lblVraag15 = word("lblVraag15", QString(), {840, 3960, 3375, 375}, kFieldGreen);
    word("lblVraag17", QStringLiteral("kost nu"), {4200, 3960, 1215, 375}, kDarkRed);
    const char* boxNames[3] = {"txtAntwoord", "txtAntwoord2", "txtAntwoord3"};
    // The first two boxes take the new price of each article. The third sits below line1 at 4440
    // and takes the total.
    const int boxTops[3] = {3240, 3840, 4560};
    const char* euroNames[3] = {"lblVraag18", "lblVraag19", "lblVraag20"};
    for (int i = 0; i < 3; ++i) {
        boxes[i] =
            makeTextBox(this, QString::fromLatin1(boxNames[i]), {5520, boxTops[i], 1575, 525},
                        {18, true}, {kNavy, kYellowBox}, Qt::AlignHCenter);
        // kAnswerKeyRules is built from the same kAnswerBoxLength and numberKeyDecision, so the
        // answer bank is checked against what these boxes accept.
        boxes[i]->setMaxLength(kAnswerBoxLength);
        installNumberKeyFilter(boxes[i]);
        exerciseControls.push_back(boxes[i]);
        // The euro sign sits 240 twips below its box's top.
        word(euroNames[i], QStringLiteral("€"), {7200, boxTops[i] + 240, 375, 375}, kDarkRed);
    }
    addAnswerBoxes({boxes[0], boxes[1], boxes[2]});
    auto* line1 =
        new LineControl(this, QStringLiteral("line1"), 5160, 4440, 7560, 4440, kDarkRed, 4);
    exerciseControls.push_back(line1);
    // The caption runs on to the picture it points at rather than breaking its arrows off.
    word("lblRekenapparaat", QStringLiteral("Klik op mij  >>>"), {1200, 5400, 2400, 375}, kNavy)
        ->setWordWrap(false);
    // A click opens the calculator through imgRekenapparaat_Click.
    auto* calculator = new ImageControl(this, QStringLiteral("imgRekenapparaat"));
    calculator->setGeometry(Twips::rect(3600, 5280, 405, 570));
    calculator->setToolTip(QStringLiteral("REKENAPPARAATJE"));
    calculator->setPressedPicture(FixedFiles::load(kCalculatorButton));
    connect(calculator, &ImageControl::Click, this, &SaleDiscountExercise::imgRekenapparaat_Click);
    exerciseControls.push_back(calculator);
}

void SaleDiscountExercise::buildSolution() {
    // Just below "Volgende", which ends at 6015: a label on its lower edge would take its clicks.
    solution[0] =
        makeLabel(this, QStringLiteral("lblAntwoord6"), QStringLiteral("Het juiste antwoord :"),
                  {5040, 6015, 5295, 360}, {15.75, true, true}, {kDarkBlue});
    // solution[1] is named lblAntwoord and the next four lblAntwoord2 to lblAntwoord5. They stand
    // 360 twips apart from 6360 down.
    for (int i = 0; i < 5; ++i)
        solution[i + 1] = makeLabel(
            this,
            i == 0 ? QStringLiteral("lblAntwoord") : QStringLiteral("lblAntwoord%1").arg(i + 1),
            QString(), {5040, 6360 + 360 * i, 6255, 375}, {15.75, true}, {kDarkRed});
    declarePhrase(std::vector<QWidget*>(solution.begin(), solution.end()));
    // The solution stays hidden until kindShowSolution.
    setSolutionShown(false);
}

void SaleDiscountExercise::setSolutionShown(bool shown) {
    for (QLabel* l : solution)
        l->setVisible(shown);
}

// The colour goes back to navy because judgeBox leaves each box green or red.
void SaleDiscountExercise::clearBoxes() {
    for (QLineEdit* box : boxes) {
        box->clear();
        setTextColour(box, kNavy);
    }
    txtResultaat->setText(QStringLiteral("0"));
}

// Puts the start pictures back, shows the start screen with its timer running, and clears the
// answers and the solution before a new series.
void SaleDiscountExercise::kindReset() {
    img2->setPicture(FixedFiles::load(kAsking));
    img3->setPicture(FixedFiles::load(kCar));
    ShowStartScreen();
    clearBoxes();
    setSolutionShown(false);
    // An open calculator goes away with its display kept; a missing one is made, hidden.
    if (Form* calculator = screens().find(kCalculator))
        calculator->hide();
    else if (screens().knows(kCalculator))
        screens().load(kCalculator);
}

// The timer runs only while the start screen is shown. ShowExerciseScreen, reached through
// kindStart, stops it.
void SaleDiscountExercise::ShowStartScreen() {
    tmrKleuren->start();
    for (QWidget* w : startControls)
        w->show();
    img1->hide();
    for (QWidget* w : exerciseControls)
        w->hide();
}

void SaleDiscountExercise::ShowExerciseScreen() {
    tmrKleuren->stop();
    img1->show();
    for (QWidget* w : startControls)
        w->hide();
    for (QWidget* w : exerciseControls)
        w->show();
}

// The step is read from txtKleuren rather than kept in a member. "6" becomes step 1 and "3"
// becomes step 4, and both labels are recoloured together.
void SaleDiscountExercise::tmrKleuren_Timer() {
    const int step = PercentLogic::nextColourStep(
        static_cast<int>(DutchNumbers::leadingValue(txtKleuren->text())));
    txtKleuren->setText(QString::number(step));
    const PercentLogic::ColourPair colours = PercentLogic::startScreenColours(step);
    setTextColour(lblKopen, colours.kopen);
    setTextColour(lblBetalen, colours.betalen);
}

void SaleDiscountExercise::imgRekenapparaat_Click() {
    showCalculator();
}

// Fields 0 to 5 are the two articles' name, price and discount, and fields 6 to 10 are the five
// solution lines.
void SaleDiscountExercise::kindLoadQuestion(const QStringList& fields) {
    for (int i = 0; i < 6; ++i)
        txtWoordA[i]->setText(fields.value(i));
    for (int i = 0; i < 5; ++i)
        txtWoordB[i]->setText(fields.value(6 + i));
}

FileTexts SaleDiscountExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    // Names, prices and discounts: first article, then second.
    const int itemFields[6] = {0, 3, 1, 4, 2, 5};
    for (int i = 0; i < 6; ++i)
        texts.question(itemLabels[i], fields.value(itemFields[i]), itemFields[i]);
    texts.question(lblVraag14, fields.value(0), 0);
    texts.question(lblVraag15, fields.value(3), 3);
    for (int i = 0; i < 5; ++i)
        texts.atVerdict(solution[i + 1], fields.value(6 + i), 6 + i);
    return texts;
}

// The answer bank lies beside the question bank ("procent5a.txt" and "procent5a2.txt"), line for
// line: it is checked whole with the bank, and a question whose answer line is broken is refused.
namespace {
QString answerKeyOf(const QString& bank) {
    // Drops the last four characters and appends "2.txt": "procent5b.txt" gives "procent5b2.txt".
    // The bank name must end in a four-character extension such as ".txt".
    return bank.left(bank.size() - 4) + QStringLiteral("2.txt");
}
} // namespace

// The answer banks of both levels, derived from the two question bank names.
QStringList SaleDiscountExercise::otherDataFiles() const {
    return {answerKeyOf(bankSpec().level1File), answerKeyOf(bankSpec().level2File)};
}

// Answer-bank files are checked by kAnswerKeyRules, and every other file by the frame's own rules.
BankFields::Rules SaleDiscountExercise::rulesOf(const QString& file) const {
    if (otherDataFiles().contains(file))
        return kAnswerKeyRules;
    return ExerciseForm::rulesOf(file);
}

void SaleDiscountExercise::kindCheckBank(CheckedBank& bank) {
    // The path is derived from the bank being checked, so the level in use picks its own answer
    // bank. It is read up to the same last line as the question bank.
    AnswerKeyPath = answerKeyOf(bank.path());
    const int lastLine = bankSpec().lastLine;
    answerKey_ = CheckedBank::read(AnswerKeyPath, lastLine,
                                   CheckedBank::byRules(kAnswerKeyRules, AnswerKeyPath));
    // Without an answer bank, every question line from 1 to lastLine is refused, so no question
    // can be asked without answers.
    if (answerKey_.missing()) {
        for (int line = 1; line <= lastLine; ++line)
            bank.refuse({answerKey_.fileName(), line, LineFault::What::Missing});
        return;
    }
    // Each faulty answer line refuses its question in the question bank.
    for (const LineFault& fault : answerKey_.faults())
        bank.refuse(fault);
}

// The answer line of the question, good since the series started.
void SaleDiscountExercise::kindLoadAnswerKey() {
    // The answer bank runs line for line with the question bank, so the question's line number
    // picks its answers.
    CurrentAnswerLine = currentLine();
    const QStringList fields = answerKey_.fields(CurrentAnswerLine);
    for (int i = 0; i < 6; ++i)
        txtWoordC[i]->setText(fields.value(i));
}

void SaleDiscountExercise::kindNext() {
    clearBoxes();
    setSolutionShown(false);
}

// The box's text is accepted if it matches the answer or its other form. The box is then coloured
// green or red, and that colour stays until clearBoxes.
bool SaleDiscountExercise::judgeBox(QLineEdit* box, const QString& answer,
                                    const QString& alternative) {
    const bool right = BankFields::isAccepted(box->text(), {answer, alternative});
    setTextColour(box, right ? kDarkGreen : kWrong);
    return right;
}

void SaleDiscountExercise::cmdControle_Click() {
    // A click while no question is open does nothing.
    if (!questionOpen())
        return;
    int right = 0;
    // Each box is judged by itself: box i uses answer i and other form i + 3. For example,
    // "45|36|81|||" puts "45" in the first box's answer and leaves its other form empty.
    for (int i = 0; i < 3; ++i)
        right += judgeBox(boxes[i], txtWoordC[i]->text(), txtWoordC[i + 3]->text()) ? 1 : 0;
    txtResultaat->setText(QString::number(right));
    // Only all three boxes right counts as a right answer. txtResultaat keeps the partial count.
    RecordVerdict(right == 3);
}

void SaleDiscountExercise::kindShowSolution() {
    setSolutionShown(true);
}
