#pragma once
#include <span>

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
} // namespace PileDraw
