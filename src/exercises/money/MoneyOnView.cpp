/*
 * Records each piece a screen counts, together with whether its picture decoded, and answers only
 * from the pieces marked shown. Those answers are whether a denomination is on view, its picture,
 * the unseen picture names, and the fewest-piece table that refuseWhatItCannotPay checks each good
 * bank line against. Each load, show or add appends and nothing but clear removes a piece, so a
 * fresh round of pieces must start with clear.
 */
#include "exercises/money/MoneyOnView.h"

#include "exercises/frame/CheckedBank.h"
#include "exercises/money/MoneyAmounts.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <algorithm>

void MoneyOnView::clear() {
    pieces_.clear();
}

Picture MoneyOnView::load(int denomination, const QString& file) {
    const QString folder = QStringLiteral("Beeld6");
    const Picture picture = Pictures::fromBeeld(file, folder);
    // The unseen name, the Beeld6 path that Pictures::inBeeld gives, is filled only when decoding
    // failed; shown is its opposite.
    pieces_.push_back({denomination, picture,
                       picture.isNull() ? Pictures::inBeeld(file, folder) : QString(),
                       !picture.isNull()});
    return picture;
}

void MoneyOnView::show(ImageControl* control, int denomination, const QString& file) {
    const Picture picture = load(denomination, file);
    control->setPicture(picture);
    control->setVisible(!picture.isNull());
}

void MoneyOnView::add(int denomination, bool shown, const QString& unseenPicture) {
    pieces_.push_back({denomination, Picture(), shown ? QString() : unseenPicture, shown});
}

bool MoneyOnView::onView(int denomination) const {
    return std::any_of(pieces_.begin(), pieces_.end(), [denomination](const Piece& p) {
        return p.shown && p.denomination == denomination;
    });
}

Picture MoneyOnView::picture(int denomination) const {
    // Gives the first shown entry of the denomination; a piece counted through add has an empty
    // Picture even when shown.
    for (const Piece& piece : pieces_)
        if (piece.shown && piece.denomination == denomination)
            return piece.picture;
    return {};
}

UnseenPictures MoneyOnView::unseen() const {
    UnseenPictures result;
    // The contains check keeps each name once, even when the same picture failed for several
    // pieces.
    for (const Piece& piece : pieces_)
        if (!piece.unseenPicture.isEmpty() && !result.names.contains(piece.unseenPicture))
            result.names << piece.unseenPicture;
    result.consequence =
        QStringLiteral("Dat geld komt niet op het scherm en je kunt er niet mee betalen.");
    return result;
}

Money::FewestCount MoneyOnView::payments() const {
    // One entry per shown piece, duplicates included, each its value in whole cents: piece 15
    // gives 1, piece 1 gives 50000.
    std::vector<int> cents;
    for (const Piece& piece : pieces_)
        if (piece.shown)
            cents.push_back(int(Money::centsOf(Money::denominationValue(piece.denomination))));
    return Money::FewestCount(cents);
}

void MoneyOnView::refuseWhatItCannotPay(CheckedBank& bank, const AmountFields& fields,
                                        BankFields::Rules rules) const {
    const Money::FewestCount pays = payments();
    using Fault = BankFields::Fault;
    const Fault unpayable{Fault::Kind::Unanswerable, fields.amount,
                          BankFields::Problem::NotPayable};
    const Fault beyond{Fault::Kind::Unanswerable, fields.fewest,
                       BankFields::Problem::FewestNotReachable};
    for (int line = 1; line <= fields.lastLine; ++line) {
        if (!bank.good(line))
            continue;
        const QStringList values = bank.fields(line);
        // An empty result means the money on view cannot pay the amount exactly. A field missing
        // from the line reads as an empty text and so as 0.
        const std::optional<long long> fewest =
            pays.of(Money::centsOf(Money::parseAmount(values.value(fields.amount))));
        // The second test runs only when the bank has a fewest field and the money on view needs
        // more pieces than the line names.
        if (!fewest)
            bank.refuse(lineFaultOf(unpayable, rules, bank.fileName(), line));
        else if (fields.fewest >= 0 && *fewest > values.value(fields.fewest).toLongLong())
            bank.refuse(lineFaultOf(beyond, rules, bank.fileName(), line));
    }
}
