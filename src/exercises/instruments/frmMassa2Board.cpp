// The balance board of frmMassa2: picking blocks up, dropping them on the pans or into the
// boxes, the weighing, and the dealing of the pictures at every question.
#include "exercises/instruments/BalanceBoard.h"
#include "exercises/instruments/InstrumentLayout.h"
#include "exercises/instruments/frmMassa2.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"

#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>

namespace {
// The fill that ClearBlockBoard gives back to every shpBlokjeB shape.
const QColor kYellow(0xFF, 0xFF, 0xC0);
// Left edges and size of the two pan pictures; only their tops change, which WeighOnBalance takes
// from BalanceBoard::panTops for the tilt.
constexpr int kPanLeft = 2040;
constexpr int kPanRight = 6120;
constexpr int kPanWidth = 1575;
constexpr int kPanHeight = 765;

// Casts without checking, so only mouse events may be passed in, as the move and release cases do.
QPoint globalPosition(QEvent* mouseEvent) {
    return static_cast<QMouseEvent*>(mouseEvent)->globalPosition().toPoint();
}
} // namespace

// Picks a block up: its index goes to txtKeuze, its picture to imgDrag and its weight to
// txtPositie, where the drop handlers read them.
void frmMassa2::imgBlokje_MouseDown(int block) {
    if (block < 0 || block >= BalanceBoard::kBlocks)
        return;
    txtKeuze->setText(QString::number(block));
    imgDrag->setPicture(imgBlokje[block]->picture());
    // The hand cursor, with its hotspot at (10, 2), is set only when the hand picture decodes.
    const QImage hand = curHand->picture().toImage(QSize(32, 32));
    if (!hand.isNull())
        imgBlokje[block]->setCursor(QCursor(QPixmap::fromImage(hand), 10, 2));
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    // When weightOf gives no weight, txtPositie keeps what it held.
    if (const std::optional<QString> weight = BalanceBoard::weightOf(fields, block))
        txtPositie->setText(*weight);
}

// Boxes are numbered from 1, as dropAt passes them, and box n uses index n - 1.
void frmMassa2::imgBlokjeBox_DragDrop(int box) {
    if (box < 1 || box > BalanceBoard::kBlocks)
        return;
    imgBlokjeBox[box - 1]->setPicture(imgDrag->picture());
    txtBlokjeB[box - 1]->setText(txtKeuze->text());
}

// The weight must be in txtLinks before WeighOnBalance reads it.
void frmMassa2::imgLinks_DragDrop() {
    imgBlokjeLinks->setPicture(imgDrag->picture());
    txtLinks->setText(txtPositie->text());
    WeighOnBalance();
}

void frmMassa2::imgRechts_DragDrop() {
    imgBlokjeRechts->setPicture(imgDrag->picture());
    txtRechts->setText(txtPositie->text());
    WeighOnBalance();
}

// Both pans' weight texts decide one tilt, which sets the pan tops and the balance picture
// together.
void frmMassa2::WeighOnBalance() {
    const BalanceBoard::Tilt tilt = BalanceBoard::weigh(txtLinks->text(), txtRechts->text());
    const BalanceBoard::PanTops tops = BalanceBoard::panTops(tilt);
    placeControl(imgBlokjeLinks, {kPanLeft, tops.left, kPanWidth, kPanHeight});
    placeControl(imgBlokjeRechts, {kPanRight, tops.right, kPanWidth, kPanHeight});
    imgWeegschaal->setPicture(Pictures::fromBeeld(BalanceBoard::balancePicture(tilt)));
}

void frmMassa2::ClearBlockBoard() {
    for (ImageControl* box : imgBlokjeBox)
        box->setPicture(Picture());
    for (QLineEdit* t : txtBlokjeB)
        t->clear();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3})
        l->hide();
    lblAntwoord->setText(QStringLiteral("0"));
    fraAntwoord->hide();
    for (ShapeControl* s : shpBlokjeB)
        s->setFill(kYellow);
    for (QLineEdit* t : {txtKeuze, txtPositie, txtLinks, txtRechts})
        t->clear();
    imgBlokjeLinks->setPicture(Picture());
    imgBlokjeRechts->setPicture(Picture());
    imgWeegschaal->setPicture(
        Pictures::fromBeeld(BalanceBoard::balancePicture(BalanceBoard::Tilt::Level)));
}

void frmMassa2::ShuffleBlockPictures() {
    double draw = 0;
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        draw = random->next();
    }
    // Without a random source, draw stays 0 and the shift is 1; a draw of 0.5 gives 4, and the
    // clamp keeps a draw of 1.0 from giving 7.
    BlockPictureShift = static_cast<qint16>(std::clamp(static_cast<int>(draw * 6 + 1), 1, 6));
    for (int block = 0; block < BalanceBoard::kBlocks; ++block)
        imgBlokje[block]->setPicture(
            Pictures::fromBeeld(QStringLiteral("blokje%1.gif")
                                    .arg(BalanceBoard::blockPicture(block, BlockPictureShift))));
}

void frmMassa2::ShowCorrectOrder() {
    QStringList fields;
    for (QLineEdit* t : txtBlokje)
        fields << t->text();
    // A place holding no block index keeps its earlier picture.
    const auto row = BalanceBoard::answerRow(fields);
    for (int place = 0; place < BalanceBoard::kBlocks; ++place)
        if (row[place])
            imgBlokjeJuist[place]->setPicture(imgBlokje[*row[place]]->picture());
}

// A press of any button on a block picks it up; its outline follows the pointer, and the
// release drops it on the pan or box under the pointer, if any.
bool frmMassa2::eventFilter(QObject* watched, QEvent* event) {
    for (int block = 0; block < BalanceBoard::kBlocks; ++block) {
        if (watched != imgBlokje[block])
            continue;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            imgBlokje_MouseDown(block);
            dragging_ = true;
            // The press point within the block, subtracted on each move so the outline keeps the
            // same grip under the pointer.
            dragOffset_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            dragOutline->setGeometry(imgBlokje[block]->geometry());
            dragOutline->show();
            dragOutline->raise();
            return true;
        case QEvent::MouseMove:
            if (dragging_)
                dragOutline->move(mapFromGlobal(globalPosition(event)) - dragOffset_);
            return true;
        case QEvent::MouseButtonRelease:
            // The drop waits until no button is held, so releasing one of two pressed buttons
            // keeps the drag going.
            if (dragging_ && static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
                dragging_ = false;
                // Hidden before dropAt, so that childAt finds what lies under the pointer rather
                // than the outline.
                dragOutline->hide();
                dropAt(globalPosition(event));
            }
            return true;
        default:
            return ExerciseForm::eventFilter(watched, event);
        }
    }
    return ExerciseForm::eventFilter(watched, event);
}

void frmMassa2::dropAt(QPoint globalPosition) {
    // Over no pan or box, nothing is dropped.
    QWidget* under = childAt(mapFromGlobal(globalPosition));
    if (under == imgLinks)
        imgLinks_DragDrop();
    else if (under == imgRechts)
        imgRechts_DragDrop();
    for (int k = 0; k < BalanceBoard::kBlocks; ++k)
        if (under == imgBlokjeBox[k])
            imgBlokjeBox_DragDrop(k + 1);
}
