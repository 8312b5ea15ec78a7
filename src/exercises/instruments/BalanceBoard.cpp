/*
 * Keeps the balance board's rules apart from its widgets and works only on texts. The six fields
 * of a line name blocks from heaviest to lightest, and from them come a block's weight and the
 * answer row. Two pan texts give a tilt, which picks the pan heights and a balance picture. A
 * rotation deals the block pictures, and the box texts are compared with the fields.
 */
#include "exercises/instruments/BalanceBoard.h"

#include "platform/DutchNumbers.h"

namespace {
// A field names a block when it reads as that number; blanks around it do not matter here.
bool names(const QString& field, int block) {
    const std::optional<double> value = DutchNumbers::parse(field);
    return value && *value == block;
}
} // namespace

namespace BalanceBoard {

std::optional<QString> weightOf(const QStringList& fields, int block) {
    std::optional<QString> weight;
    // Rank 0 is the heaviest: a block named by field 0 weighs "6", one named by field 5 weighs
    // "1", and a later match overwrites an earlier one.
    for (int rank = 0; rank < kBlocks; ++rank)
        if (names(fields.value(rank), block))
            weight = QString::number(kBlocks - rank);
    return weight;
}

Tilt weigh(const QString& left, const QString& right) {
    // Weights are one digit, so text order is number order. An empty text sorts before any other,
    // so an empty pan is the lighter one.
    const int order = QString::compare(left, right, Qt::CaseSensitive);
    if (order > 0)
        return Tilt::LeftHeavier;
    if (order < 0)
        return Tilt::RightHeavier;
    return Tilt::Level;
}

PanTops panTops(Tilt tilt) {
    switch (tilt) {
    case Tilt::LeftHeavier:
        // A greater top is lower on the screen, so the heavier pan sits 400 twips below the other;
        // level puts both at 3060, halfway.
        return {3260, 2860};
    case Tilt::RightHeavier:
        return {2860, 3260};
    case Tilt::Level:
        break;
    }
    return {3060, 3060};
}

int balancePicture(Tilt tilt) {
    switch (tilt) {
    case Tilt::LeftHeavier:
        return 3;
    case Tilt::RightHeavier:
        return 2;
    case Tilt::Level:
        break;
    }
    return 1;
}

// Adding kBlocks before the second % keeps C++'s negative remainder out. Block 0 at shift 3 gives
// ((−2) % 6 + 6) % 6 + 1 = 5, and at shift 1 it gives picture 1.
int blockPicture(int block, int shift) {
    // Picture K goes to block (K - 1 + shift - 1) mod 6.
    return ((block - shift + 1) % kBlocks + kBlocks) % kBlocks + 1;
}

std::array<std::optional<int>, kBlocks> answerRow(const QStringList& fields) {
    std::array<std::optional<int>, kBlocks> row{};
    // For each place, the inner loop finds which block 0 to 5 its field names; a place stays empty
    // when none does.
    for (int place = 0; place < kBlocks; ++place)
        for (int block = 0; block < kBlocks; ++block)
            if (names(fields.value(place), block))
                row[place] = block;
    return row;
}

std::array<bool, kBlocks> rightBoxes(const QStringList& fields, const QStringList& boxes) {
    std::array<bool, kBlocks> right{};
    for (int box = 0; box < kBlocks; ++box)
        right[box] = !boxes.value(box).isEmpty() && boxes.value(box) == fields.value(box);
    return right;
}

int countRight(const std::array<bool, kBlocks>& right) {
    int count = 0;
    for (bool r : right)
        count += r ? 1 : 0;
    return count;
}

} // namespace BalanceBoard
