// Screen code: frmGeld2
// The fifteen-piece payment screen: its series, paging through the pieces, the levels and paying.
#include "exercises/money/FifteenDenominationPayment.h"

#include "exercises/money/MoneyAmounts.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "services/AnimatedGifPlayer.h"
#include "services/SoundClips.h"
#include "ui/DisabledControls.h"
#include "ui/ImageControl.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

bool FifteenDenominationPayment::levelTwo() const {
    return DutchNumbers::leadingValue(txtNiveau->text()) == 2;
}

void FifteenDenominationPayment::showLimit(int seconds) {
    lblTijd->setText(QString::number(seconds));
    lblTijd2->setText(QStringLiteral("seconden over"));
}

// The screen's own share of its Load: at the opening, after "Sluiten" and after every series.
void FifteenDenominationPayment::kindReset() {
    imgVorige->setPressedPicture(FixedFiles::load(kPrevious),
                                 PressedFace::arrowWord(PressedFace::Arrow::Left));
    imgVolgende->setPressedPicture(FixedFiles::load(kNext),
                                   PressedFace::arrowWord(PressedFace::Arrow::Right));
    showQuestion(false);
    ClickSound = LoadSoundFile(QStringLiteral("klik.wav"));
    BlipSound = LoadSoundFile(QStringLiteral("blip.wav"));
    txtAnimGif->setText(Paths::underApp(FixedFiles::nameOf(kCoinsTurning)));
    animation_->start(txtAnimGif->text());
    OpenDenominationList();
    ShowDenomination();
    SetArrowLimits();
    ClearPayment();
}

void FifteenDenominationPayment::kindLoadQuestion(const QStringList& fields) {
    ExactPayment::kindLoadQuestion(fields);
    ShowTimeLabelsByLevel();
}

void FifteenDenominationPayment::kindStart() {
    showQuestion(true);
    OpenDenominationList();
    ShowDenomination();
    ClearPayment();
    ShowNoteRows();
}

void FifteenDenominationPayment::kindNext() {
    ClearPayment(); // the page stays where the child left it
}

void FifteenDenominationPayment::showQuestion(bool shown) {
    lblVraag->setVisible(shown);
    lblVraag2->setVisible(shown);
    lblVraag3->setVisible(shown);
}

void FifteenDenominationPayment::ClearPayment() {
    for (size_t i = 0; i < 15; ++i) {
        lblGeld[i]->setText(QStringLiteral("0"));
        lblGeldB[i]->setText(QStringLiteral("0"));
        txtGeld[i]->setText(QStringLiteral("0"));
    }
    clearTally();
}

void FifteenDenominationPayment::imgGeld_Click() {
    if (!takesPointer(imgGeld))
        return;
    // A piece whose line could not be read has no value: nothing is paid with it.
    const int shown = int(DutchNumbers::leadingValue(txtNummer->text()));
    PieceValue = shown >= 1 && shown <= 15 ? Money::denominationValue(shown) : 0;
    const int k = Money::denominationOf(PieceValue);
    if (k == 0)
        return; // nothing paid yet and no piece on show
    if (Money::isNote(k) && !levelTwo())
        return; // notes only at level 2: no change, no sound
    const size_t i = size_t(k - 1);
    QLineEdit* row = txtGeld[i];
    const bool plus = modeSwitch.plusMode();
    if (!plus && Money::parseAmount(row->text()) <= 0) {
        PlaySoundClip(BlipSound); // nothing of this piece to take back
        return;
    }
    const double step = plus ? PieceValue : -PieceValue;
    row->setText(Money::shortestText(Money::StepAmount(row->text(), step)));
    txtTotaal->setText(Money::shortestText(Money::StepAmount(txtTotaal->text(), step)));
    if (Money::parseAmount(row->text()) <= 0)
        row->setText(QStringLiteral("0"));
    row->setText(Money::FormatAmount(row->text()));
    lblGeld[i]->setText(row->text());
    lblGeldB[i]->setText(Money::RowPieceCount(row->text(), PieceValue));
    UpdatePaymentTotal();
}

void FifteenDenominationPayment::UpdatePaymentTotal() {
    txtTotaal->setText(Money::FormatAmount(txtTotaal->text()));
    PlaySoundClip(BlipSound);
    const double total = Money::parseAmount(txtTotaal->text());
    const double count = Money::parseAmount(txtAantalMunten->text());
    if (total > 0)
        txtAantalMunten->setText(
            Money::shortestText(modeSwitch.plusMode() ? count + 1 : count - 1));
    else
        txtAantalMunten->setText(QStringLiteral("0"));
}

void FifteenDenominationPayment::cmdControle_Click() {
    if (!questionOpen())
        return;
    RecordVerdict(txtWoordA1->text() == txtTotaal->text());
}

// After "Juist ?" and after a time-out: what was paid; a time-out shows the full limit again.
void FifteenDenominationPayment::kindShowSolution() {
    modeSwitch.showHints(false);
    lblAntwoord->setText(txtTotaal->text() + QStringLiteral(" €"));
    lblAntwoord->adjustSize();
    lblAntwoord3->setText(txtAantalMunten->text());
    showFeedback(true);
    if (lblTijd->text() == QLatin1String("0"))
        showLimit(secondsLeft()); // timed out: the full limit again
}

// An arrow that would lead past the first or the last page is hidden. Whether the arrows take
// clicks is the open question's affair, as for the piece on show.
void FifteenDenominationPayment::limitArrows(int firstPage) {
    imgVorige->setVisible(DenominationIndex != firstPage);
    imgVolgende->setVisible(DenominationIndex != 15);
}

void FifteenDenominationPayment::SetArrowLimits() {
    limitArrows(1);
}

void FifteenDenominationPayment::SetCoinArrowLimits() {
    limitArrows(8);
}

void FifteenDenominationPayment::imgVorige_Click() {
    if (!imgVorige->isEnabled() || imgVorige->isHidden())
        return;
    PlaySoundClip(ClickSound);
    --DenominationIndex;
    if (!levelTwo()) {
        if (DenominationIndex == 7)
            DenominationIndex = 8;
        SetCoinArrowLimits();
    } else {
        if (DenominationIndex == 0)
            DenominationIndex = 1;
        SetArrowLimits();
    }
    ShowDenomination();
    if (DenominationIndex < 8)
        showArrowHint(false);
}

void FifteenDenominationPayment::imgVolgende_Click() {
    if (!imgVolgende->isEnabled() || imgVolgende->isHidden())
        return;
    PlaySoundClip(ClickSound);
    if (++DenominationIndex == 16)
        DenominationIndex = 15;
    SetArrowLimits();
    ShowDenomination();
    if (DenominationIndex > 7)
        showArrowHint(true);
}

void FifteenDenominationPayment::ShowNoteRows() {
    const bool notes = levelTwo();
    for (size_t i = 0; i < 7; ++i)
        for (QLabel* l : {lblGeldB[i], lblGeldC[i], lblGeld[i], lblGeldD[i]})
            l->setVisible(notes);
    for (LineControl* line : noteBoxLines)
        line->setVisible(notes);
    img1->setVisible(!notes);
}

// Only at level 2 does the countdown line follow the time-limit box; at level 1 it keeps what
// it had.
void FifteenDenominationPayment::ShowTimeLabelsByLevel() {
    if (levelTwo())
        countdownShown = chkTijd->isChecked();
    lblTijd3->setVisible(countdownShown);
    lblTijd->setVisible(countdownShown);
    lblTijd2->setVisible(countdownShown);
}

void FifteenDenominationPayment::opt1_Level() {
    opt1_Click();
    showLimit(25);
    ShowNoteRows();
}

void FifteenDenominationPayment::opt2_Level() {
    opt2_Click();
    showLimit(40);
    ShowNoteRows();
}
