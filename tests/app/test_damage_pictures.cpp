// Every picture in the damage table's media topic, damaged each way that applies: the screens
// that read them neither crash nor hang, show at most one message box, titled "Zorvali", and stay
// usable. The sounds take a program of their own beside it.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::pictureTargets);
}
