// Every time the digital clock screen can ask, each of its bank's lines shown and answered, reads
// whole; its bank is long enough to take a program of its own beside the other exercise screens.
#include "TextFitWalk.h"

#include <QTest>

class TestTextFitClock : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }
    void everyLineOfTheDay() { checkExerciseScreen(QString::fromLatin1(kLongestBankScreen)); }
};

QTEST_MAIN(TestTextFitClock)
#include "test_text_fit_clock.moc"
