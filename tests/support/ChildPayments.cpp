#include "ChildAnswerKinds.h"
#include "ChildHands.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyAmounts.h"
#include "exercises/money/PileDraw.h"
#include "platform/BankFields.h"
#include "platform/Picture.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <cmath>

using namespace ChildHands;

namespace {

int centsOf(double euro) {
    return int(std::lround(euro * 100));
}

// An amount of the line as the screen reads it: blanks around it and leading zeros are no
// matter.
int centsIn(const QString& amount) {
    return centsOf(Money::parseAmount(amount.trimmed()));
}

// The value of piece k (1: 500 euro, 15: 1 cent).
int pieceCents(int k) {
    return centsOf(Money::denominationValue(k));
}

} // namespace

// Coin 1 is the 2 euro piece (piece 8), coin 8 the cent.
void payWithCoins(ExerciseForm* form, const QStringList& line) {
    int left = centsIn(line.value(0));
    for (int coin = 1; coin <= 8; ++coin)
        if (usable(numbered(form, "imgGeld%1", coin))) // a coin not on view is not paid with
            for (const int value = pieceCents(coin + 7); value > 0 && left >= value; left -= value)
                click(numbered(form, "imgGeld%1", coin));
}

// The viewer shows one piece at a time: paged back to the largest piece it offers, then the
// piece on show paid while it fits, else the next (smaller) one shown.
void payThroughViewer(ExerciseForm* form, const QStringList& line) {
    QWidget* back = named(form, QStringLiteral("imgVorige"));
    QWidget* on = named(form, QStringLiteral("imgVolgende"));
    QWidget* piece = named(form, QStringLiteral("imgGeld"));
    auto* shown = form->findChild<QLineEdit*>(QStringLiteral("txtNummer"));
    if (!shown)
        return;
    for (int page = 0; page < 15 && usable(back); ++page)
        click(back);
    int left = centsIn(line.value(0));
    while (left > 0) {
        const int value = pieceCents(BankFields::integerValue(shown->text()));
        if (value > 0 && value <= left && usable(piece)) {
            click(piece);
            left -= value;
        } else if (usable(on)) {
            click(on);
        } else {
            return;
        }
    }
}

// Piece n of the till's money is piece 16 - n of the fifteen: piece 1 the cent.
void payAtTheTill(ExerciseForm* form, const QStringList& line) {
    QWidget* till = named(form, QStringLiteral("imgKassa"));
    int pieces = 0;
    while (numbered(form, "imgMunt%1", pieces + 1))
        ++pieces;
    int left = centsIn(line.value(1));
    for (int n = pieces; n >= 1; --n)
        if (usable(numbered(form, "imgMunt%1", n)))
            for (const int value = pieceCents(16 - n); value > 0 && left >= value; left -= value)
                dragOnto(numbered(form, "imgMunt%1", n), till);
}

// Each piece of the pile recognised by its picture as the program ships it, as the child knows
// money; a slot that shows no whole piece counts for nothing.
void countThePile(ExerciseForm* form, const QStringList&) {
    const QDir shipped(qEnvironmentVariable("ZORVALI_STAGE") + QStringLiteral("/Beeld6"));
    std::vector<std::pair<QImage, double>> known;
    for (const PileTable* table :
         {&PileDraw::easyCoins(), &PileDraw::difficultCoins(), &PileDraw::notes()})
        for (const PilePiece& piece : table->pieces)
            known.emplace_back(
                Picture::load(shipped.filePath(QString::fromLatin1(piece.picture))).toImage(),
                piece.value);
    double worth = 0;
    const QRegularExpression slots(QStringLiteral("^imgGeld2?_\\d+$"));
    for (const ImageControl* slot : form->findChildren<ImageControl*>(slots)) {
        const QImage seen = slot->isVisible() ? slot->picture().toImage() : QImage();
        for (const auto& [image, value] : known)
            if (!seen.isNull() && seen == image) {
                worth = Money::roundCents(worth + value);
                break;
            }
    }
    typeInto(form, "txtAntwoord", Money::FormatAmount(worth));
}
