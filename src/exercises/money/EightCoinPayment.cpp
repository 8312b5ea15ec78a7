// Screen code: frmGeld1
#include "exercises/money/EightCoinPayment.h"

#include "exercises/money/MoneyAmounts.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "services/AnimatedGifPlayer.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/DisabledControls.h"
#include "ui/ImageControl.h"

#include <QLabel>
#include <QLineEdit>

using namespace MoneyScreenParts;

namespace {

// The frame parts for this screen, in twips: the action place, the mark, the countdown's top, and
// the decoration's rectangle with its euro picture.
FrameLayout geld1Layout() {
    FrameLayout layout;
    layout.actionPlace = {6960, 5160};
    layout.markPlace = {6960, 6120};
    layout.countdownTop = 4560;
    layout.decoration = {9240, 6000, 2490, 2250};
    layout.decorationPicture = QStringLiteral("euro2.gif");
    return layout;
}

// One coin's place: its picture's rectangle, the top-left of the label that shows what is paid
// with it, and the picture file that both the bank's fixed files and showCoins name.
struct CoinPlace {
    QRect picture;
    QPoint label;
    const char* file;
};
// Coins 1 to 8 are the pieces 8 (2 euro) to 15 (1 cent), in three columns by size.
constexpr FixedFile kCoinTurning = FixedFiles::decoration("Beeld2/euro.gif");

// Index i is coin i + 1 in imgGeld_Click and denomination i + 8 in showCoins, so index 2
// (50cv.gif) is denomination 10 in both.
const std::array<CoinPlace, 8> kCoins{{
    {{360, 1800, 1770, 1770}, {2280, 2520}, "2ev.gif"},
    {{480, 3720, 1695, 1575}, {2280, 4320}, "1ev.gif"},
    {{480, 5400, 1695, 1695}, {2280, 6000}, "50cv.gif"},
    {{3720, 1920, 1455, 1455}, {5280, 2520}, "20cv.gif"},
    {{3960, 3480, 1215, 1215}, {5280, 3840}, "10cv.gif"},
    {{3840, 4800, 1335, 1335}, {5280, 5280}, "5cv.gif"},
    {{6840, 2160, 1095, 1095}, {8040, 2520}, "2cv.gif"},
    {{6960, 3360, 975, 975}, {8040, 3600}, "1cv.gif"},
}};

// The coins the child pays with, which the money on view names itself, the switch, and the coin
// that turns beside them.
BankSpec geld1Bank() {
    BankSpec bank{QStringLiteral("geld1.txt"), QString(), 15, 2, 25, 2,
                  Money::kExactPaymentRules,   {}};
    // Each coin's picture becomes a fixed file in Beeld6, under the same name that showCoins
    // reads.
    for (const CoinPlace& coin : kCoins)
        bank.fixedFiles.push_back(FixedFiles::in("Beeld6", FixedFiles::money(coin.file)));
    bank.fixedFiles.push_back(MoneyScreenParts::PlusMinusSwitch::kPicture);
    bank.fixedFiles.push_back(kCoinTurning);
    return bank;
}

// Word wrap is off so that adjustSize in setGrowingText widens the label to hold the whole text on
// one line instead of breaking it.
QLabel* growingLabel(QWidget* parent, const QString& name, const QRect& twips, double points,
                     const QColor& colour) {
    QLabel* label = makeLabel(parent, name, QString(), twips, {points, true}, {colour});
    label->setWordWrap(false);
    return label;
}

void setGrowingText(QLabel* label, const QString& text) {
    label->setText(text);
    // The label is resized after the text is set, so its size fits the new text.
    label->adjustSize();
}

} // namespace

EightCoinPayment::EightCoinPayment(const ExerciseEntry& entry, const FrameOptions& options)
    : ExactPayment(entry, options, geld1Layout(), geld1Bank(), kAmountRoom) {
    place(lblTijd3, {7080, 4560, 1935, 495});
    place(lblTijd, {9000, 4440, 495, 495});
    place(lblTijd2, {9600, 4560, 2415, 495});
    place(lbl1, {9360, 5160, 2175, 375});
    placeScoreNumber(9360, 5400);
    place(lbl2, {9960, 5400, 975, 615});
    place(lblMaxScore, {10920, 5400, 735, 615});

    // The payment's state lives as text in hidden fields; the total and the coin count start at
    // "0" because the click handlers parse them.
    txtTotaal = makeHiddenValue(this, QStringLiteral("txtTotaal"), QStringLiteral("0"));
    txtAantalMunten = makeHiddenValue(this, QStringLiteral("txtAantalMunten"), QStringLiteral("0"));
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    txtAnimGif = makeHiddenValue(this, QStringLiteral("txtAnimGif"), QString());
    buildTexts();
    buildCoins();
    buildFeedback();
    modeSwitch.build(this);
    animation_ = new AnimatedGifPlayer(this, {10080, 2640, 1335, 1305});
}

void EightCoinPayment::buildTexts() {
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Je krijgt 20 oefeningen. Gebruik het MINST aantal munten !"),
              {360, 120, 11895, 375}, {15.75, true}, {kNavy});
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("Klik op de munten tot je het juiste bedrag hebt. Klik daarna op "
                             "'Juist ?'."),
              {360, 480, 10935, 375}, {15.75, true}, {kNavy});
    makeLabel(this, QStringLiteral("Label16"),
              QStringLiteral("Gebruik eventueel de +/- knop om je bedragen aan te passen."),
              {360, 840, 9495, 375}, {15.75, true}, {kNavy});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 2775, 495}, {15.75, true, true}, {kDarkBlue});
    lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("Betaal gepast :"),
                          {3120, 1320, 2295, 375}, {15.75, true}, {kDarkRed});
    // lblVraag belongs to ExactPayment, whose kindFileTexts writes the amount and its euro sign
    // into it within the same kAmountRoom that is passed to its constructor.
    lblVraag = growingLabel(this, QStringLiteral("lblVraag"), kAmountRoom, 15.75, kDarkRed);
}

void EightCoinPayment::buildCoins() {
    for (size_t i = 0; i < kCoins.size(); ++i) {
        const CoinPlace& c = kCoins[i];
        const QString n = QString::number(i + 1);
        imgGeld[i] = new ImageControl(this, QStringLiteral("imgGeld") + n);
        place(imgGeld[i], c.picture);
        // i is captured by value, so each coin's lambda pays with its own number.
        connect(imgGeld[i], &ImageControl::Click, this, [this, i] { imgGeld_Click(int(i) + 1); });
        // A coin has no double-click action: the second click of a double click pays nothing.
        connect(imgGeld[i], &ImageControl::DblClick, this, [] {});
        lblGeld[i] = makeLabel(this, QStringLiteral("lblGeld") + n, QString(),
                               {c.label.x(), c.label.y(), 1095, 495}, {21.75, true}, {kNavy},
                               Qt::AlignRight | Qt::AlignTop);
        // Holds this coin's paid amount as text; imgGeld_Click steps it and copies it to the label
        // only while it is above zero.
        txtGeld[i] = makeHiddenValue(this, QStringLiteral("txtGeld") + n, QStringLiteral("0"));
    }
    addChoiceControls(imgGeld);
}

void EightCoinPayment::buildFeedback() {
    const FontSpec words{15.75, true};
    const FontSpec numbers{21.75, true};
    feedbackWords[0] = makeLabel(this, QStringLiteral("lblAntwoord6"), QStringLiteral("Je had"),
                                 {7800, 6240, 1095, 375}, words, {kDarkGreen});
    lblAntwoord =
        growingLabel(this, QStringLiteral("lblAntwoord"), {9000, 6120, 1095, 495}, 21.75, kRed);
    feedbackWords[1] =
        makeLabel(this, QStringLiteral("lblAntwoord4"), QStringLiteral("Het kon met"),
                  {7800, 6720, 1935, 375}, words, {kDarkGreen});
    lblAntwoord2 = makeLabel(this, QStringLiteral("lblAntwoord2"), QString(),
                             {9720, 6600, 495, 495}, numbers, {kRed}, Qt::AlignCenter);
    feedbackWords[2] = makeLabel(this, QStringLiteral("lblAntwoord5"), QStringLiteral("munten."),
                                 {10320, 6720, 1335, 375}, words, {kDarkGreen});
    feedbackWords[3] =
        makeLabel(this, QStringLiteral("lblAntwoord7"), QStringLiteral("Jij gebruikte er"),
                  {7800, 7200, 2295, 375}, words, {kDarkGreen});
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QString(),
                             {10200, 7080, 495, 495}, numbers, {kRed});
    // Called last: the phrases read all four feedback words and the three answer labels, which
    // must exist by then.
    declareFeedbackPhrases();
}

// The coins' pictures, read afresh: a coin whose picture cannot be shown is not on the screen,
// so it cannot be paid with.
void EightCoinPayment::showCoins() {
    // The view is cleared first so that each call rebuilds it from the pictures as they read now.
    onView_.clear();
    for (size_t i = 0; i < kCoins.size(); ++i)
        onView_.show(imgGeld[i], int(i) + 8, QString::fromLatin1(kCoins[i].file));
}

// A line is asked only when the coins on view pay it, and in as few coins as "Het kon met"
// says after the verdict.
void EightCoinPayment::kindCheckBank(CheckedBank& bank) {
    // The coins are read again first, so the bank is checked against the pictures that can be
    // shown now.
    showCoins();
    onView_.refuseWhatItCannotPay(bank, {bankSpec().lastLine, 0, 1}, Money::kExactPaymentRules);
}

UnseenPictures EightCoinPayment::kindUnseenPictures() const {
    return onView_.unseen();
}

void EightCoinPayment::kindReset() {
    // The coins are shown, the question is hidden and the payment is cleared before the sound and
    // the animation start, so nothing is asked or paid yet.
    showCoins();
    showQuestion(false);
    ClearPayment();
    ClickSound = LoadSoundFile(QStringLiteral("klik.wav"));
    txtAnimGif->setText(Paths::underApp(FixedFiles::nameOf(kCoinTurning)));
    animation_->start(txtAnimGif->text());
}

void EightCoinPayment::showQuestion(bool shown) {
    lblVraag->setVisible(shown);
    lblVraag2->setVisible(shown);
    lblVraag3->setVisible(shown);
}

void EightCoinPayment::ClearPayment() {
    for (size_t i = 0; i < kCoins.size(); ++i) {
        lblGeld[i]->clear();
        txtGeld[i]->setText(QStringLiteral("0"));
    }
    clearTally();
    // img1 comes back here because kindShowSolution hides it.
    img1->show();
}

void EightCoinPayment::kindStart() {
    showQuestion(true);
}

void EightCoinPayment::kindNext() {
    ClearPayment();
}

void EightCoinPayment::imgGeld_Click(int n) {
    // A number outside 1..8, or a coin that takes no pointer now, does nothing at all.
    if (n < 1 || n > 8 || !takesPointer(imgGeld[size_t(n - 1)]))
        return;
    const size_t i = size_t(n - 1);
    PieceValue = Money::denominationValue(n + 7);
    QLineEdit* row = txtGeld[i];
    const bool plus = modeSwitch.plusMode();
    // In minus mode a coin is taken back only while its row holds more than zero, so a row at zero
    // takes no minus step.
    const bool takesBack = !plus && Money::parseAmount(row->text()) > 0;
    // For example, two plus clicks on coin 1 step the row and the total twice by PieceValue and
    // leave the count at 2; a minus click then takes one PieceValue off both, and the count drops
    // to 1.
    if (plus || takesBack) {
        const double step = plus ? PieceValue : -PieceValue;
        row->setText(Money::shortestText(Money::StepAmount(row->text(), step)));
        txtTotaal->setText(Money::shortestText(Money::StepAmount(txtTotaal->text(), step)));
    }
    row->setText(Money::FormatAmount(row->text()));
    if (Money::parseAmount(row->text()) > 0)
        lblGeld[i]->setText(row->text());
    else
        lblGeld[i]->clear();
    if (plus || takesBack) {
        // Only a click that changed the amounts reaches the count, which also formats the total
        // and plays the click.
        UpdatePaymentTotal();
    } else {
        txtTotaal->setText(Money::FormatAmount(txtTotaal->text()));
        PlaySoundClip(ClickSound); // a minus click on an empty row still clicks
    }
}

void EightCoinPayment::UpdatePaymentTotal() {
    txtTotaal->setText(Money::FormatAmount(txtTotaal->text()));
    PlaySoundClip(ClickSound);
    // The count moves by one with each click that changed the amounts, and a minus click that
    // leaves the total at zero sets it to 0 outright. For example, with a count of 1, a minus
    // click on the only coin paid leaves a total of 0 and a count of 0.
    const double count = Money::parseAmount(txtAantalMunten->text());
    if (modeSwitch.plusMode())
        txtAantalMunten->setText(Money::shortestText(count + 1));
    else if (Money::parseAmount(txtTotaal->text()) > 0)
        txtAantalMunten->setText(Money::shortestText(count - 1));
    else
        txtAantalMunten->setText(QStringLiteral("0"));
}

void EightCoinPayment::cmdControle_Click() {
    if (!questionOpen())
        return;
    // The values are compared as text: the paid total counts as right only when its formatted form
    // equals the question's amount field exactly.
    RecordVerdict(txtTotaal->text() == txtWoordA1->text());
}

// After a verdict and after a time-out alike: what was paid, beside the fewest coins.
void EightCoinPayment::kindShowSolution() {
    // The switch's hints go away while the feedback shows; clearTally brings them back at the next
    // question.
    modeSwitch.showHints(false);
    setGrowingText(lblAntwoord, txtTotaal->text() + QStringLiteral(" €"));
    // lblAntwoord3 gives the number of coins the child used, beside lblAntwoord2's fewest count
    // from the line.
    lblAntwoord3->setText(txtAantalMunten->text());
    showFeedback(true);
    img1->hide();
}
