// The question banks of the damage table, part 1 of 2: every bank damaged each way that
// applies; the screens that read it neither crash nor hang, show at most one message box, titled
// "Zorvali", and stay usable.
#include "DamageTableTest.h"

#include <QApplication>
#include <QTest>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    DamageTableTest test([] { return Damage::bankTargets(0, 2); });
    return QTest::qExec(&test, argc, argv);
}
