// Screen code: frmMassa2
#include "exercises/instruments/BalanceOrderingExercise.h"

#include "exercises/instruments/BalanceBoard.h"
#include "exercises/instruments/InstrumentLayout.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Text, border and result colours; green and pink mark right and wrong boxes.
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kYellow(0xFF, 0xFF, 0xC0);
const QColor kGreen(0xC0, 0xFF, 0xC0);
const QColor kPink(0xFF, 0xC0, 0xC0);
// Left edges in twips of the six columns, 1560 apart, shared by the blocks above and the boxes
// below.
constexpr int kColumnLeft[] = {360, 1920, 3480, 5040, 6600, 8160};

// Where the frame puts its action button, its mark and the decoration picture on this screen, in
// twips.
FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {8880, 2760};
    l.markPlace = {8160, 4800};
    l.decoration = {9240, 4680, 2775, 3615};
    l.decorationPicture = QStringLiteral("zwaar.gif");
    return l;
}

// The blocks from the heaviest to the lightest, each index once.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::ranks(0, BalanceBoard::kBlocks - 1, 0, BalanceBoard::kBlocks - 1)};

// Six fields a line, one per block from heaviest to lightest, checked by kLineRules. The block,
// balance and hand pictures are listed as fixed files, and a, b and lastLine are handed on with
// the bank.
BankSpec bank() {
    BankSpec b;
    b.fixedFiles = {BalanceOrderingExercise::kBlockPictures,
                    BalanceOrderingExercise::kBalancePictures, BalanceOrderingExercise::kHand};
    b.level1File = QStringLiteral("massa6.txt");
    b.a = 10;
    b.b = 2;
    b.lastLine = 15;
    b.fields = 6;
    b.rules = kLineRules;
    return b;
}
} // namespace

BalanceOrderingExercise::BalanceOrderingExercise(const ExerciseEntry& entry,
                                                 const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), bank()) {
    placeControl(lbl1, {8640, 3720, 2415, 375});
    placeScoreNumber(8910, 4080);
    placeControl(lbl2, {9480, 4080, 1095, 615}); // "op" centred between the two numbers
    placeControl(lblMaxScore, {10530, 4080, 735, 615});
    placeControl(imgControle, {8160, 4800, 855, 855});
    placeControl(lblTijd3, {600, 5640, 1935, 375});
    placeControl(lblTijd, {2520, 5520, 735, 495});
    placeControl(lblTijd2, {720, 6000, 2415, 375});
    // chkTijd can be null, and the time setting is laid out only when it exists.
    if (chkTijd) {
        chkTijd->setText(QStringLiteral("120 "));
        placeControl(chkTijd, {120, 360, 930, 420}); // it ends where "seconden" begins
        // "seconden" takes a little more room: "Sluiten" moves a step to the right for it, and the
        // word stands on the line of "120".
        makeLabel(fraInstellen, QStringLiteral("Label5"), QStringLiteral("seconden"),
                  {1050, 390, 1500, 375}, {15.75, true}, {QColor(0xFF, 0, 0)});
        placeControl(cmdInstellen, {2580, 360, 1095, 495});
    }

    // The font that the four instruction lines share, at size 15.75.
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 10 oefeningen. Rangschik de blokjes van zwaar naar licht."),
              {360, 120, 10455, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Sleep ze in de juiste volgorde naar de GELE vakjes."),
              {360, 480, 7935, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Als je klaar bent, klik je op de knop 'Juist ?'."),
              {360, 840, 7095, 375}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("Gebruik de weegschaal om twee blokjes te wegen en zo te vergelijken."),
        {360, 1200, 10815, 375}, text, {kDarkRed});

    // The order matters: buildDrag registers the pans from buildBoard and the boxes from
    // buildBoxes as drop targets and hooks the block pictures, so it must come after both.
    buildBoard();
    buildBoxes();
    buildDrag();
    buildAnswerRow();
    buildResult();
    // These controls were placed before the balance picture was made, and as a later sibling it
    // would otherwise cover them; any of them may be null.
    for (QWidget* w : {static_cast<QWidget*>(lblTijd3), static_cast<QWidget*>(lblTijd),
                       static_cast<QWidget*>(lblTijd2), static_cast<QWidget*>(imgControle)})
        if (w)
            w->raise(); // in front of the balance
    // The hidden values that the drag fills: txtKeuze holds the picked block's index, txtPositie
    // its weight, and txtLinks and txtRechts the weights on the pans.
    txtKeuze = makeHiddenValue(this, QStringLiteral("txtKeuze"), QString());
    txtPositie = makeHiddenValue(this, QStringLiteral("txtPositie"), QString());
    txtLinks = makeHiddenValue(this, QStringLiteral("txtLinks"), QString());
    txtRechts = makeHiddenValue(this, QStringLiteral("txtRechts"), QString());
}

void BalanceOrderingExercise::buildBoard() {
    // Siblings made later lie above earlier ones, so the balance is drawn first and the pan
    // pictures and drop areas over it.
    imgWeegschaal = new ImageControl(this, QStringLiteral("imgWeegschaal"));
    placeControl(imgWeegschaal, {1080, 2760, 7410, 3930});
    imgBlokjeLinks = new ImageControl(this, QStringLiteral("imgBlokjeLinks"));
    // These first tops are replaced by panTops at the first weighing.
    placeControl(imgBlokjeLinks, {2040, 3360, 1575, 765});
    imgBlokjeRechts = new ImageControl(this, QStringLiteral("imgBlokjeRechts"));
    placeControl(imgBlokjeRechts, {6120, 3480, 1575, 765});
    imgLinks = new ImageControl(this, QStringLiteral("imgLinks"));
    // imgLinks and imgRechts get no picture here; they serve as the larger drop areas over each
    // pan.
    placeControl(imgLinks, {1440, 2760, 2655, 2535});
    imgRechts = new ImageControl(this, QStringLiteral("imgRechts"));
    placeControl(imgRechts, {5520, 2760, 2655, 2535});

    curHand = new ImageControl(this, QStringLiteral("curHand"));
    // curHand stays hidden and only holds the picture the cursor is made from; imgDrag likewise
    // holds the picked block's picture.
    placeControl(curHand, {0, 0, 480, 480});
    curHand->setPicture(FixedFiles::load(kHand));
    curHand->hide();
    imgDrag = new ImageControl(this, QStringLiteral("imgDrag"));
    imgDrag->hide();
    for (int i = 0; i < BalanceBoard::kBlocks; ++i) {
        imgBlokje[i] = new ImageControl(this, QStringLiteral("imgBlokje_%1").arg(i));
        placeControl(imgBlokje[i], {kColumnLeft[i], 1680, 1575, 765});
        // Each block has a hidden text that holds its field of the line.
        txtBlokje[i] = makeHiddenValue(this, QStringLiteral("txtBlokje_%1").arg(i), QString());
    }
    addChoiceControls(imgBlokje);
}

void BalanceOrderingExercise::buildBoxes() {
    for (int k = 0; k < BalanceBoard::kBlocks; ++k) {
        const int left = kColumnLeft[k];
        // Names count from 1, the arrays from 0.
        shpBlokjeB[k] = new ShapeControl(this, QStringLiteral("shpBlokjeB%1").arg(k + 1));
        placeControl(shpBlokjeB[k], {left, 6600, 1575, 735});
        shpBlokjeB[k]->setFill(kYellow);
        shpBlokjeB[k]->setBorder(kDarkBlue);
        imgBlokjeBox[k] = new ImageControl(this, QStringLiteral("imgBlokje%1").arg(k + 1));
        // The box picture sits 120 twips inside its yellow shape on every side.
        placeControl(imgBlokjeBox[k], {left + 120, 6720, 1335, 495});
        txtBlokjeB[k] = makeHiddenValue(this, QStringLiteral("txtBlokjeB%1").arg(k + 1), QString());
    }
}

void BalanceOrderingExercise::buildAnswerRow() {
    // The answer frame stays hidden until kindShowSolution shows it.
    fraAntwoord = makeFrame(this, QStringLiteral("fraAntwoord"),
                            QStringLiteral("  dit is de juiste volgorde"), {5040, 7440, 3855, 855},
                            {14.25, true}, {kDarkBlue, kYellow});
    for (int j = 0; j < BalanceBoard::kBlocks; ++j) {
        imgBlokjeJuist[j] =
            new ImageControl(fraAntwoord, QStringLiteral("imgBlokjeJuist_%1").arg(j));
        // Six small pictures, 600 twips apart, inside the frame.
        placeControl(imgBlokjeJuist[j], {120 + 600 * j, 360, 615, 375});
    }
    fraAntwoord->hide();
}

void BalanceOrderingExercise::buildResult() {
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QStringLiteral("Je hebt :"),
                             {6720, 5280, 1455, 375}, {15.75, true, true}, {kDarkBlue});
    // lblAntwoord holds the count of right boxes as text.
    lblAntwoord =
        makeLabel(this, QStringLiteral("lblAntwoord"), QStringLiteral("0"), {6720, 5640, 375, 495},
                  {21.75, true}, {QColor(0xFF, 0, 0)}, Qt::AlignHCenter | Qt::AlignTop);
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("blokjes juist geplaatst"),
                  {7200, 5760, 1935, 735}, {15.75, true}, {kDarkBlue});
    // Wrapping lets "blokjes juist geplaatst" take two lines in its 735-twip height.
    lblAntwoord2->setWordWrap(true);
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3})
        l->hide();
}

// The box texts in box order, 0 to 5, as rightBoxes reads them.
QStringList BalanceOrderingExercise::boxTexts() const {
    QStringList texts;
    for (QLineEdit* t : txtBlokjeB)
        texts << t->text();
    return texts;
}

// ---- The series ----

void BalanceOrderingExercise::kindReset() {
    imgWeegschaal->setPicture(FixedFiles::load(
        kBalancePictures, BalanceBoard::balancePicture(BalanceBoard::Tilt::Level)));
    ClearBlockBoard();
}

void BalanceOrderingExercise::kindNext() {
    ClearBlockBoard();
}

void BalanceOrderingExercise::kindLoadQuestion(const QStringList& fields) {
    // Fields past the end of the line give empty texts.
    for (int j = 0; j < BalanceBoard::kBlocks; ++j)
        txtBlokje[j]->setText(fields.value(j));
    // The pictures are dealt first, so ShowCorrectOrder copies this question's pictures into the
    // answer row, which stays hidden until the solution.
    ShuffleBlockPictures();
    ShowCorrectOrder();
}

void BalanceOrderingExercise::cmdControle_Click() {
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    // The verdict is right only when all six boxes are right.
    const auto right = BalanceBoard::rightBoxes(fields, boxTexts());
    RecordVerdict(BalanceBoard::countRight(right) == BalanceBoard::kBlocks);
}

// After "Juist ?" or a time-out: the count, the right order and the coloured boxes.
void BalanceOrderingExercise::kindShowSolution() {
    for (QWidget* w : {static_cast<QWidget*>(lblAntwoord), static_cast<QWidget*>(lblAntwoord2),
                       static_cast<QWidget*>(lblAntwoord3), static_cast<QWidget*>(fraAntwoord)})
        w->show();
    // The boxes are marked after the result labels are shown, and lblAntwoord is counted up as
    // they are.
    MarkWeightBoxes();
}

void BalanceOrderingExercise::MarkWeightBoxes() {
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    const auto right = BalanceBoard::rightBoxes(fields, boxTexts());
    for (int k = 0; k < BalanceBoard::kBlocks; ++k) {
        if (right[k])
            lblAntwoord->setText(QString::number(lblAntwoord->text().toInt() + 1));
        // Every box is coloured: green where it is right, pink where it is not.
        shpBlokjeB[k]->setFill(right[k] ? kGreen : kPink);
    }
}
