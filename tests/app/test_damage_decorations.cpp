// A picture that only decorates, in every format we ship, taken away, cut in half or zeroed in
// the middle: the screens that show it draw nothing in its place, say nothing of it, and ask and
// judge their questions as with the picture whole.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(argc, argv, Damage::decorationTargets, Damage::pictureDamagesFor);
}
