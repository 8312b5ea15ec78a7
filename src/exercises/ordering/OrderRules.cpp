/*
 * Holds the ordering rules that do not depend on a screen: stepping along the row of seven places
 * with the ends wrapping, joining slot digits into an order string to compare with the right
 * orders, finding a caption's rung, and judging a single slot.
 */
#include "exercises/ordering/OrderRules.h"

#include "platform/DutchNumbers.h"

namespace OrderRules {

// Places beyond either end also snap to the far end. Examples: going Left from 0 (or from -3)
// gives 6, and going Right from 6 gives 0.
int neighbour(int place, Direction direction) {
    if (direction == Direction::Left)
        return place <= 0 ? kPlaces - 1 : place - 1;
    return place >= kPlaces - 1 ? 0 : place + 1;
}

QString orderString(const QStringList& digits) {
    return digits.join(QString());
}

std::optional<int> rungOf(const QString& caption, const std::array<const char*, kPlaces>& symbols) {
    for (int rung = 0; rung < kPlaces; ++rung)
        if (caption == QString::fromUtf8(symbols[rung]))
            return rung;
    return std::nullopt;
}

// Slot 1 needs the value 0 and slot 7 needs 6. An empty value never matches.
bool slotHoldsItsBlock(const QString& value, int slot) {
    return !value.isEmpty() && DutchNumbers::leadingValue(value) == slot - 1;
}

QString placedWords(int count) {
    return count == 1 ? QStringLiteral("blokje juist geplaatst")
                      : QStringLiteral("blokjes juist geplaatst");
}

} // namespace OrderRules
