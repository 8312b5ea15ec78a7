/*
 * Two measured texts crowd each other when any line box of one lies too near any line box of the
 * other.
 */
#include "TextFit.h"

#include <algorithm>

namespace {
bool linesTouch(const QRect& a, const QRect& b, int gap) {
    const int sharedRows = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    if (sharedRows <= 0)
        return false;
    // The count of empty pixels between the boxes: 0 when they are adjacent and negative when they
    // cover each other.
    const int apart = std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
    return apart < gap;
}
} // namespace

bool textsTouch(const TextFit& a, const TextFit& b, int gap) {
    for (const QRect& x : a.lines)
        for (const QRect& y : b.lines)
            if (linesTouch(x, y, gap))
                return true;
    return false;
}
