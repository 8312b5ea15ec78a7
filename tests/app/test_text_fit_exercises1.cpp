// Every text a child can read on the exercise screens is whole: each screen is opened, its
// settings shown, and every line of the banks of both levels shown as a question and answered,
// dragged answers included; the check fails too when a bank line was never shown. The screens are
// split over two programs that run side by side; this one checks part 1.
#include "TextFitWalk.h"

#include <QTest>

class TestTextFitExercises1 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }

    void everyExercise_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : exerciseScreenPart(0, 2))
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyExercise() {
        QFETCH(QString, screen);
        checkExerciseScreen(screen);
    }
};

QTEST_MAIN(TestTextFitExercises1)
#include "test_text_fit_exercises1.moc"
