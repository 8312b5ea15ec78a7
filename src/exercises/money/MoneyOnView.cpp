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
    pieces_.push_back({denomination, Pictures::inBeeld(file, folder), !picture.isNull()});
}

UnseenPictures MoneyOnView::unseen() const {
    UnseenPictures result;
    for (const Piece& piece : pieces_)
        if (!piece.shown)
            result.names << piece.picture;
    result.consequence =
        QStringLiteral("Dat geld komt niet op het scherm en je kunt er niet mee betalen.");
    return result;
}

void MoneyOnView::refuseUnpayable(CheckedBank& bank, int lastLine, int field,
                                  BankFields::Rules rules) const {
    if (std::all_of(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.shown; }))
        return; // all the money is there, and it pays every amount it was meant to
    std::vector<int> onView;
    for (const Piece& piece : pieces_)
        if (piece.shown)
            onView.push_back(int(cents(Money::denominationValue(piece.denomination))));
    const Money::ExactPayments payments(onView);
    const BankFields::Fault unpayable{BankFields::Fault::Kind::Unanswerable, field,
                                      BankFields::Problem::NotPayable};
    for (int line = 1; line <= lastLine; ++line)
        if (bank.good(line) &&
            !payments.pays(cents(Money::parseAmount(bank.fields(line).value(field)))))
            bank.refuse(lineFaultOf(unpayable, rules, bank.fileName(), line));
}
