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
#include <limits>
#include <vector>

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

// How many of each piece (in cents, 0 for one the child cannot pay with) pay `amount` in the
// fewest pieces, worked out coin by coin as a careful child would; nothing where none pay it.
std::vector<int> fewestOf(const std::vector<int>& pieces, int amount) {
    constexpr int kNone = std::numeric_limits<int>::max();
    if (amount < 0)
        return {};
    std::vector<int> fewest(size_t(amount) + 1, kNone);
    std::vector<size_t> last(size_t(amount) + 1, 0);
    fewest[0] = 0;
    for (int a = 1; a <= amount; ++a)
        for (size_t i = 0; i < pieces.size(); ++i) {
            const int v = pieces[i];
            if (v > 0 && v <= a && fewest[size_t(a - v)] != kNone &&
                fewest[size_t(a - v)] + 1 < fewest[size_t(a)]) {
                fewest[size_t(a)] = fewest[size_t(a - v)] + 1;
                last[size_t(a)] = i;
            }
        }
    if (fewest[size_t(amount)] == kNone)
        return {};
    std::vector<int> used(pieces.size(), 0);
    for (int a = amount; a > 0; a -= pieces[last[size_t(a)]])
        ++used[last[size_t(a)]];
    return used;
}

} // namespace

// Coin 1 is the 2 euro piece (piece 8), coin 8 the cent; a coin not on view is not paid with.
void payWithCoins(ExerciseForm* form, const QStringList& line) {
    std::vector<int> coins;
    for (int coin = 1; coin <= 8; ++coin)
        coins.push_back(usable(numbered(form, "imgGeld%1", coin)) ? pieceCents(coin + 7) : 0);
    const std::vector<int> used = fewestOf(coins, centsIn(line.value(0)));
    for (size_t i = 0; i < used.size(); ++i)
        for (int n = 0; n < used[i]; ++n)
            click(numbered(form, "imgGeld%1", int(i) + 1));
}

// The viewer shows one piece at a time: paged back to the largest piece it offers, then forward
// to see what each page pays with; back again, and forward paying each page's share.
void payThroughViewer(ExerciseForm* form, const QStringList& line) {
    QWidget* back = named(form, QStringLiteral("imgVorige"));
    QWidget* on = named(form, QStringLiteral("imgVolgende"));
    QWidget* piece = named(form, QStringLiteral("imgGeld"));
    auto* shown = form->findChild<QLineEdit*>(QStringLiteral("txtNummer"));
    if (!shown)
        return;
    const auto toFirstPage = [&] {
        for (int page = 0; page < 15 && usable(back); ++page)
            click(back);
    };
    toFirstPage();
    std::vector<int> pages;
    for (int page = 0; page < 15; ++page) {
        pages.push_back(usable(piece) ? pieceCents(BankFields::integerValue(shown->text())) : 0);
        if (!usable(on))
            break;
        click(on);
    }
    const std::vector<int> used = fewestOf(pages, centsIn(line.value(0)));
    if (used.empty())
        return;
    toFirstPage();
    for (size_t page = 0; page < used.size(); ++page) {
        for (int n = 0; n < used[page]; ++n)
            click(piece);
        if (page + 1 < used.size())
            click(on);
    }
}

// Piece n of the till's money is piece 16 - n of the fifteen: piece 1 the cent. The largest
// pieces go first, so that the till judges only when the price is paid.
void payAtTheTill(ExerciseForm* form, const QStringList& line) {
    QWidget* till = named(form, QStringLiteral("imgKassa"));
    std::vector<int> pieces;
    while (QWidget* piece = numbered(form, "imgMunt%1", int(pieces.size()) + 1))
        pieces.push_back(usable(piece) ? pieceCents(15 - int(pieces.size())) : 0);
    const std::vector<int> used = fewestOf(pieces, centsIn(line.value(1)));
    for (size_t i = used.size(); i-- > 0;)
        for (int n = 0; n < used[i]; ++n)
            dragOnto(numbered(form, "imgMunt%1", int(i) + 1), till);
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
