// Screen code: frmGeld2
// The fifteen-piece payment screen: its controls and their places.
#include "exercises/money/FifteenDenominationPayment.h"

#include "exercises/money/MoneyAmounts.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace MoneyScreenParts;

namespace {

// The frame's own places, in twips: the action button and the mark both at height 4920, the
// countdown above them at 4320, and the decoration picture at x 7560 from 4560 down, 4410 by 3090.
// That is the same area as the note rows, whose tops run from 4560 (row 7) to 6720 (row 1).
FrameLayout geld2Layout() {
    FrameLayout layout;
    layout.actionPlace = {840, 4920};
    layout.markPlace = {2880, 4920};
    layout.countdownTop = 4320;
    layout.decoration = {7560, 4560, 4410, 3090};
    layout.decorationPicture = QStringLiteral("geld2.gif");
    return layout;
}

// The two pictures of each piece, named by the list of money.
constexpr LineFile kLineFiles[] = {
    LineFiles::inList(FifteenDenominationPayment::kList, LineFiles::path(3)),
    LineFiles::inList(FifteenDenominationPayment::kList, LineFiles::path(4))};

// The screen's question banks, read with the exact-payment rules, so each line gives an amount to
// pay and the fewest pieces that pay it.
BankSpec geld2Bank() {
    BankSpec bank{QStringLiteral("geld3a.txt"),
                  QStringLiteral("geld3b.txt"),
                  15,
                  2,
                  25,
                  2,
                  Money::kExactPaymentRules,
                  {}};
    bank.lineFiles = kLineFiles;
    // Besides the two pictures each line of the money list names, the pictures fixed in code that
    // the screen needs: both arrows, the plus/minus switch and the turning coins.
    bank.fixedFiles = {FifteenDenominationPayment::kPrevious, FifteenDenominationPayment::kNext,
                       MoneyScreenParts::PlusMinusSwitch::kPicture,
                       FifteenDenominationPayment::kCoinsTurning};
    return bank;
}

// The top of payment row k: the coins from 1 cent at the top, the notes below the cross line.
int rowTop(int k) {
    // Example: row 15 (1 cent) lies at 1440, just under the table's top line at 1320. Row 8 (2
    // euro) lies at 1440 + 7 × 360 = 3960, above the cross line at 4440. Row 7 (5 euro) starts the
    // notes at 4560, and row 1 (500 euro) ends them at 6720, above the bottom line at 7200.
    return k >= 8 ? 1440 + (15 - k) * 360 : 4560 + (7 - k) * 360;
}

// Right-aligned captions whose right edge sits 105 twips before the row's sum: 10215 for the notes
// against 10320, 10335 for rows 8 and 9 against 10440, and 10575 for rows 10 to 15 against 10680.
QRect captionPlace(int k) {
    if (k <= 7)
        return {8280, rowTop(k), 1935, 375};
    if (k == 8)
        return {8520, rowTop(k), 1815, 375};
    if (k == 9)
        return {8640, rowTop(k), 1695, 375};
    if (k <= 12)
        return {8160, rowTop(k), 2415, 375};
    return {8280, rowTop(k), 2295, 375};
}

// The sums start further right as the captions grow, but each width brings the right edge to 11535
// (10320 + 1215, 10440 + 1095, 10680 + 855), just before the euro sign at 11640.
QRect sumPlace(int k) {
    if (k <= 7)
        return {10320, rowTop(k), 1215, 375};
    if (k <= 9)
        return {10440, rowTop(k), 1095, 375};
    return {10680, rowTop(k), 855, 375};
}

} // namespace

// The clear surface over the piece on show takes the clicks of the whole piece; while the hint
// "Gebruik de pijlen" lies along its top, the surface starts below the hint, so a click on the
// hint pays nothing.
void FifteenDenominationPayment::showArrowHint(bool shown) {
    const QRect piece{1200, 1800, 3975, 2415};
    // With the hint shown, the surface starts at 2175, under the 375-twip hint, and is 4215 − 2175
    // = 2040 high; without the hint it covers the full 2415 from 1800.
    const int top = shown ? 1800 + 375 : piece.top();
    lblPijlen->setVisible(shown);
    place(imgGeld, {piece.left(), top, piece.width(), piece.top() + piece.height() - top});
}

FifteenDenominationPayment::FifteenDenominationPayment(const ExerciseEntry& entry,
                                                       const FrameOptions& options)
    : ExactPayment(entry, options, geld2Layout(), geld2Bank(), kAmountRoom) {
    img1->hide();
    chkTijd->setText(QStringLiteral("40 seconden"));
    place(lbl1, {3720, 4920, 2175, 375});
    placeScoreNumber(3720, 5160);
    place(lbl2, {4320, 5160, 975, 615});
    place(lblMaxScore, {5280, 5160, 735, 615});

    txtTotaal = makeHiddenValue(this, QStringLiteral("txtTotaal"), QStringLiteral("0"));
    txtAantalMunten = makeHiddenValue(this, QStringLiteral("txtAantalMunten"), QStringLiteral("0"));
    txtNummer = makeHiddenValue(this, QStringLiteral("txtNummer"), QStringLiteral("0"));
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    txtAnimGif = makeHiddenValue(this, QStringLiteral("txtAnimGif"), QString());
    buildTexts();
    buildRows();
    buildViewer();
    buildFeedback();
    modeSwitch.build(this);
    // The turning coins get the space between the next arrow, which ends at 6015, and the payment
    // table's left border at 7560.
    animation_ = new AnimatedGifPlayer(this, {6240, 2280, 975, 1425});

    // The level also sets the note rows and the limit; the countdown line obeys the time-limit
    // box only at level 2.
    disconnect(opt1, nullptr, this, nullptr);
    disconnect(opt2, nullptr, this, nullptr);
    disconnect(chkTijd, nullptr, this, nullptr);
    // Every handler the base had tied from these three controls to this screen is gone now, so a
    // click runs only the level handlers connected here, not both.
    connect(opt1, &QRadioButton::clicked, this, &FifteenDenominationPayment::opt1_Level);
    connect(opt2, &QRadioButton::clicked, this, &FifteenDenominationPayment::opt2_Level);
    connect(chkTijd, &QCheckBox::clicked, this, &FifteenDenominationPayment::ShowTimeLabelsByLevel);
}

void FifteenDenominationPayment::buildTexts() {
    const Colours instructions{kNavy, kPaleGreen};
    makeLabel(this, QStringLiteral("Label3"),
              QStringLiteral("Je krijgt 20 oefeningen. Gebruik het MINST aantal biljetten en "
                             "munten !"),
              {360, 120, 11895, 375}, {15.75, true}, instructions);
    makeLabel(this, QStringLiteral("Label4"),
              QStringLiteral("Klik op het geld tot je het gepaste bedrag hebt en daarna op "
                             "'Juist'."),
              {360, 480, 10935, 375}, {15.75, true}, instructions);
    makeLabel(this, QStringLiteral("Label16"),
              QStringLiteral("Gebruik eventueel de +/- knop om je bedragen aan te passen."),
              {360, 840, 9495, 375}, {15.75, true}, instructions);
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 2775, 495}, {15.75, true, true}, {kDarkBlue, kPaleGreen});
    lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("Betaal gepast :"),
                          {3120, 1320, 2295, 375}, {15.75, true}, {kDarkRed, kPaleGreen});
    // The amount sits in kAmountRoom, starting at 5520, just right of "Betaal gepast :", which
    // ends at 5415.
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QStringLiteral("3215,75 €"), kAmountRoom,
                         {15.75, true}, {kDarkRed, kPaleGreen});
    // No wrapping, so a long amount stays on one line inside its room.
    lblVraag->setWordWrap(false);
}

void FifteenDenominationPayment::buildViewer() {
    imgVorige = new ImageControl(this, QStringLiteral("imgVorige"));
    place(imgVorige, {360, 2280, 735, 1455});
    img01 = new ImageControl(this, QStringLiteral("img01"));
    place(img01, {1200, 1800, 4000, 2370});
    img02 = new ImageControl(this, QStringLiteral("img02"));
    place(img02, {2400, 2280, 1455, 1455});
    lblPijlen = makeLabel(this, QStringLiteral("lblPijlen"), QStringLiteral("Gebruik de pijlen"),
                          {1800, 1800, 2655, 375}, {15.75, true}, {kRed, kPaleGreen},
                          Qt::AlignHCenter | Qt::AlignTop);
    // Created after img01, img02 and the hint label, so as a later sibling the clear surface lies
    // above them; that is why showArrowHint shortens it to leave the hint uncovered.
    imgGeld = new ImageControl(this, QStringLiteral("imgGeld"));
    imgGeld->setCursor(Qt::PointingHandCursor);
    // Called only here, once both imgGeld and lblPijlen exist, since it places the one and shows
    // or hides the other.
    showArrowHint(true);
    imgVolgende = new ImageControl(this, QStringLiteral("imgVolgende"));
    place(imgVolgende, {5280, 2280, 735, 1455});
    // The piece on show pays and the arrows page only while a question is open; the pictures
    // under the clear surface that takes their clicks grey with it.
    addChoiceControls({imgGeld, img01, img02, imgVorige, imgVolgende});
    connect(imgGeld, &ImageControl::Click, this, &FifteenDenominationPayment::imgGeld_Click);
    // The second click of a double click pays nothing.
    connect(imgGeld, &ImageControl::DblClick, this, [] {});
    connect(imgVorige, &ImageControl::Click, this, &FifteenDenominationPayment::imgVorige_Click);
    connect(imgVolgende, &ImageControl::Click, this,
            &FifteenDenominationPayment::imgVolgende_Click);
}

void FifteenDenominationPayment::buildRows() {
    const QColor navy = kNavy;
    new LineControl(this, QStringLiteral("lineTop"), 7560, 1320, 12000, 1320, navy, 4);
    new LineControl(this, QStringLiteral("lineLeft"), 7560, 1320, 7560, 4440, navy, 4);
    new LineControl(this, QStringLiteral("lineRight"), 12000, 1320, 12000, 4440, navy, 4);
    new LineControl(this, QStringLiteral("lineCross"), 7560, 4440, 12000, 4440, navy, 4);
    // The three lines that close the note box below the cross line, kept in noteBoxLines apart
    // from the four lines of the coin box.
    noteBoxLines = {
        new LineControl(this, QStringLiteral("line01"), 7560, 4440, 7560, 7200, navy, 4),
        new LineControl(this, QStringLiteral("line02"), 12000, 4440, 12000, 7200, navy, 4),
        new LineControl(this, QStringLiteral("line03"), 7560, 7200, 12000, 7200, navy, 4)};
    const FontSpec font{15.75, true};
    // Row k shows piece k of the denomination table at index k − 1; for k = 15 the caption is "x 1
    // eurocent =" at top 1440. Each row gets a count, a caption, a sum, a euro sign and a hidden
    // value, with the count and sum starting at 0.
    for (int k = 1; k <= 15; ++k) {
        const size_t i = size_t(k - 1);
        const QString n = QString::number(k);
        const int top = rowTop(k);
        lblGeldB[i] = makeLabel(this, QStringLiteral("lblGeldB") + n, QStringLiteral("0"),
                                {7680, top, 495, 375}, font, {kDarkRed}, Qt::AlignHCenter);
        lblGeldC[i] = makeLabel(this, QStringLiteral("lblGeldC") + n,
                                QString::fromLatin1(Money::EuroDenominations()[i].caption),
                                captionPlace(k), font, {kNavy}, Qt::AlignRight | Qt::AlignTop);
        lblGeld[i] = makeLabel(this, QStringLiteral("lblGeld") + n, QStringLiteral("0"),
                               sumPlace(k), font, {kDarkRed}, Qt::AlignRight | Qt::AlignTop);
        // The euro sign uses the larger 20.25 font, so it starts 120 higher and is 495 high
        // instead of the row's 375.
        lblGeldD[i] = makeLabel(this, QStringLiteral("lblGeldD") + n, QStringLiteral("€"),
                                {11640, top - 120, 255, 495}, {20.25, true}, {kNavy},
                                Qt::AlignRight | Qt::AlignTop);
        txtGeld[i] = makeHiddenValue(this, QStringLiteral("txtGeld") + n, QStringLiteral("0"));
    }
}

void FifteenDenominationPayment::buildFeedback() {
    const FontSpec words{15.75, true};
    const Colours wordColours{kDarkGreen, kPaleGreen};
    const Colours valueColours{kRed, QColor(0xE0, 0xE0, 0xE0)};
    // Each phrase row lies 480 below the last (5880, 6360, 6840). Its value label starts 120
    // higher and is 495 high for the larger 21.75 font.
    feedbackWords[0] = makeLabel(this, QStringLiteral("lblAntwoord6"), QStringLiteral("Je had"),
                                 {960, 5880, 1095, 375}, words, wordColours);
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {2160, 5760, 1935, 495},
                            {21.75, true}, valueColours);
    lblAntwoord->setWordWrap(false);
    feedbackWords[1] =
        makeLabel(this, QStringLiteral("lblAntwoord4"), QStringLiteral("Het kon met"),
                  {960, 6360, 1815, 375}, words, wordColours);
    lblAntwoord2 = makeLabel(this, QStringLiteral("lblAntwoord2"), QString(),
                             {2880, 6240, 495, 495}, {21.75, true}, valueColours, Qt::AlignCenter);
    feedbackWords[2] = makeLabel(this, QStringLiteral("lblAntwoord5"),
                                 QStringLiteral("( biljetten en/of ) munten."),
                                 {3480, 6360, 3975, 375}, words, wordColours);
    feedbackWords[3] =
        makeLabel(this, QStringLiteral("lblAntwoord7"), QStringLiteral("Jij gebruikte er"),
                  {960, 6840, 2295, 375}, words, wordColours);
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QString(),
                             {3360, 6720, 735, 495}, {21.75, true}, valueColours);
    // Comes last, once all four phrase labels and the three answer labels are set.
    declareFeedbackPhrases();
}
