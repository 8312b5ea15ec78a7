// The question banks written as teachers write them, part 2 of 2: a decimal point, m2, loose
// blanks, an unreadable caption, untypable or empty other forms, look-alike characters. Each is
// read, played and judged right when a child answers it; ranks against the sizes that can be
// read are still refused with one box.
#include "DamageTableTest.h"

int main(int argc, char** argv) {
    return runDamageTable(
        argc, argv, [] { return Damage::bankTargets(1, 2); }, Damage::teachersWritingFor);
}
