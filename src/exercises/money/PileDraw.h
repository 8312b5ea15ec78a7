#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

// How a random pile of money is dealt: a draw r from 0 to N - 1 picks a piece. Piece k (counted
// from 0, largest value first) owns the draw k and a run of higher draws, so the small coins
// come up more often.
struct PilePiece {
    double value;        // euro
    const char* picture; // in Beeld6
    int runFirst;        // the run of further draws; runFirst > runLast: none
    int runLast;
};

struct PileTable {
    int draws; // N
    std::span<const PilePiece> pieces;
};

namespace PileDraw {
const PileTable& easyCoins();      // 11 coins of the easy twin, N = 35
const PileTable& difficultCoins(); // 8 coins of the difficult twin, N = 38
const PileTable& notes();          // 4 notes of the difficult twin, N = 30
// The piece for a draw; the last piece for a draw outside the table.
const PilePiece& pieceFor(const PileTable& table, int draw);
// The draw for a random number in [0, 1): its integer part of r × N.
int drawFor(const PileTable& table, double random);

// One slot's draw in its table.
struct SlotDraw {
    const PileTable* table;
    int draw;
};
// Whether a piece's picture can be shown.
using Shows = std::function<bool(const PilePiece&)>;
// The pile the child sees, slot by slot: the drawn piece, or null where its picture cannot be
// shown, so that the slot stays blank. A pile that would show nothing at all takes for each
// slot the first piece from its draw on (after N - 1 draw 0) that shows; null still where no
// piece of the table shows.
std::vector<const PilePiece*> dealShown(std::span<const SlotDraw> draws, const Shows& shows);
// What the pieces on view are worth, as the child types it: "###0.00".
QString worth(std::span<const PilePiece* const> pile);

// The message that names the pictures of money that cannot be shown; `nothingLeft` when no
// piece of the screen can be shown, so that there is nothing to count.
QString unseenMessage(const QStringList& pictures, bool nothingLeft);
} // namespace PileDraw
