// The question banks of the damage table, part 2 of 5: every bank damaged each way that
// applies; the screens that read it neither crash nor hang, show at most one message box, titled
// "Zorvali", and stay usable.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, [] { return Damage::bankTargets(1, 5); });
}
