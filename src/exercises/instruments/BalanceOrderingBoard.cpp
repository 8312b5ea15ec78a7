// Screen code: frmMassa2
// The balance board: picking blocks up, dropping them on the pans or into the
// boxes, the weighing, and the dealing of the pictures at every question.
#include "exercises/instruments/BalanceBoard.h"
#include "exercises/instruments/BalanceOrderingExercise.h"
#include "exercises/instruments/InstrumentLayout.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "ui/ControlRoles.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

namespace {
// The fill of an empty box; ClearBlockBoard puts it back.
const QColor kYellow(0xFF, 0xFF, 0xC0);
// The pans' block pictures in twips; only their tops change with the tilt.
constexpr int kPanLeft = 2040;
constexpr int kPanRight = 6120;
constexpr int kPanWidth = 1575;
constexpr int kPanHeight = 765;

} // namespace

void BalanceOrderingExercise::imgBlokje_MouseDown(int block) {
    // Any index outside 0 to 5 is ignored.
    if (block < 0 || block >= BalanceBoard::kBlocks)
        return;
    // The hidden values carry the pick to the drop: txtKeuze holds the block's index, for a box,
    // and txtPositie its weight, for a pan.
    txtKeuze->setText(QString::number(block));
    imgDrag->setPicture(imgBlokje[block]->picture());
    // The cursor is made from the hidden curHand picture at 32 × 32, with its hot spot at 10, 2.
    // When that picture cannot be made, the cursor stays as it was.
    const QImage hand = curHand->picture().toImage(QSize(32, 32));
    if (!hand.isNull())
        imgBlokje[block]->setCursor(QCursor(QPixmap::fromImage(hand), 10, 2));
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    // txtPositie changes only when some field names the block; otherwise it keeps the last weight.
    if (const std::optional<QString> weight = BalanceBoard::weightOf(fields, block))
        txtPositie->setText(*weight);
}

void BalanceOrderingExercise::imgBlokjeBox_DragDrop(int box) {
    // Boxes are numbered 1 to 6 here, while the arrays are indexed from 0.
    if (box < 1 || box > BalanceBoard::kBlocks)
        return;
    imgBlokjeBox[box - 1]->setPicture(imgDrag->picture());
    // The box keeps the block's index as text, which rightBoxes compares with the line's field for
    // that box.
    txtBlokjeB[box - 1]->setText(txtKeuze->text());
}

void BalanceOrderingExercise::imgLinks_DragDrop() {
    imgBlokjeLinks->setPicture(imgDrag->picture());
    // The pan keeps the weight text, and the weighing follows at once.
    txtLinks->setText(txtPositie->text());
    WeighOnBalance();
}

void BalanceOrderingExercise::imgRechts_DragDrop() {
    imgBlokjeRechts->setPicture(imgDrag->picture());
    txtRechts->setText(txtPositie->text());
    WeighOnBalance();
}

void BalanceOrderingExercise::WeighOnBalance() {
    // For example, "5" on the left and "3" on the right tilt left: the left block drops to 3260,
    // the right one rises to 2860, and balance picture 3 shows.
    const BalanceBoard::Tilt tilt = BalanceBoard::weigh(txtLinks->text(), txtRechts->text());
    const BalanceBoard::PanTops tops = BalanceBoard::panTops(tilt);
    placeControl(imgBlokjeLinks, {kPanLeft, tops.left, kPanWidth, kPanHeight});
    placeControl(imgBlokjeRechts, {kPanRight, tops.right, kPanWidth, kPanHeight});
    imgWeegschaal->setPicture(
        FixedFiles::load(kBalancePictures, BalanceBoard::balancePicture(tilt)));
}

void BalanceOrderingExercise::ClearBlockBoard() {
    // Empties the boxes, the pans, the hidden values and the result, and puts the level balance
    // back.
    for (ImageControl* box : imgBlokjeBox)
        box->setPicture(Picture());
    for (QLineEdit* t : txtBlokjeB)
        t->clear();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3})
        l->hide();
    // MarkWeightBoxes counts up from this text, so it has to start at "0" for each question.
    lblAntwoord->setText(QStringLiteral("0"));
    fraAntwoord->hide();
    for (ShapeControl* s : shpBlokjeB)
        s->setFill(kYellow);
    for (QLineEdit* t : {txtKeuze, txtPositie, txtLinks, txtRechts})
        t->clear();
    imgBlokjeLinks->setPicture(Picture());
    imgBlokjeRechts->setPicture(Picture());
    imgWeegschaal->setPicture(FixedFiles::load(
        kBalancePictures, BalanceBoard::balancePicture(BalanceBoard::Tilt::Level)));
}

void BalanceOrderingExercise::ShuffleBlockPictures() {
    // Without a random source, the draw is 0 and the shift is 1.
    double draw = 0;
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        draw = random->next();
    }
    // The clamp keeps the shift within 1 to 6 even for a draw of 1; a draw of 0.5 gives 4.
    BlockPictureShift = static_cast<qint16>(std::clamp(static_cast<int>(draw * 6 + 1), 1, 6));
    for (int block = 0; block < BalanceBoard::kBlocks; ++block)
        imgBlokje[block]->setPicture(
            FixedFiles::load(kBlockPictures, BalanceBoard::blockPicture(block, BlockPictureShift)));
}

void BalanceOrderingExercise::ShowCorrectOrder() {
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    // A place whose field names no block keeps the picture it had.
    const auto row = BalanceBoard::answerRow(fields);
    for (int place = 0; place < BalanceBoard::kBlocks; ++place)
        if (row[place])
            imgBlokjeJuist[place]->setPicture(imgBlokje[*row[place]]->picture());
}

// A press of any button on a block picks it up; its outline follows the pointer, and the
// release drops it on the pan or box under the pointer, if any.
void BalanceOrderingExercise::buildDrag() {
    // The two pans and the six boxes are the drop targets.
    drag = new ManualDrag(this);
    for (QWidget* target : {static_cast<QWidget*>(imgLinks), static_cast<QWidget*>(imgRechts)})
        drag->addTarget(target);
    for (ImageControl* box : imgBlokjeBox)
        drag->addTarget(box);
    for (int block = 0; block < BalanceBoard::kBlocks; ++block) {
        markPickedUp(imgBlokje[block]);
        // imgBlokje_MouseDown runs before the drag begins, so the picked picture and values are
        // already set when the drop reads them.
        onMouseDown(imgBlokje[block], [this, block](QMouseEvent* press) {
            imgBlokje_MouseDown(block);
            drag->begin(imgBlokje[block], press->globalPosition().toPoint(), press->button());
        });
    }
    connect(drag, &ManualDrag::DragDrop, this,
            [this](QWidget* target, QWidget*, QPoint) { drag_DragDrop(target); });
}

void BalanceOrderingExercise::drag_DragDrop(QWidget* target) {
    // A drop outside the pans and boxes changes nothing.
    if (target == imgLinks)
        imgLinks_DragDrop();
    else if (target == imgRechts)
        imgRechts_DragDrop();
    for (int k = 0; k < BalanceBoard::kBlocks; ++k)
        if (target == imgBlokjeBox[k])
            imgBlokjeBox_DragDrop(k + 1);
}
