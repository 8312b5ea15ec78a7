// The money a child counts or pays with, taken away, cut or zeroed as a question's picture: the
// screens that show it name it in one box, "Zorvali", stay usable, and judge the questions they
// still ask by what the child sees, never counting or paying with what is not on view.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::moneyPictureTargets, Damage::pictureDamagesFor);
}
