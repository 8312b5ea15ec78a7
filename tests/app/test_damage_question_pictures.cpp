// A picture that is part of a question, of each kind, cut in half: the screens that show it name
// it in one box, "Zorvali", stay usable, and judge the questions they still ask by what the child
// sees, never counting or taking what is not on view.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::questionPictureTargets, Damage::pictureDamagesFor);
}
