// The money a screen pays with, taken away or its list broken: the screens name it in one box,
// "Zorvali", stay usable, and ask only what the money on view pays, in the count they name.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::moneyTargets, Damage::moneyDamagesFor);
}
