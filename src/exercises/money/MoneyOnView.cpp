#include "exercises/money/MoneyOnView.h"

#include "exercises/frame/CheckedBank.h"
#include "exercises/money/MoneyAmounts.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>

namespace {
long long cents(double euro) {
    return std::llround(euro * 100);
}
} // namespace

void MoneyOnView::clear() {
    pieces_.clear();
}

void MoneyOnView::show(ImageControl* control, int denomination, const QString& file) {
    const QString folder = QStringLiteral("Beeld6");
    const Picture picture = Pictures::fromBeeld(file, folder);
    control->setPicture(picture);
    control->setVisible(!picture.isNull());
    add(denomination, !picture.isNull(), Pictures::inBeeld(file, folder));
}

void MoneyOnView::add(int denomination, bool shown, const QString& unseenPicture) {
    pieces_.push_back({denomination, shown ? QString() : unseenPicture, shown});
}

UnseenPictures MoneyOnView::unseen() const {
    UnseenPictures result;
    for (const Piece& piece : pieces_)
        if (!piece.shown && !piece.picture.isEmpty() && !result.names.contains(piece.picture))
            result.names << piece.picture;
    result.consequence =
        QStringLiteral("Dat geld komt niet op het scherm en je kunt er niet mee betalen.");
    return result;
}

bool MoneyOnView::allShown() const {
    return std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.shown; });
}

std::vector<int> MoneyOnView::centsOf(bool onViewOnly) const {
    std::vector<int> values;
    for (const Piece& piece : pieces_)
        if (piece.shown || !onViewOnly)
            values.push_back(int(cents(Money::denominationValue(piece.denomination))));
    return values;
}

void MoneyOnView::refuseUnpayable(CheckedBank& bank, int lastLine, int field,
                                  BankFields::Rules rules) const {
    if (allShown())
        return; // all the money is there, and it pays every amount it was meant to
    const Money::ExactPayments payments(centsOf(true));
    const BankFields::Fault unpayable{BankFields::Fault::Kind::Unanswerable, field,
                                      BankFields::Problem::NotPayable};
    for (int line = 1; line <= lastLine; ++line)
        if (bank.good(line) &&
            !payments.pays(cents(Money::parseAmount(bank.fields(line).value(field)))))
            bank.refuse(lineFaultOf(unpayable, rules, bank.fileName(), line));
}

void MoneyOnView::refuseBeyondFewest(CheckedBank& bank, int lastLine, int amountField,
                                     int countField, BankFields::Rules rules) const {
    if (allShown())
        return;
    const Money::FewestPieces onView(centsOf(true));
    const Money::FewestPieces all(centsOf(false));
    const BankFields::Fault beyond{BankFields::Fault::Kind::Unanswerable, countField,
                                   BankFields::Problem::FewestNotReachable};
    for (int line = 1; line <= lastLine; ++line) {
        if (!bank.good(line))
            continue;
        const long long amount = cents(Money::parseAmount(bank.fields(line).value(amountField)));
        if (onView.of(amount) != all.of(amount))
            bank.refuse(lineFaultOf(beyond, rules, bank.fileName(), line));
    }
}
