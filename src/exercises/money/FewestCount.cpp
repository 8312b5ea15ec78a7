#include "exercises/money/FewestCount.h"

#include <algorithm>
#include <numeric>

namespace Money {

namespace {

// The most that the pieces below the largest are worth together in a payment of the fewest
// pieces. Of a piece a, such a payment holds fewer than lcm(a, b) / a for every larger piece b:
// that many a's are worth as much as lcm(a, b) / b b's, which are fewer. So above this bound
// every payment of the fewest pieces holds the largest piece. For any set of euro pieces it is
// at most 1055,54 euro.
long long smallPiecesBound(const std::vector<long long>& pieces) {
    long long bound = 0;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        const long long a = pieces[i];
        long long most = 0;
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const long long times = std::lcm(a, pieces[j]) / a;
            most = most == 0 ? times : std::min(most, times);
        }
        bound += (most - 1) * a;
    }
    return bound;
}

} // namespace

FewestCount::FewestCount(const std::vector<int>& pieceCents) {
    for (const int piece : pieceCents)
        if (piece > 0)
            pieces_.push_back(piece);
    std::sort(pieces_.begin(), pieces_.end());
    pieces_.erase(std::unique(pieces_.begin(), pieces_.end()), pieces_.end());
    fewest_.assign(size_t(smallPiecesBound(pieces_)) + 1, -1);
    fewest_[0] = 0;
    for (size_t n = 1; n < fewest_.size(); ++n)
        for (const long long piece : pieces_) {
            if (piece > (long long)n)
                break;
            const int before = fewest_[n - size_t(piece)];
            if (before >= 0 && (fewest_[n] < 0 || before + 1 < fewest_[n]))
                fewest_[n] = before + 1;
        }
}

// Above the bound the fewest pieces hold the largest piece: each step of the largest down
// takes one piece away, until the amount lies in the table.
std::optional<long long> FewestCount::of(long long cents) const {
    if (cents < 0)
        return std::nullopt;
    const long long bound = (long long)fewest_.size() - 1;
    long long largest = 0;
    if (cents > bound) {
        if (pieces_.empty())
            return std::nullopt;
        const long long step = pieces_.back();
        largest = (cents - bound + step - 1) / step;
        cents -= largest * step;
        if (cents < 0)
            return std::nullopt;
    }
    const int rest = fewest_[size_t(cents)];
    if (rest < 0)
        return std::nullopt;
    return largest + rest;
}

} // namespace Money
