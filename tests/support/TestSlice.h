#pragma once
#include <optional>

// A long table runs in slices, each slice a test of its own, so that no one test runs long: the
// slice a run takes is named in ZORVALI_SLICE, its number and the number of slices ("3/10").
struct TestSlice {
    int part = 1; // from 1
    int parts = 1;
};

// The slice this run takes: the whole table where ZORVALI_SLICE names none; nothing when what it
// names is not a slice.
std::optional<TestSlice> thisSlice();
// Whether row `row` (from 0) of a table is this run's, the rows dealt out in turn.
bool inThisSlice(int row);
