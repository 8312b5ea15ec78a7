// Screen code: frmGeld2
// The list of money of the fifteen-piece payment screen: the list that names each denomination,
// the page on show, and the money a series pays with, checked against the bank when it starts.
#include "exercises/money/FifteenDenominationPayment.h"

#include "exercises/frame/BankReport.h"
#include "exercises/money/MoneyAmounts.h"
#include "info/LadderFile.h"
#include "info/MoneyLadderScreen.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "services/DataWarning.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <QLineEdit>
#include <algorithm>

namespace {
Picture piecePicture(const QString& field) {
    const QString path = MoneyLadder::picturePath(field);
    return path.isEmpty() ? Picture() : Picture::load(path);
}
} // namespace

void FifteenDenominationPayment::OpenDenominationList() {
    DenominationIndex = 9;
    txtNummer->setText(QStringLiteral("9"));
    readDenominationList();
}

// The list of pieces is read and checked whole: its broken lines are named once in a run, and
// the viewer shows them empty.
void FifteenDenominationPayment::readDenominationList() {
    listPath = Paths::underCurrent(QStringLiteral("Data/schaal6.txt"));
    list_ =
        CheckedBank::read(listPath, 15, CheckedBank::byRules(Money::kDenominationRules, listPath));
    // A piece whose picture cannot be shown is shown empty, as a broken line is: nothing pays it.
    refuseLinesWithoutPicture(list_, [](const QStringList& fields) {
        std::vector<LinePicture> pictures;
        for (int field : {3, 4})
            if (!fields.value(field).isEmpty())
                pictures.push_back({field, MoneyLadder::picturePath(fields.value(field)),
                                    Paths::normalised(fields.value(field))});
        return pictures;
    });
    // A list broken beyond its pictures is named whole when it is read, pictures and all;
    // pictures alone are the money's, named at "Starten" with the lines no money on view pays.
    const std::vector<LineFault> faults = list_.faults();
    listBroken_ = list_.missing() || list_.notText() ||
                  std::any_of(faults.begin(), faults.end(), [](const LineFault& fault) {
                      return fault.what != LineFault::What::NoPicture;
                  });
    if (list_.missing())
        DataWarning::showOnce(listPath, LadderFile::missingText(listPath));
    else if (listBroken_)
        DataWarning::showOnce(listPath,
                              BankReport::message(faults, BankReport::Outcome::ShownEmpty));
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
// fifteen at level 2), each on view where its page shows it to pay with. A list broken beyond
// its pictures was named when it was read: the bank is not named again for it.
void FifteenDenominationPayment::countPiecesOnView() {
    onView_.clear();
    if (listBroken_)
        return;
    const std::vector<LineFault> faults = list_.faults();
    for (int page = levelTwo() ? 1 : 8; page <= 15; ++page) {
        if (!list_.good(page)) {
            for (const LineFault& fault : faults)
                if (fault.line == page && fault.what == LineFault::What::NoPicture)
                    onView_.add(page, false, fault.detail);
            continue;
        }
        const int piece = pieceOnPage(page);
        onView_.add(page, piece == page);
        if (piece != 0 && piece != page)
            onView_.add(piece, true); // a list that numbers its pages otherwise pays as it says
    }
}

// At "Starten": a line the money on view cannot pay, or not in the fewest pieces it names, is
// skipped.
void FifteenDenominationPayment::kindCheckBank(CheckedBank& bank) {
    readDenominationList();
    countPiecesOnView();
    if (!listBroken_)
        onView_.refuseWhatItCannotPay(bank, {bankSpec().lastLine, 0, 1}, Money::kExactPaymentRules);
}

UnseenPictures FifteenDenominationPayment::kindUnseenPictures() const {
    return onView_.unseen();
}

BankFields::Rules FifteenDenominationPayment::rulesOf(const QString& file) const {
    if (file == QLatin1String("schaal6.txt"))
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
    img01->setPicture(piecePicture(fields.value(3)));
    img02->setPicture(piecePicture(fields.value(4)));
    // A piece the child cannot see takes no click: nothing is paid with it.
    imgGeld->setVisible(!img01->picture().isNull() || !img02->picture().isNull());
}
