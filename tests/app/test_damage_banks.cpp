// The question banks of the damage table: every bank damaged each way that applies; the screens
// that read it neither crash nor hang, show at most one message box, titled "Zorvali", and stay
// usable. The banks run in slices of neighbouring files, each slice a test of its own (its number
// and the number of slices in ZORVALI_BANK_SLICE, "3/10"), so that no one test runs long.
#include "DamageTableTest.h"

#include <QByteArray>
#include <cstdio>

int main(int argc, char** argv) {
    const QList<QByteArray> slice = qgetenv("ZORVALI_BANK_SLICE").split('/');
    const int part = slice.value(0).toInt();
    const int parts = slice.value(1).toInt();
    if (slice.size() != 2 || parts < 1 || part < 1 || part > parts) {
        std::fprintf(stderr, "ZORVALI_BANK_SLICE must name a slice, as \"3/10\"\n");
        return 2;
    }
    return runDamageTable(argc, argv, [=] { return Damage::bankTargets(part - 1, parts); });
}
