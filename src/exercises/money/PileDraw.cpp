/*
 * Deals random piles of coins and notes to count. Each table has N draws. A draw below the piece
 * count picks that piece directly, and each higher draw falls in one piece's run, so the small
 * pieces come up more often. `drawFor` turns a random number into a draw and `pieceFor` turns a
 * draw into a piece. `dealShown` builds a whole pile, leaving out pieces whose pictures cannot be
 * shown. `worth` adds up what is on view, and `unseenMessage` words the warning for pictures that
 * are missing.
 */
#include "exercises/money/PileDraw.h"

#include "exercises/money/MoneyAmounts.h"
#include "services/DataWarning.h"

#include <array>

namespace PileDraw {

namespace {
// As `runFirst` with `runLast` 0, this makes `runFirst` > `runLast`, so the piece owns no run and
// only its own index draws it.
constexpr int kNone = 1000;

// Draws 0–7 pick by index, and the runs cover 8–34, so all 35 draws land on a piece. Example:
// €0.01 owns draw 7 plus 29–34, which is 7 draws, while €2 owns only draw 0.
constexpr std::array<PilePiece, 8> kEasyCoins{{
    {2.00, "2e2.gif", kNone, 0},
    {1.00, "1e2.gif", 8, 8},
    {0.50, "50c2.gif", 9, 10},
    {0.20, "20c2.gif", 11, 13},
    {0.10, "10c2.gif", 14, 17},
    {0.05, "5c2.gif", 18, 22},
    {0.02, "2c2.gif", 23, 28},
    {0.01, "1c2.gif", 29, 34},
}};

// The runs cover 8–37 for N = 38.
constexpr std::array<PilePiece, 8> kDifficultCoins{{
    {2.00, "2e2.gif", kNone, 0},
    {1.00, "1e2.gif", 8, 8},
    {0.50, "50c2.gif", 9, 11},
    {0.20, "20c2.gif", 12, 14},
    {0.10, "10c2.gif", 15, 19},
    {0.05, "5c2.gif", 20, 24},
    {0.02, "2c2.gif", 25, 31},
    {0.01, "1c2.gif", 32, 37},
}};

// The runs cover 7–29 for N = 30. Example: €5 owns draw 6 plus 24–29.
constexpr std::array<PilePiece, 7> kNotes{{
    {500, "500e2.gif", kNone, 0},
    {200, "200e2.gif", 7, 7},
    {100, "100e2.gif", 8, 10},
    {50, "50e2.gif", 11, 13},
    {20, "20e2.gif", 14, 18},
    {10, "10e2.gif", 19, 23},
    {5, "5e2.gif", 24, 29},
}};

// N must be one more than the last run's end. A larger N would send the extra draws to the last
// piece by way of the fallback in `pieceFor`.
const PileTable kEasy{35, kEasyCoins};
const PileTable kDifficult{38, kDifficultCoins};
const PileTable kNoteTable{30, kNotes};
} // namespace

const PileTable& easyCoins() {
    return kEasy;
}
const PileTable& difficultCoins() {
    return kDifficult;
}
const PileTable& notes() {
    return kNoteTable;
}

// Example in the easy table: draw 12 is not below 8, so the runs are scanned and 11..13 gives
// €0.20. A draw such as -1 or 40 matches no run and gets the last piece.
const PilePiece& pieceFor(const PileTable& table, int draw) {
    const int count = int(table.pieces.size());
    if (draw >= 0 && draw < count)
        return table.pieces[size_t(draw)];
    for (const PilePiece& p : table.pieces)
        if (draw >= p.runFirst && draw <= p.runLast)
            return p;
    return table.pieces.back();
}

// The product is truncated, then clamped to 0..N-1, so random = 1.0 or a negative value still
// gives a valid draw. Example: 0.999 × 35 = 34.965, which gives 34.
int drawFor(const PileTable& table, double random) {
    const int draw = int(random * table.draws);
    return draw < 0 ? 0 : (draw >= table.draws ? table.draws - 1 : draw);
}

namespace {
// Tries each of the N draws once, starting at `draw` and wrapping modulo N. Example: with N = 35
// and draw 34, it tries 34, then 0, then 1, and so on. It returns null if no piece shows.
const PilePiece* firstShownFrom(const PileTable& table, int draw, const Shows& shows) {
    for (int step = 0; step < table.draws; ++step) {
        const PilePiece& piece = pieceFor(table, (draw + step) % table.draws);
        if (shows(piece))
            return &piece;
    }
    return nullptr;
}

} // namespace

// The second pass runs only when every slot came out null, and then it refills every slot. An
// empty `draws` returns an empty pile.
std::vector<const PilePiece*> dealShown(std::span<const SlotDraw> draws, const Shows& shows) {
    std::vector<const PilePiece*> pile;
    bool anyShown = false;
    for (const SlotDraw& slot : draws) {
        const PilePiece& piece = pieceFor(*slot.table, slot.draw);
        pile.push_back(shows(piece) ? &piece : nullptr);
        anyShown = anyShown || pile.back();
    }
    if (!anyShown)
        for (size_t i = 0; i < draws.size(); ++i)
            pile[i] = firstShownFrom(*draws[i].table, draws[i].draw, shows);
    return pile;
}

// Null slots add nothing. An empty pile gives the formatted "0".
QString worth(std::span<const PilePiece* const> pile) {
    QString total = QStringLiteral("0");
    for (const PilePiece* piece : pile)
        if (piece)
            total = Money::FormatAmount(Money::StepAmount(total, piece->value));
    return Money::FormatAmount(total);
}

// Both messages end with the sentence asking for help. `nothingLeft` picks the wording that says
// there is nothing to count.
QString unseenMessage(const QStringList& pictures, bool nothingLeft) {
    const QString help = QStringLiteral(" Vraag je juf of meester om hulp.");
    if (nothingLeft)
        return QStringLiteral("De plaatjes van het geld ontbreken of zijn beschadigd: %1. Er is "
                              "dus niets om te tellen.")
                   .arg(DataWarning::quotedNames(pictures)) +
               help;
    return DataWarning::unseenPictures(pictures) +
           QStringLiteral(" Dat geld komt niet op het scherm en telt niet mee.") + help;
}

} // namespace PileDraw
