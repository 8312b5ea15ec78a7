// Screen code: frmGeld2
// The list of money of the fifteen-piece payment screen: the list that names each denomination,
// the page on show, and the money a series pays with, checked with the bank when it starts.
#include "exercises/money/FifteenDenominationPayment.h"

#include "exercises/money/MoneyAmounts.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <QLineEdit>
#include <algorithm>

void FifteenDenominationPayment::OpenDenominationList() {
    DenominationIndex = 9;
    txtNummer->setText(QStringLiteral("9"));
    readDenominationList();
}

// The list of pieces, read afresh and checked whole. A line whose picture cannot be shown is
// broken as any other: the viewer shows it empty and nothing pays it.
void FifteenDenominationPayment::readDenominationList() {
    listPath = Paths::underCurrent(QStringLiteral("Data/") + QString::fromLatin1(kList));
    list_ =
        CheckedBank::read(listPath, 15, CheckedBank::byRules(Money::kDenominationRules, listPath));
    refuseLinesWithoutFiles(list_, kList);
}

int FifteenDenominationPayment::pieceOnPage(int page) const {
    if (!list_.good(page))
        return 0;
    const QStringList fields = list_.fields(page);
    if (fields.value(3).isEmpty() && fields.value(4).isEmpty())
        return 0; // nothing on show to click
    const int piece = int(DutchNumbers::leadingValue(fields.value(0)));
    return Money::isNote(piece) && !levelTwo() ? 0 : piece;
}

// The money of a series: the pieces of the pages the level reaches (the coins at level 1, all
// fifteen at level 2), each on view where its line is whole and its picture decodes whole.
// Gives the list's broken lines but those whose pictures cannot be shown, which are the money's
// own and count only on the pages the level reaches.
std::vector<LineFault> FifteenDenominationPayment::countPiecesOnView() {
    onView_.clear();
    const int firstPage = levelTwo() ? 1 : 8;
    std::vector<LineFault> broken;
    for (const LineFault& fault : list_.faults()) {
        if (fault.what != LineFault::What::NoPicture)
            broken.push_back(fault);
        else if (fault.line >= firstPage)
            onView_.add(fault.line, false, fault.detail);
    }
    for (int page = firstPage; page <= 15; ++page)
        if (const int piece = pieceOnPage(page))
            onView_.add(piece, true); // a list that numbers its pages otherwise pays as it says
    return broken;
}

// At "Starten": the list's broken lines are named with the bank's, and a line of the bank that
// the money on view cannot pay, or not in the fewest pieces it names, is skipped.
void FifteenDenominationPayment::kindCheckBank(CheckedBank& bank) {
    readDenominationList();
    if (list_.missing() || list_.notText() || list_.empty()) {
        // Without a line of the list there is no money to pay with: named as a whole, it leaves
        // no line of the bank.
        onView_.clear();
        const LineFault::What what =
            list_.notText() ? LineFault::What::NotText : LineFault::What::Missing;
        for (int line = 1; line <= bankSpec().lastLine; ++line)
            bank.refuse({list_.fileName(), line, what});
        return;
    }
    for (const LineFault& fault : countPiecesOnView())
        bank.nameBeside(fault);
    onView_.refuseWhatItCannotPay(bank, {bankSpec().lastLine, 0, 1}, Money::kExactPaymentRules);
}

UnseenPictures FifteenDenominationPayment::kindUnseenPictures() const {
    return onView_.unseen();
}

BankFields::Rules FifteenDenominationPayment::rulesOf(const QString& file) const {
    if (file == QLatin1String(kList))
        return Money::kDenominationRules;
    return ExerciseForm::rulesOf(file);
}

void FifteenDenominationPayment::ShowDenomination() {
    const int lineNumber = std::max(DenominationIndex, 1);
    if (!list_.good(lineNumber)) {
        img01->setPicture(Picture());
        img02->setPicture(Picture());
        txtNummer->setText(QStringLiteral("0"));
        imgGeld->hide();
        return;
    }
    const QStringList fields = list_.fields(lineNumber);
    txtNummer->setText(fields.value(0));
    img01->setPicture(linePicture(3, fields, kList));
    img02->setPicture(linePicture(4, fields, kList));
    // A piece the child cannot see takes no click: nothing is paid with it.
    imgGeld->setVisible(!img01->picture().isNull() || !img02->picture().isNull());
}
