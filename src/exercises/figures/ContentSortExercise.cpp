// Screen code: frmInhoudK1
#include "exercises/figures/ContentSortExercise.h"

#include "exercises/figures/ContentSortRules.h"
#include "platform/DutchNumbers.h"
#include "screens/ScreenTable.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
// Navy for the instructions and the frame border, dark blue for the fixed sentence parts and the
// frame heading, dark red for the question, the object names and the list slots.
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

// Places of the frame's own parts in twips, with the decoration picture just right of the bin.
FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {1440, 5520};
    l.markPlace = {3600, 5520};
    l.countdownTop = 5040;
    l.decoration = QRect(7920, 5400, 4095, 2775);
    l.decorationPicture = QStringLiteral("kind32.wmf");
    return l;
}

// The picture, the object's number, its name, and 1 or 0 for a content or none.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het plaatje van het voorwerp",
                      BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::named("het nummer van het voorwerp",
                      BankFields::integer(1, 1, int(ContentSortRules::kObjects.size()))),
    BankFields::named("de naam van het voorwerp",
                      BankFields::read(2, 2, BankFields::Role::Caption)),
    BankFields::as(BankFields::Role::Answer, BankFields::integer(3, 0, 1))};

// The bin the child drops what holds no content into: without it those cannot be sorted.
constexpr FixedFile kBin = FixedFiles::everyQuestion(
    "Beeld/afvalbak.gif", "Zonder de vuilbak kun je de voorwerpen niet sorteren.");

// An object the child cannot see is not sorted.
constexpr LineFile kLineFiles[] = {LineFiles::path(0)};

// The bank of object lines read through the four rules above; lastLine 25 and the number rule's
// upper bound both equal the 25 entries of ContentSortRules::kObjects, and the bin picture is
// required for every question.
BankSpec bank() {
    BankSpec b;
    b.level1File = QStringLiteral("inhoudK5.txt");
    b.a = 10;
    b.b = 2;
    b.lastLine = 25;
    b.fields = 4;
    b.rules = kLineRules;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {kBin};
    return b;
}

// True only when the box text parses as a Dutch number equal to value; text that does not parse
// gives false, so it matches neither 0 nor 1.
bool readsAs(const QLineEdit* box, double value) {
    const std::optional<double> n = DutchNumbers::parse(box->text());
    return n && *n == value;
}
} // namespace

// Builds every control at fixed twip places; among siblings, creation order sets which lies on
// top, and the drop targets and the toolbar rely on that.
ContentSortExercise::ContentSortExercise(const ExerciseEntry& entry, const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), bank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. We zoeken voorwerpen met een INHOUD."),
              {360, 120, 11415, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Sleep de figuurtjes met een inhoud in het BLAUWE KADER."),
              {360, 480, 11415, 375}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("De andere sleep je in de VUILBAK."),
              {360, 840, 11415, 375}, text, {kNavy});
    lblVraag2 =
        makeLabel(this, QStringLiteral("lblVraag2"),
                  QStringLiteral("Kan je dit voorwerp vullen met bijvoorbeeld lucht of water ?"),
                  {360, 1200, 4695, 735}, text, {kDarkRed});
    lblVraag2->setWordWrap(true);
    imgVoorwerp = new ImageControl(this, QStringLiteral("imgVoorwerp"));
    imgVoorwerp->setGeometry(Twips::rect(1320, 1920, 2280, 2220));
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), {1320, 4200, 3135, 375}, text,
                         {kDarkRed});
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QStringLiteral("heeft"),
                             {1320, 4560, 855, 375}, text, {kDarkBlue});
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {2160, 4560, 855, 375},
                            text, {kDarkRed}, Qt::AlignHCenter);
    lblAntwoord2 = makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("inhoud"),
                             {3120, 4560, 1095, 375}, text, {kDarkBlue});

    auto* frame = new ShapeControl(this, QStringLiteral("Shape1"));
    frame->setGeometry(Twips::rect(5160, 1320, 6735, 3975));
    frame->setFill(QColor(0xC0, 0xFF, 0xFF));
    frame->setBorder(kNavy);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("Dit heeft een INHOUD (water of lucht) :"), {5280, 1440, 6495, 375},
              text, {kDarkBlue}, Qt::AlignHCenter);
    new LineControl(this, QStringLiteral("Line2"), 5160, 1800, 11880, 1800, Qt::black);
    new LineControl(this, QStringLiteral("Line1"), 8520, 1800, 8520, 5280, Qt::black);
    // Eighteen empty slots in two columns of nine, placed by ContentSortRules: slot 1 at 5280,1920
    // and slot 18 at 8640,1920+360*8=4800.
    for (int k = 1; k <= 18; ++k)
        lblKeuze[k - 1] =
            makeLabel(this, QStringLiteral("lblKeuze%1").arg(k), QString(),
                      {ContentSortRules::slotLeft(k), ContentSortRules::slotTop(k), 3135, 375},
                      text, {kDarkRed}, Qt::AlignHCenter);
    // The list target covers exactly the frame's rectangle and, made after the frame and the slot
    // labels, lies above them, so a drop anywhere on the frame lands on it.
    imgLijst = new ImageControl(this, QStringLiteral("imgLijst"));
    imgLijst->setGeometry(Twips::rect(5160, 1320, 6735, 3975));
    imgVuilbak = new ImageControl(this, QStringLiteral("imgVuilbak"));
    imgVuilbak->setGeometry(Twips::rect(5280, 5400, 2505, 2820));

    // Hidden holders: txtKeuze gets the object's number, txtJuist the bank's 1 or 0, txtControle
    // the outcome of the last drop.
    txtKeuze = makeHiddenValue(this, QStringLiteral("txtKeuze"), QStringLiteral("0"));
    txtJuist = makeHiddenValue(this, QStringLiteral("txtJuist"), QStringLiteral("0"));
    txtControle = makeHiddenValue(this, QStringLiteral("txtControle"), QStringLiteral("0"));

    // Only the list frame and the bin accept a drop; the lambda sends each to its own handler and
    // ignores any other target.
    drag_ = new ManualDrag(this);
    drag_->addTarget(imgLijst);
    drag_->addTarget(imgVuilbak);
    connect(drag_, &ManualDrag::DragDrop, this, [this](QWidget* target, QWidget*, QPoint) {
        if (target == imgLijst)
            imgLijst_DragDrop();
        else if (target == imgVuilbak)
            imgVuilbak_DragDrop();
    });
    markPickedUp(imgVoorwerp);
    onMouseDown(imgVoorwerp,
                [this](QMouseEvent* e) { imgVoorwerp_MouseDown(e->globalPosition().toPoint()); });
    imgControle->resize(Twips::rect(0, 0, 855, 855).size());
    // Raised last so the toolbar stays above the controls made here.
    for (QWidget* w : toolBar)
        w->raise();
}

// The object's enabled state doubles as the drop gate: mouse-down and both drop handlers return
// early while it is off.
void ContentSortExercise::setDraggable(bool draggable) {
    imgVoorwerp->setEnabled(draggable);
}

void ContentSortExercise::imgVoorwerp_MouseDown(QPoint global) {
    if (!imgVoorwerp->isEnabled())
        return;
    imgVoorwerp->setCursor(Qt::OpenHandCursor); // the hand from the first press on
    drag_->begin(imgVoorwerp, global);
}

// Right when the bank says the object has a content: field 3 "1" sets txtControle to "1".
// Disabling first makes any further drop on the same question return early; the name then goes
// into the object's slot.
void ContentSortExercise::imgLijst_DragDrop() {
    if (!imgVoorwerp->isEnabled() || !questionOpen())
        return;
    setDraggable(false);
    txtControle->setText(readsAs(txtJuist, 1) ? QStringLiteral("1") : QStringLiteral("0"));
    JudgeDrop();
    ListContentItem();
}

// Right only when field 3 was 0; nothing is written into the list from here.
void ContentSortExercise::imgVuilbak_DragDrop() {
    if (!imgVoorwerp->isEnabled() || !questionOpen())
        return;
    setDraggable(false);
    txtControle->setText(readsAs(txtJuist, 0) ? QStringLiteral("1") : QStringLiteral("0"));
    JudgeDrop();
}

void ContentSortExercise::JudgeDrop() {
    RecordVerdict(readsAs(txtControle, 1));
}

// Writes the question label's name into the slot for txtKeuze's number. A non-whole or unreadable
// number does nothing, and the numbers without a slot (2, 6, 9, 12, 15, 19, 22) are exactly the
// objects without a content, so a wrong drop of one in the list writes nothing. Names stay until
// kindReset empties the list, so the list fills over a series.
void ContentSortExercise::ListContentItem() {
    const std::optional<double> item = DutchNumbers::parse(txtKeuze->text());
    if (!item || *item != int(*item))
        return;
    if (const int slot = ContentSortRules::slotForItem(int(*item)))
        setFileText(lblKeuze[slot - 1], lblVraag->text());
}

// The sentence tells what the object is, whatever the child did.
void ContentSortExercise::kindShowSolution() {
    // Completes "heeft … inhoud" from txtJuist: "1" gives "een", anything else "geen".
    setDraggable(false);
    lblAntwoord->setText(readsAs(txtJuist, 1) ? QStringLiteral("een") : QStringLiteral("geen"));
    for (QLabel* l : {lblAntwoord3, lblAntwoord, lblAntwoord2})
        l->show();
}

// Empties all 18 slots and hides the solution sentence and both question labels; in this file only
// kindReset calls it.
void ContentSortExercise::ClearContentList() {
    for (QLabel* slot : lblKeuze)
        slot->clear();
    for (QLabel* l : {lblAntwoord3, lblAntwoord, lblAntwoord2})
        l->hide();
    lblVraag->clear();
    lblVraag->hide();
    lblVraag2->hide();
}

void ContentSortExercise::kindReset() {
    imgVoorwerp->setPicture(Picture());
    setDraggable(false);
    imgVuilbak->setPicture(FixedFiles::load(kBin));
    ClearContentList();
}

// Field 1 becomes the object's number and field 3 its 0 or 1 answer, both read by the drop
// handlers.
void ContentSortExercise::kindLoadQuestion(const QStringList& fields) {
    imgVoorwerp->setPicture(linePicture(0, fields));
    txtKeuze->setText(fields.value(1));
    txtJuist->setText(fields.value(3));
    // An object met again in the series (a bank with fewer good lines than questions) finds its
    // slot empty: its name in the list would tell that it has a content.
    if (const int slot = ContentSortRules::slotForItem(BankFields::integerValue(fields.value(1))))
        lblKeuze[slot - 1]->clear();
}

// The name under the object, and in the list's slot for its number when it is dropped there.
FileTexts ContentSortExercise::kindFileTexts(const QStringList& fields) const {
    // For an object that has a list slot, the name is also given to that slot through byTheKind.
    FileTexts texts;
    texts.question(lblVraag, fields.value(2), 2);
    if (const int slot = ContentSortRules::slotForItem(BankFields::integerValue(fields.value(1))))
        texts.byTheKind(lblKeuze[slot - 1], fields.value(2), 2, BankFields::Role::Caption);
    return texts;
}

// The question shows, and the object can be dragged only once the series starts.
void ContentSortExercise::kindStart() {
    lblVraag->show();
    lblVraag2->show();
    setDraggable(true);
}

// Hides the previous sentence and frees the new object; the list keeps its names.
void ContentSortExercise::kindNext() {
    for (QLabel* l : {lblAntwoord3, lblAntwoord, lblAntwoord2})
        l->hide();
    setDraggable(true);
}

// While the settings are open no drop is judged: the object waits, undraggable.
void ContentSortExercise::kindSettingsOpened() {
    // A drag under way is dropped without being judged.
    drag_->cancel();
    setDraggable(false);
}
