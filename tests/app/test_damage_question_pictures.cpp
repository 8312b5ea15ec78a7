// A picture that is part of a question, of every screen and every field that names one, taken
// away, cut in half or zeroed in the middle: the screens that show it name it in one box,
// "Zorvali", skip the lines that name it, stay usable, and judge the questions they still ask by
// what the child sees, never counting or taking what is not on view.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::questionPictureTargets, Damage::pictureDamagesFor);
}
