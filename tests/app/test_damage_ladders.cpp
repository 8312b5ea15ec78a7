// Every file in the damage table's ladders topic, damaged each way that applies: the screens that
// read it neither crash nor hang, show at most one message box, titled "Zorvali", and stay usable.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::ladderAndHelpTargets);
}
