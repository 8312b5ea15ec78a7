#include "ChildAnswerKinds.h"
#include "ChildHands.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/MoneyAmounts.h"
#include "platform/BankFields.h"

#include <QLineEdit>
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
        if (value > 0 && value <= left) {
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
        for (const int value = pieceCents(16 - n); value > 0 && left >= value; left -= value)
            dragOnto(numbered(form, "imgMunt%1", n), till);
}
