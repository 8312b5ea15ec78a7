/*
 * Builds and runs a quantity-ordering screen. It shows seven green blocks captioned with the
 * quantities of a bank line, seven yellow slots below them, and a count of the blocks that are
 * placed right. Each block carries a hidden slot digit from fields 7–13. Pressing a block copies
 * that digit into `txtKeuze` and starts a `ManualDrag`. A drop on a slot copies the caption and
 * the digit into that slot, then rebuilds `txtAntwoord` from all the slot digits. The verdict is
 * whether `txtAntwoord` reads "0123456". Showing the solution colours each slot and counts the
 * slots that hold their own block.
 */
#include "exercises/ordering/QuantityOrderExercise.h"

#include "platform/DutchNumbers.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/DragDrop.h"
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
const QColor kRed(0xFF, 0, 0);
const QColor kGreen(0, 0xFF, 0);
const QColor kLightYellow(0xFF, 0xFF, 0xC0);
const QColor kLightRed(0xFF, 0x80, 0x80);
// Block i starts at 360 + 960·i twips, so with 855-twip blocks there is a 105-twip gap between
// them. Block 6 spans 6120–6975.
constexpr int kPitch = 960;
constexpr int kBlockSize = 855;
constexpr int kBlockBorder = 3;
// A caption keeps two clear pixels inside the border.
constexpr int kCaptionMargin = kBlockBorder + 2;
// The largest size at which every caption of the banks fits within that, on at most two lines
// ("dam²" and "7080" are the widest words).
constexpr double kCaptionPoints = 14.5;

// `shiftedLeft` moves only the mark (4320 instead of 4680) and the tool bar (360 instead of 480).
// The mark's left must stay equal to the left used in `buildCount` and for `imgControle` in
// `placeFrameControls`.
FrameLayout layoutOf(const QuantityOrderScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {2160, 5400};
    layout.markPlace = {s.shiftedLeft ? 4320 : 4680, 6360};
    layout.countdownTop = 4920;
    layout.decoration = s.decoration;
    layout.decorationPicture = QString::fromLatin1(s.picture);
    layout.toolBarLeft = s.shiftedLeft ? 360 : 480;
    return layout;
}

// Seven quantities, then the slot digit of each block: 0 for the leftmost slot up to 6, so the
// largest quantity has 0.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::quantities(0, OrderRules::kPlaces - 1, BankFields::Role::Caption),
    BankFields::sizeRanks(OrderRules::kPlaces, 2 * OrderRules::kPlaces - 1, 0,
                          BankFields::Largest::Lowest)};

// Each line gives seven captions in fields 0–6 and seven slot digits in fields 7–13, with the
// largest quantity ranked lowest, so it gets digit 0.
BankSpec bankOf(const QuantityOrderScreen& s) {
    BankSpec bank;
    bank.level1File = QString::fromLatin1(s.bank1);
    bank.level2File = QString::fromLatin1(s.bank2);
    bank.a = 10;
    bank.b = 2;
    bank.lastLine = 15;
    bank.rules = kLineRules;
    return bank;
}

void placeTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(Twips::rect(left, top, width, height));
}
} // namespace

QuantityOrderExercise::QuantityOrderExercise(const ExerciseEntry& entry,
                                             const FrameOptions& options,
                                             const QuantityOrderScreen& screen)
    : ExerciseForm(entry, options, layoutOf(screen), bankOf(screen)), screen_(screen) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 10 oefeningen. Rangschik de blokjes van groot naar klein."),
              {360, 120, 10455, 495}, text, {kNavy});
    Label1 = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Sleep de GROENE blokjes in de juiste volgorde naar de GELE vakjes."),
        {360, 480, 10455, 495}, text, {kNavy});
    Label3 = makeLabel(this, QStringLiteral("Label3"),
                       QStringLiteral("Als je klaar bent, klik je op de knop 'Juist ?'."),
                       {360, 840, 7095, 375}, text, {kNavy});
    // `drag_` must exist before `buildBoard`, which registers each slot label as a drop target.
    // Placing and stacking come after the board, because they move and restack its widgets.
    drag_ = new ManualDrag(this);
    buildBoard();
    buildCount();
    placeFrameControls();
    stackPictures();
    // Only the target is used: a drop anywhere else is ignored in `slotDropped`.
    connect(drag_, &ManualDrag::DragDrop, this,
            [this](QWidget* target, QWidget*, QPoint) { slotDropped(target); });
}

void QuantityOrderExercise::buildBoard() {
    for (int i = 0; i < OrderRules::kPlaces; ++i) {
        const int left = 360 + kPitch * i;
        shpBlokje[i] = new ShapeControl(this, QStringLiteral("shpBlokje_%1").arg(i));
        placeTwips(shpBlokje[i], left, 1320, kBlockSize, kBlockSize);
        shpBlokje[i]->setFill(kGreen);
        shpBlokje[i]->setBorder(kDarkBlue, kBlockBorder);
        lblBlokje[i] = makeLabel(this, QStringLiteral("lblBlokje_%1").arg(i), QString(),
                                 {left, 1320, kBlockSize, kBlockSize}, {kCaptionPoints, true},
                                 {kDarkBlue}, Qt::AlignCenter);
        // The margin keeps the caption inside the 3-pixel border plus 2 clear pixels, which is
        // what `kCaptionPoints` was sized for.
        lblBlokje[i]->setMargin(kCaptionMargin);
        markPickedUp(lblBlokje[i]);
        // Every button press is passed on. `PickUpBlock` decides whether it picks the block up.
        onMouseDown(lblBlokje[i], [this, i](QMouseEvent* e) {
            PickUpBlock(i, e->globalPosition().toPoint(), e->button());
        });
        txtBlokje[i] =
            makeHiddenValue(this, QStringLiteral("txtBlokje_%1").arg(i), QString::number(i));

        // Slot names count from 1 to 7 while block names count from 0 to 6, matching the rule that
        // slot k is element k - 1.
        const QString slot = QString::number(i + 1);
        shpBlokjeB[i] = new ShapeControl(this, QStringLiteral("shpBlokjeB") + slot);
        placeTwips(shpBlokjeB[i], left, screen_.slotTop, kBlockSize, kBlockSize);
        shpBlokjeB[i]->setFill(kLightYellow);
        shpBlokjeB[i]->setBorder(kDarkBlue, kBlockBorder);
        lblBlokjeB[i] = makeLabel(this, QStringLiteral("lblBlokjeB") + slot, QString(),
                                  {left, screen_.slotTop, kBlockSize, kBlockSize},
                                  {kCaptionPoints, true}, {kNavy}, Qt::AlignCenter);
        lblBlokjeB[i]->setMargin(kCaptionMargin);
        drag_->addTarget(lblBlokjeB[i]);
        // This "0" lasts only until the first `ClearBlocks`. After that, an unfilled slot is empty
        // and adds nothing to the order string.
        txtBlokjeB[i] =
            makeHiddenValue(this, QStringLiteral("txtBlokjeB") + slot, QStringLiteral("0"));
    }
    txtKeuze = makeHiddenValue(this, QStringLiteral("txtKeuze"), QStringLiteral("0"));
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    // Carries the caption being dragged from the press to the drop. It is never shown.
    lblDrag = makeLabel(this, QStringLiteral("lblDrag"), QString(), {0, 0, kBlockSize, kBlockSize},
                        {}, {Qt::black});
    lblDrag->hide();
    addChoiceControls(lblBlokje); // blocks are placed only while a question is open
}

void QuantityOrderExercise::buildCount() {
    // This must match `markPlace` in `layoutOf`.
    const int left = screen_.shiftedLeft ? 4320 : 4680;
    lblAntwoord2 = makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Je hebt"),
                             {left, 7320, 1215, 495}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QStringLiteral("0"),
                            {left, 7680, 375, 495}, {21.75, true}, {kRed}, Qt::AlignCenter);
    lblAntwoord3 =
        makeLabel(this, QStringLiteral("lblAntwoord3"), QStringLiteral("blokjes juist geplaatst"),
                  {screen_.shiftedLeft ? 4800 : 5160, 7800, 3375, 495}, {15.75, true}, {kDarkBlue});
    // The count stays hidden until `ShowPlacedCount`.
    for (QLabel* l : {lblAntwoord2, lblAntwoord, lblAntwoord3})
        l->hide();
    declarePhrase({lblAntwoord2, lblAntwoord, lblAntwoord3});
}

// The frame's controls stand a little differently on these screens.
void QuantityOrderExercise::placeFrameControls() {
    placeTwips(lblTijd3, 840, 4920, 1935, 495);
    placeTwips(lblTijd, 2760, 4800, 495, 495);
    placeTwips(lblTijd2, 3360, 4920, 2415, 495);
    placeTwips(lbl1, 1920, 6360, 2415, 375);
    placeScoreNumber(2040, 6720);
    placeTwips(lbl2, 2640, 6720, 975, 615);
    placeTwips(lblMaxScore, 3600, 6720, 735, 615);
    placeTwips(imgControle, screen_.shiftedLeft ? 4320 : 4680, 6360, 855, 855);
}

// Each `lower()` puts its widget at the very bottom, so the order of the calls decides the stack.
// Because the shapes are lowered last, they end below `Label1`, `Label3` and `img1`, while the
// block and slot captions stay above the child.
void QuantityOrderExercise::stackPictures() {
    img1->lower();
    if (screen_.img1Behind)
        return;
    // The child lies over the block and slot shapes, the captions over the child.
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label1)})
        w->lower();
    for (int i = 0; i < OrderRules::kPlaces; ++i) {
        shpBlokje[i]->lower();
        shpBlokjeB[i]->lower();
    }
}

// Reset clears the same things as moving on to the next question.
void QuantityOrderExercise::kindReset() {
    ClearBlocks();
    ResetSlotColours();
}

void QuantityOrderExercise::kindLoadQuestion(const QStringList& fields) {
    // A missing field gives an empty digit, which no slot accepts as its own.
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        txtBlokje[i]->setText(fields.value(OrderRules::kPlaces + i));
}

// A slot is as large as a block, so a caption that fits its block fits any slot.
FileTexts QuantityOrderExercise::kindFileTexts(const QStringList& fields) const {
    // Fields 0–6 become the block captions, in the same order as the blocks.
    FileTexts texts;
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        texts.question(lblBlokje[i], fields.value(i), i, BankFields::Role::Caption);
    return texts;
}

void QuantityOrderExercise::kindNext() {
    ClearBlocks();
    ResetSlotColours();
}

// Both "Juist ?" and the countdown mark the slots and tell the count.
void QuantityOrderExercise::kindShowSolution() {
    // Must come before `ShowPlacedCount`, which reads the count that this step writes into
    // `lblAntwoord`. The count starts from the "0" set by `ClearBlocks`.
    MarkPlacedBlocks();
    ShowPlacedCount();
}

void QuantityOrderExercise::cmdControle_Click() {
    // Exact match only. An empty slot shortens the string, so a board that is not full always
    // fails. Example: "0123465" fails.
    RecordVerdict(txtAntwoord->text() == OrderRules::kQuantityOrderRight);
}

// Any mouse button picks a block up, but only while a series runs.
void QuantityOrderExercise::PickUpBlock(int block, QPoint pressGlobal, Qt::MouseButton button) {
    if (block < 0 || block >= OrderRules::kPlaces)
        return;
    // Any leading value other than 1, including an empty start field, ignores the press.
    if (DutchNumbers::leadingValue(txtStart->text()) != 1)
        return;
    // Only the picked block gets a red border, so a new pick clears the last one.
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        shpBlokje[i]->setBorder(i == block ? kRed : kDarkBlue, 3);
    // Holds the picked block's slot digit until the drop reads it.
    txtKeuze->setText(txtBlokje[block]->text());
    drag_->begin(lblBlokje[block], pressGlobal, button);
    lblDrag->setText(lblBlokje[block]->text());
    lblBlokje[block]->setCursor(Qt::PointingHandCursor);
}

// A target that is not a slot label matches nothing and is ignored.
void QuantityOrderExercise::slotDropped(QWidget* target) {
    for (int i = 0; i < OrderRules::kPlaces; ++i)
        if (lblBlokjeB[i] == target)
            DropBlockOnSlot(i + 1);
}

void QuantityOrderExercise::DropBlockOnSlot(int slot) {
    if (slot < 1 || slot > OrderRules::kPlaces)
        return;
    setFileText(lblBlokjeB[slot - 1], lblDrag->text()); // a slot is as large as a block
    // A later drop on the same slot overwrites it. The block stays on the board, so the same block
    // can fill several slots.
    txtBlokjeB[slot - 1]->setText(txtKeuze->text());
    QStringList values;
    for (QLineEdit* t : txtBlokjeB)
        values << t->text();
    // Example: slots holding "0", "1" and five empty ones give "01".
    txtAntwoord->setText(OrderRules::orderString(values));
}

// Also empties the block captions and the slot digits, and puts the count back to "0" for the next
// marking.
void QuantityOrderExercise::ClearBlocks() {
    txtAntwoord->clear();
    for (int i = 0; i < OrderRules::kPlaces; ++i) {
        lblBlokjeB[i]->clear();
        lblBlokje[i]->clear();
        txtBlokjeB[i]->clear();
    }
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3})
        l->hide();
    lblAntwoord->setText(QStringLiteral("0"));
}

void QuantityOrderExercise::ResetSlotColours() {
    for (ShapeControl* s : shpBlokjeB)
        s->setFill(kLightYellow);
}

// Every slot starts light red, and only slots holding digit k - 1 turn green. Example: slot 3
// holding "2" turns green and adds 1 to the count.
void QuantityOrderExercise::MarkPlacedBlocks() {
    for (ShapeControl* s : shpBlokjeB)
        s->setFill(kLightRed);
    for (int k = 1; k <= OrderRules::kPlaces; ++k) {
        if (!OrderRules::slotHoldsItsBlock(txtBlokjeB[k - 1]->text(), k))
            continue;
        shpBlokjeB[k - 1]->setFill(kGreen);
        // The running count lives in `lblAntwoord`'s text and is read back on each step.
        const int count = static_cast<int>(DutchNumbers::leadingValue(lblAntwoord->text()));
        lblAntwoord->setText(QString::number(count + 1));
    }
}

void QuantityOrderExercise::ShowPlacedCount() {
    for (QLabel* l : {lblAntwoord2, lblAntwoord, lblAntwoord3})
        l->show();
    const int count = static_cast<int>(DutchNumbers::leadingValue(lblAntwoord->text()));
    // Example: a count of 1 gives "blokje juist geplaatst", and any other count gives the plural
    // wording.
    lblAntwoord3->setText(OrderRules::placedWords(count));
}
