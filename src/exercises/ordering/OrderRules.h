#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The rules of the ordering exercises, apart from any screen: the row of seven places, the order
// strings and the marking of the slots.
namespace OrderRules {

constexpr int kPlaces = 7;
// The unit blocks stand right when their rank digits read this from left to right.
inline const QString kUnitOrderRight = QStringLiteral("6543210");
// The slots stand right when their values read this from left to right.
inline const QString kQuantityOrderRight = QStringLiteral("0123456");

enum class Direction { Left, Right };

// The place a block at `place` changes with: its neighbour, the two ends changing with each
// other (the row is not rotated).
int neighbour(int place, Direction direction);

// The digit texts joined in place order, as they stand: empty ones add nothing.
QString orderString(const QStringList& digits);

// The rung (0 the largest) whose symbol is exactly this caption, if any.
std::optional<int> rungOf(const QString& caption, const std::array<const char*, kPlaces>& symbols);

// Whether slot `slot` (1 to 7) holds the block that belongs there: its value is not empty and
// reads as the number slot - 1.
bool slotHoldsItsBlock(const QString& value, int slot);

// "blokje juist geplaatst" for one, "blokjes juist geplaatst" for any other count.
QString placedWords(int count);

} // namespace OrderRules
