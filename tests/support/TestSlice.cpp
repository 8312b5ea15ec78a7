/*
 * Reads the slice from the environment and deals a table's rows out to the slices in turn.
 */
#include "TestSlice.h"

#include <QByteArray>
#include <QList>

std::optional<TestSlice> thisSlice() {
    const QByteArray named = qgetenv("ZORVALI_SLICE");
    if (named.isEmpty())
        return TestSlice{};
    const QList<QByteArray> parts = named.split('/');
    bool partOk = false;
    bool partsOk = false;
    const TestSlice slice{parts.value(0).toInt(&partOk), parts.value(1).toInt(&partsOk)};
    if (parts.size() != 2 || !partOk || !partsOk || slice.parts < 1 || slice.part < 1 ||
        slice.part > slice.parts)
        return std::nullopt;
    return slice;
}

bool inThisSlice(int row) {
    const std::optional<TestSlice> slice = thisSlice();
    // Row 7 under slice 3/5: 7 % 5 = 2 = 3 - 1, so this run takes it. A slice that is not valid
    // takes no rows.
    return slice && row % slice->parts == slice->part - 1;
}
