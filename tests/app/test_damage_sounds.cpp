// Every sound in the damage table's media topic, clips and tunes, damaged each way that applies:
// the screens that play them neither crash nor hang, show at most one message box, titled
// "Zorvali", and stay usable.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::soundTargets);
}
