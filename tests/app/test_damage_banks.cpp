// The question banks of the damage table: every bank damaged each way that applies; the screens
// that read it neither crash nor hang, show at most one message box, titled "Zorvali", and stay
// usable. The banks run in slices of neighbouring files, each slice a test of its own (its number
// and the number of slices in ZORVALI_SLICE, "3/10"), so that no one test runs long.
#include "DamageTableTest.h"
#include "TestSlice.h"

#include <cstdio>

int main(int argc, char** argv) {
    const std::optional<TestSlice> slice = thisSlice();
    if (!slice) {
        std::fprintf(stderr, "ZORVALI_SLICE must name a slice, as \"3/10\"\n");
        return 2;
    }
    return runDamageTable(argc, argv,
                          [=] { return Damage::bankTargets(slice->part - 1, slice->parts); });
}
