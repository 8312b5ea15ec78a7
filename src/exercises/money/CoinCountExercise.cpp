#include "exercises/money/CoinCountExercise.h"

#include "exercises/money/LevelTwins.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/MoneyScreenParts.h"
#include "exercises/money/PileDraw.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "services/DataWarning.h"
#include "services/NumberKeyFilter.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/KeyKinds.h"
#include "ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace MoneyScreenParts;

namespace {

FrameLayout coinCountLayout(const CoinCountScreen& s) {
    FrameLayout layout;
    layout.actionPlace = s.actionPlace;
    layout.markPlace = s.mark;
    layout.countdownTop = 4320;
    layout.decoration = {8880, 2520, 3015, 3495};
    layout.decorationPicture = QString::fromLatin1(s.decoration);
    return layout;
}

} // namespace

namespace {
// No bank: the screen deals its own piles, of the pieces the child counts, which the kind names
// itself when it cannot show them.
BankSpec coinCountBank(const CoinCountScreen& screen) {
    BankSpec bank;
    for (const PileTable* table : {screen.coins, screen.notes})
        if (table)
            for (const PilePiece& piece : table->pieces)
                bank.fixedFiles.push_back(
                    FixedFiles::in("Beeld6", FixedFiles::money(piece.picture)));
    return bank;
}
} // namespace

CoinCountExercise::CoinCountExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                     const CoinCountScreen& screen)
    : ExerciseForm(entry, options, coinCountLayout(screen), coinCountBank(screen)),
      screen_(screen) {
    txtTotaal = makeHiddenValue(this, QStringLiteral("txtTotaal"), QStringLiteral("0"));
    txtBeeld = makeHiddenValue(this, QStringLiteral("txtBeeld"), QString());
    if (screen_.notes)
        txtBeeld2 = makeHiddenValue(this, QStringLiteral("txtBeeld2"), QString());
    if (!*screen_.decoration)
        img1->hide(); // the difficult twin has no decoration
    buildPile();
    buildTexts();
    rearrangeFrame();
}

void CoinCountExercise::buildTexts() {
    makeLabel(this, QStringLiteral("Label7"), QString::fromLatin1(screen_.label7),
              {360, 120, 11895, 375}, {15.75, true}, {kNavy});
    makeLabel(this, QStringLiteral("Label6"), QString::fromUtf8(screen_.label6),
              {360, 480, 11895, 375}, {15.75, true}, {kNavy});
    const QPoint a = screen_.answerBox;
    lblVraag3 = makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("jouw antwoord"),
                          {a.x() - 360, a.y() - 375, 2655, 375}, {14.25, true}, {kDarkBlue},
                          Qt::AlignHCenter | Qt::AlignTop);
    txtAntwoord =
        makeTextBox(this, QStringLiteral("txtAntwoord"), {a.x(), a.y(), 1935, 615}, {21.75, true},
                    {kNavy, QColor::fromRgb(screen_.answerBoxColour)}, Qt::AlignHCenter);
    txtAntwoord->setMaxLength(kAnswerBoxLength);
    installNumberKeyFilter(txtAntwoord);
    txtAntwoord->installEventFilter(this);
    addAnswerBoxes({txtAntwoord});
    const QPoint w = screen_.solutionWords;
    lblAntwoord2 = makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het is"),
                             {w.x(), w.y(), 975, 375}, {15.75, true}, {kDarkGreen});
    const QPoint t = screen_.solution;
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(),
                            {t.x(), t.y(), 2175, 495}, {21.75, true}, {kRed});
}

void CoinCountExercise::buildPile() {
    // The notes lie beneath the coins, so that the coin beside the third note stays whole.
    for (size_t i = 0; i < screen_.noteSlots.size(); ++i) {
        auto* slot = new ImageControl(this, QStringLiteral("imgGeld2_%1").arg(i), false);
        slot->move(Twips::point(screen_.noteSlots[i].x(), screen_.noteSlots[i].y()));
        slot->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgGeld2.push_back(slot);
    }
    for (size_t i = 0; i < screen_.coinSlots.size(); ++i) {
        auto* slot = new ImageControl(this, QStringLiteral("imgGeld_%1").arg(i), false);
        slot->move(Twips::point(screen_.coinSlots[i].x(), screen_.coinSlots[i].y()));
        slot->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgGeld.push_back(slot);
    }
}

// The score and the countdown stand in a column of their own right of the pile.
void CoinCountExercise::rearrangeFrame() {
    place(lbl1, {12240, 1560, 2175, 375});
    placeScoreNumber(12240, 1920);
    place(lbl2, {12840, 1920, 975, 615});
    place(lblMaxScore, {13800, 1920, 735, 615});
    place(lblTijd3, {12240, 3120, 2175, 495});
    place(lblTijd, {13080, 3600, 495, 495});
    place(lblTijd2, {12240, 4080, 2415, 495});
    LevelTwins::wireLevels(this, opt1, opt2, screen_.easy);
}

QString CoinCountExercise::total() const {
    return txtTotaal->text();
}

int CoinCountExercise::drawSlot(const PileTable& table, QLineEdit* drawBox) {
    double r = 0;
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        r = random->next();
    }
    const int draw = PileDraw::drawFor(table, r);
    drawBox->setText(QString::number(draw));
    return draw;
}

// A piece not on view leaves its slot blank and counts for nothing: the total is what the
// child sees.
void CoinCountExercise::DealMoney() {
    txtAntwoord->clear();
    std::vector<PileDraw::SlotDraw> draws;
    std::vector<ImageControl*> slots = imgGeld;
    for (size_t i = 0; i < imgGeld.size(); ++i)
        draws.push_back({screen_.coins, drawSlot(*screen_.coins, txtBeeld)});
    if (screen_.notes) {
        slots.insert(slots.end(), imgGeld2.begin(), imgGeld2.end());
        for (size_t i = 0; i < imgGeld2.size(); ++i)
            draws.push_back({screen_.notes, drawSlot(*screen_.notes, txtBeeld2)});
    }
    const auto pieceOf = [](const PilePiece& piece) { return Money::denominationOf(piece.value); };
    const std::vector<const PilePiece*> pile = PileDraw::dealShown(
        draws, [&](const PilePiece& piece) { return onView_.onView(pieceOf(piece)); });
    for (size_t i = 0; i < slots.size(); ++i)
        slots[i]->setPicture(pile[i] ? onView_.picture(pieceOf(*pile[i])) : Picture());
    txtTotaal->setText(PileDraw::worth(pile));
    // The coin of slot 6 stands 120 twips right of the third note, however wide it is.
    if (screen_.notes && imgGeld.size() > 6 && imgGeld2.size() > 2) {
        ImageControl* note = imgGeld2[2];
        imgGeld[6]->move(note->x() + note->width() + Twips::px(120), imgGeld[6]->y());
    }
}

// Every piece the screen deals: its coins, then its notes.
std::vector<const PilePiece*> CoinCountExercise::pieces() const {
    std::vector<const PilePiece*> all;
    for (const PileTable* table : {screen_.coins, screen_.notes})
        if (table)
            for (const PilePiece& piece : table->pieces)
                all.push_back(&piece);
    return all;
}

// The pieces' pictures, read afresh whenever the screen is made ready and a series starts: a
// piece is on view when its picture decodes whole.
void CoinCountExercise::loadPictures() {
    onView_.clear();
    for (const PilePiece* piece : pieces())
        onView_.load(Money::denominationOf(piece->value), QString::fromLatin1(piece->picture));
}

// The pieces whose pictures cannot be shown are named once in a run, when a series starts;
// without any piece to show there is nothing to count, and the screen stays ready.
ExerciseForm::OwnQuestions CoinCountExercise::kindCanAsk() {
    loadPictures();
    const QStringList unseen = onView_.unseen().names;
    QStringList unnamed;
    for (const QString& name : unseen)
        if (DataWarning::pictureFirstTime(name))
            unnamed << name;
    if (unseen.size() == qsizetype(pieces().size()))
        return {false, PileDraw::unseenMessage(unseen, true)};
    if (!unnamed.isEmpty())
        return {true, PileDraw::unseenMessage(unnamed, false)};
    return {};
}

// The pile's worth is written only when it shows, and emptied when it hides: nothing of an
// earlier pile waits behind the next.
void CoinCountExercise::showSolution(bool shown) {
    lblAntwoord->setText(shown ? txtTotaal->text() + QStringLiteral(" €") : QString());
    lblAntwoord2->setVisible(shown);
    lblAntwoord->setVisible(shown);
}

void CoinCountExercise::kindReset() {
    txtAntwoord->setEnabled(false);
    showSolution(false);
    loadPictures();
    DealMoney(); // on show only: "Starten" deals the first pile of the series
}

void CoinCountExercise::kindLoadQuestion(const QStringList& fields) {
    Q_UNUSED(fields);
    DealMoney();
}

void CoinCountExercise::kindStart() {
    txtAntwoord->setEnabled(true);
}

void CoinCountExercise::kindNext() {
    showSolution(false);
}

void CoinCountExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    RecordVerdict(txtAntwoord->text() == txtTotaal->text());
}

// After an answer and after a time-out: the pile's worth; a time-out shows the full limit again.
void CoinCountExercise::kindShowSolution() {
    showSolution(true);
    if (lblTijd)
        lblTijd->setText(QString::number(secondsLeft()));
}

// No button takes Enter: in the answer box it reaches the key filter like any other key.
bool CoinCountExercise::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAntwoord && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (KeyKinds::isEnter(key->key())) {
            FilterNumberKey('\r');
            return true;
        }
    }
    return ExerciseForm::eventFilter(watched, event);
}
