#pragma once
#include <optional>
#include <vector>

namespace Money {

// The fewest pieces that pay an amount exactly, each piece as often as wanted: counted exactly,
// never by paying the largest piece first, which gets stuck or takes too many pieces once some
// pieces are away (60 cent in 20 and 50 cent: three 20s; 600 euro in 200 and 500: three 200s).
// Pure logic; amounts in cents.
class FewestCount {
  public:
    // The values of the pieces in cents; a value of 0 or less is no piece.
    explicit FewestCount(const std::vector<int>& pieceCents);
    // None where the pieces cannot pay `cents` exactly.
    std::optional<long long> of(long long cents) const;
    bool pays(long long cents) const { return of(cents).has_value(); }

  private:
    std::vector<long long> pieces_; // rising, each once
    std::vector<int> fewest_;       // by cents, up to the bound; -1 where nothing pays it
};

} // namespace Money
