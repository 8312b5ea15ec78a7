#include "exercises/money/CashRegisterExercise.h"

#include "exercises/money/LevelTwins.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/MoneyScreenParts.h"
#include "services/SoundClips.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <iterator>

using namespace MoneyScreenParts;

namespace {

const QColor kBill(0xFF, 0xE0, 0xC0);
// The till the child pays at: its display still shows what to pay without it. The cart and the
// shopping only decorate.
constexpr FixedFile kTill = FixedFiles::question(
    "Beeld/kassa2.gif", "Je kunt dan nog wel betalen op het schermpje met het bedrag.");
constexpr FixedFile kCart = FixedFiles::decoration("Beeld/winkelkar0.gif");
constexpr FixedFile kShopping = FixedFiles::decoration("Beeld/boodschappen.wmf");

// Piece N is denomination 16 - N: piece 1 the 1 cent coin, piece 15 the 500 euro note.
const char* const kMoneyPictures[] = {
    "1cv.gif", "2cv.gif",  "5cv.gif",  "10cv.gif", "20cv.gif",  "50cv.gif",  "1ev.gif",  "2ev.gif",
    "5e2.gif", "10e2.gif", "20e2.gif", "50e2.gif", "100e2.gif", "200e2.gif", "500e2.gif"};

FrameLayout cashLayout(const CashRegisterScreen& s) {
    FrameLayout layout;
    layout.actionPlace = {5040, 4680};
    layout.markPlace = {7080, 4680};
    layout.countdownTop = 6720;
    layout.decoration = s.start;
    layout.decorationPicture = QStringLiteral("inkopen.gif");
    return layout;
}

// The article, then its price written as the paid sum prints: together the bill the child pays.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("het artikel", BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::named("de prijs",
                      BankFields::as(BankFields::Role::Question, BankFields::amount(1)))};

// The article the screen shows before the first question: it decorates.
FixedFile firstArticle(const CashRegisterScreen& s) {
    return FixedFiles::in("Beeld", FixedFiles::decoration(s.firstArticle));
}

// Beside the bank: the till, the cart and the shopping, the first article, and the money the
// child pays with, which the money on view names itself.
BankSpec cashBank(const CashRegisterScreen& s) {
    BankSpec bank{QString::fromLatin1(s.bank), QString(), 15, 2, 25, 2, kLineRules, {}};
    bank.fixedFiles = {kTill, kCart, kShopping, firstArticle(s)};
    for (const char* picture : kMoneyPictures)
        bank.fixedFiles.push_back(FixedFiles::in("Beeld6", FixedFiles::money(picture)));
    return bank;
}

QString amountText(double amount) {
    return Money::shortestText(Money::roundCents(amount));
}

QString leftToPay(const QString& amount) {
    return QStringLiteral("je moet nog ") + amount + QStringLiteral(" € betalen");
}

} // namespace

CashRegisterExercise::CashRegisterExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                           const CashRegisterScreen& screen)
    : ExerciseForm(entry, options, cashLayout(screen), cashBank(screen)), screen_(screen),
      drag_(new ManualDrag(this)) {
    place(lbl1, {5040, 5640, 2175, 375});
    placeScoreNumber(5040, 6000);
    place(lbl2, {5640, 6000, 975, 615});
    place(lblMaxScore, {6600, 6000, 735, 615});
    // The countdown's number keeps a blank's room from "Je hebt nog".
    place(lblTijd3, {3840, 6840, 1815, 495});
    place(lblTijd, {5730, 6720, 495, 495});
    place(lblTijd2, {6330, 6840, 2295, 495});
    for (const char* name : {"txtPrijs", "txtBetaald", "txtTotaal", "txtTeveel", "txtDrag"})
        makeHiddenValue(this, QString::fromLatin1(name), QStringLiteral("0"));
    txtPrijs = findChild<QLineEdit*>(QStringLiteral("txtPrijs"));
    txtBetaald = findChild<QLineEdit*>(QStringLiteral("txtBetaald"));
    txtTotaal = findChild<QLineEdit*>(QStringLiteral("txtTotaal"));
    txtTeveel = findChild<QLineEdit*>(QStringLiteral("txtTeveel"));
    txtDrag = findChild<QLineEdit*>(QStringLiteral("txtDrag"));
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QStringLiteral("a1"));
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QStringLiteral("a2"));
    makeLabel(this, QStringLiteral("Label7"),
              QStringLiteral("Je krijgt 20 oefeningen. Het bedrag dient GEPAST betaald te "
                             "worden !"),
              {360, 120, 11895, 375}, {15.75, true}, {kNavy});
    makeLabel(this, QStringLiteral("Label6"), QString::fromLatin1(screen_.label6),
              {360, 480, 11895, 375}, {15.75, true}, {kNavy});
    buildBill();
    buildTill();
    buildMoney();

    LevelTwins::wireLevels(this, opt1, opt2, screen_.easy);
}

void CashRegisterExercise::buildBill() {
    const Colours colours{kNavy, kBill};
    bill.push_back(makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("de rekening is :"),
                             {360, 1080, 2655, 375}, {15.75, true}, colours));
    // The price keeps a blank's room before "euro".
    lblPrijs = makeLabel(this, QStringLiteral("lblPrijs"), QString(), {360, 1440, 1470, 495},
                         {21.75, true}, {kRed, kBill}, Qt::AlignRight | Qt::AlignTop);
    bill.push_back(lblPrijs);
    bill.push_back(makeLabel(this, QStringLiteral("lblVraag4"), QStringLiteral("euro"),
                             {1920, 1500, 1095, 435}, {15.75, true}, colours));
    bill.push_back(makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("voor een"),
                             {360, 1935, 2655, 375}, {15.75, true}, colours));
    // The article may take a second line, down to where the article's picture begins.
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QStringLiteral("doos hamburgers"),
                         {360, 2310, 2655, 570}, {15.75, true}, {kDarkRed, kBill});
    bill.push_back(lblVraag);
}

void CashRegisterExercise::buildTill() {
    img2 = new ImageControl(this, QStringLiteral("img2"));
    place(img2, {3120, 1080, 4695, 2655});
    if (screen_.messageLine)
        lblBetalen2 =
            makeLabel(this, QStringLiteral("lblBetalen2"), QStringLiteral("betaal gepast !"),
                      {6480, 1080, 1935, 1815}, {15.75, true}, {kDarkRed, kPaleGreen});
    imgKassa = new ImageControl(this, QStringLiteral("imgKassa"));
    place(imgKassa, screen_.kassa);
    drag_->addTarget(imgKassa);
    lblBetaald = makeLabel(this, QStringLiteral("lblBetaald"), QStringLiteral("8888,88"),
                           screen_.display, {18, true}, {Qt::white, Qt::black}, Qt::AlignCenter);
    lblBetaald->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(drag_, &ManualDrag::DragOver, this,
            [this](QWidget* target, QWidget*, QPoint, ManualDrag::OverState) {
                if (target == imgKassa)
                    imgKassa_DragOver();
            });
    imgArtikel = new ImageControl(this, QStringLiteral("imgArtikel"));
    place(imgArtikel, screen_.artikel);
    img3 = new ImageControl(this, QStringLiteral("img3"));
    place(img3, {360, 3840, 3375, 3495});
    imgWagen = new ImageControl(this, QStringLiteral("imgWagen"));
    place(imgWagen, screen_.wagen);
    img1->raise();     // the shopping picture lies over the cart until the first "Starten"
    lblTijd3->raise(); // but under the countdown's words
}

void CashRegisterExercise::buildMoney() {
    for (size_t i = 0; i < screen_.money.size() && i < std::size(kMoneyPictures); ++i) {
        const int n = int(i) + 1;
        auto* piece = new ImageControl(this, QStringLiteral("imgMunt%1").arg(n));
        place(piece, screen_.money[i]);
        piece->setCursor(Qt::OpenHandCursor);
        markPickedUp(piece);
        onMouseDown(piece, [this, n](QMouseEvent* e) {
            imgMunt_MouseDown(n, e->globalPosition().toPoint(), e->button());
        });
        imgMunt.push_back(piece);
    }
    // The money takes a drag only while a question is open, so not while the settings are.
    addChoiceControls(imgMunt);
}

void CashRegisterExercise::setMessage(const QString& text) {
    if (lblBetalen2)
        setFileText(lblBetalen2, text);
}

// The verdict closes the money before it is given; the next question opens it again.
void CashRegisterExercise::DisableMoney() {
    for (ImageControl* piece : imgMunt)
        piece->setEnabled(false);
}

void CashRegisterExercise::showBill(bool shown) {
    for (QLabel* l : bill)
        l->setVisible(shown);
}

void CashRegisterExercise::ClearBill() {
    txtPrijs->setText(QStringLiteral("0"));
    txtBetaald->setText(QStringLiteral("0"));
    txtTotaal->setText(QStringLiteral("0"));
    lblBetaald->clear();
    setMessage(QString());
}

void CashRegisterExercise::kindReset() {
    img2->setPicture(FixedFiles::load(kTill));
    img3->setPicture(FixedFiles::load(kCart));
    imgArtikel->setPicture(FixedFiles::load(firstArticle(screen_)));
    showMoney();
    imgArtikel->hide();
    img3->hide();
    showBill(false);
    imgWagen->setPicture(Picture());
    drag_->cancel();
    ClearBill();
    DisableMoney();
    CashRegisterSound = LoadSoundFile(QStringLiteral("kassa.wav"));
}

// The money's pictures, read afresh: a piece whose picture cannot be shown is not on the screen,
// so it cannot be paid with.
void CashRegisterExercise::showMoney() {
    onView_.clear();
    for (size_t i = 0; i < imgMunt.size(); ++i)
        onView_.show(imgMunt[i], 15 - int(i), QString::fromLatin1(kMoneyPictures[i]));
}

void CashRegisterExercise::kindCheckBank(CheckedBank& bank) {
    showMoney();
    onView_.refuseWhatItCannotPay(bank, {bankSpec().lastLine, 1}, kLineRules);
}

UnseenPictures CashRegisterExercise::kindUnseenPictures() const {
    return onView_.unseen();
}

void CashRegisterExercise::kindLoadQuestion(const QStringList& fields) {
    txtWoordA1->setText(fields.value(0));
    txtWoordA2->setText(fields.value(1));
    txtPrijs->setText(txtWoordA2->text());
}

// The article and its price on the bill, and the price again on the till's display: what is
// still to pay. As money is paid the display, and the line beside the till, show what is left
// to pay: never more digits than the price has in money form, and digits are all as wide.
FileTexts CashRegisterExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag, fields.value(0), 0);
    texts.question(lblPrijs, fields.value(1), 1);
    texts.question(lblBetaald, fields.value(1), 1);
    const QString widestLeft = Money::FormatAmount(fields.value(1));
    texts.byTheKind(lblBetaald, widestLeft, 1, BankFields::Role::Question);
    if (lblBetalen2)
        texts.byTheKind(lblBetalen2, leftToPay(widestLeft), 1, BankFields::Role::Question);
    return texts;
}

void CashRegisterExercise::kindStart() {
    setMessage(QStringLiteral("betaal gepast !"));
    showBill(true);
    imgArtikel->show();
    img3->show();
    img1->hide(); // and it stays hidden while the screen is open
}

void CashRegisterExercise::kindNext() {
    imgArtikel->setPicture(FixedFiles::load(kShopping));
    imgWagen->setPicture(Picture());
    ClearBill();
}

// A piece is picked up: the drag follows the pointer, the piece stays where it is.
// Money that is closed or not on the screen is not picked up.
void CashRegisterExercise::imgMunt_MouseDown(int n, QPoint global, Qt::MouseButton button) {
    if (n < 1 || n > int(imgMunt.size()))
        return;
    ImageControl* piece = imgMunt[size_t(n - 1)];
    drag_->begin(piece, global, button); // any button picks a piece up
    if (drag_->source() == piece)
        txtDrag->setText(QString::number(n));
}

// The pointer reaches the till: the piece is paid at once, before the button is released.
void CashRegisterExercise::imgKassa_DragOver() {
    if (!drag_->isDragging())
        return;
    drag_->cancel();
    if (!questionOpen())
        return;
    TakePayment();
    if (!judging && Money::parseAmount(txtTotaal->text()) > 0)
        setMessage(leftToPay(lblBetaald->text()));
}

void CashRegisterExercise::TakePayment() {
    PlayCashRegisterClip(CashRegisterSound);
    const int n = int(Money::parseAmount(txtDrag->text()));
    PieceValue = Money::denominationValue(16 - n);
    txtBetaald->setText(amountText(Money::parseAmount(txtBetaald->text()) + PieceValue));
    txtTotaal->setText(
        amountText(Money::parseAmount(txtPrijs->text()) - Money::parseAmount(txtBetaald->text())));
    setFileText(lblBetaald, txtTotaal->text());
    if (Money::parseAmount(txtTotaal->text()) <= 0)
        JudgePayment();
}

void CashRegisterExercise::JudgePayment() {
    if (!questionOpen())
        return;
    DisableMoney();
    const bool right = txtBetaald->text() == txtPrijs->text();
    if (right) {
        setMessage(QStringLiteral("je hebt volledig JUIST betaald"));
        lblBetaald->setText(QStringLiteral("prima"));
        imgWagen->setPicture(imgArtikel->picture());
        imgArtikel->setPicture(Picture());
    } else {
        txtTeveel->setText(amountText(-Money::parseAmount(txtTotaal->text())));
        setMessage(QStringLiteral("je hebt ") + txtTeveel->text() + QStringLiteral(" €") +
                   QStringLiteral(" TEVEEL betaald"));
        lblBetaald->setText(QStringLiteral("sorry"));
    }
    judging = true;
    RecordVerdict(right);
    judging = false;
}

// The verdict shows itself in JudgePayment; a time-out closes the money and says "sorry".
void CashRegisterExercise::kindShowSolution() {
    if (judging)
        return;
    DisableMoney();
    drag_->cancel();
    lblBetaald->setText(QStringLiteral("sorry"));
    if (Money::parseAmount(txtBetaald->text()) == 0)
        setMessage(QStringLiteral("je hebt NIETS betaald"));
}
