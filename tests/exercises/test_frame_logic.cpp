#include "exercises/frame/CountdownText.h"
#include "exercises/frame/EyesGeometry.h"
#include "exercises/frame/QuestionOrder.h"
#include "screens/FrameOptions.h"
#include "screens/ScreenTable.h"

#include <QTest>

class TestFrameLogic : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void questionOrder_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("lastLine");
        QTest::addColumn<int>("series");
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("drills, lowest start")
            << 0.0 << 15 << 2 << 25 << 20
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
        QTest::newRow("drills, highest start wraps")
            << 0.9999 << 15 << 2 << 25 << 20
            << QList<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("start 7 reads line 1 last")
            << 5.0 / 15 << 15 << 2 << 25 << 20 << QList<int>{7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                                             17, 18, 19, 20, 21, 22, 23, 24, 25, 1};
        QTest::newRow("grid: one line") << 0.99 << 3 << 1 << 3 << 1 << QList<int>{3};
        QTest::newRow("short bank of 10")
            << 0.5 << 5 << 1 << 10 << 10 << QList<int>{3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    }
    void questionOrder() {
        QFETCH(double, r);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, lastLine);
        QFETCH(int, series);
        QFETCH(QList<int>, lines);
        QList<int> walked{QuestionOrder::startLine(r, a, b)};
        while (walked.size() < series)
            walked << QuestionOrder::nextLine(walked.last(), lastLine);
        QCOMPARE(walked, lines);
    }

    void bonusFactors_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<bool>("levelTwo");
        QTest::addColumn<int>("factor");
        QTest::newRow("massa6 both") << "frmMassa6" << true << true << 3;
        QTest::newRow("massa6 limit") << "frmMassa6" << true << false << 2;
        QTest::newRow("massa6 level") << "frmMassa6" << false << true << 2;
        QTest::newRow("massa6 none") << "frmMassa6" << false << false << 1;
        QTest::newRow("land2 limit only") << "frmLand2" << true << true << 2;
        QTest::newRow("geld3b triple") << "frmGeld3b" << true << false << 3;
        QTest::newRow("geld3b untimed") << "frmGeld3b" << false << false << 1;
        QTest::newRow("lengte4 level") << "frmLengte4" << true << true << 2;
        QTest::newRow("temperatuur1 never") << "frmTemperatuur1" << true << true << 1;
    }
    void bonusFactors() {
        QFETCH(QString, screen);
        QFETCH(bool, limit);
        QFETCH(bool, levelTwo);
        QFETCH(int, factor);
        QCOMPARE(bonusFactor(findExercise(screen)->bonus, limit, levelTwo), factor);
    }

    void countdownWord() {
        QCOMPARE(CountdownText::secondsWord(1), QStringLiteral("seconde over"));
        for (int n : {0, 2, 15, 20})
            QCOMPARE(CountdownText::secondsWord(n), QStringLiteral("seconden over"));
    }

    void eyesFollowThePointer_data() {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPointF>("left");
        QTest::addColumn<QPointF>("right");
        QTest::newRow("top left") << QPointF(0, 0) << QPointF(92.5, 62.5) << QPointF(760, 62.5);
        QTest::newRow("middle") << QPointF(640, 512) << QPointF(206.25, 176.25)
                                << QPointF(873.75, 176.25);
        QTest::newRow("bottom right")
            << QPointF(1280, 1024) << QPointF(320, 290) << QPointF(987.5, 290);
        QTest::newRow("second monitor")
            << QPointF(2560, 0) << QPointF(547.5, 62.5) << QPointF(1215, 62.5);
    }
    void eyesFollowThePointer() {
        QFETCH(QPointF, pointer);
        QFETCH(QPointF, left);
        QFETCH(QPointF, right);
        const EyesGeometry g = EyesGeometry::compute({0, 0}, {1455, 735}, {375, 375}, {1280, 1024});
        QCOMPARE(g.leftPupil(pointer), left);
        QCOMPARE(g.rightPupil(pointer), right);
    }

    void blinkSequence() {
        Blink blink;
        QList<int> frames;
        QList<int> intervals;
        for (int i = 0; i < 8; ++i) {
            frames << blink.tick();
            intervals << blink.interval();
        }
        QCOMPARE(frames, (QList<int>{1, 2, 3, 2, 1, 0, 1, 2}));
        QCOMPARE(intervals, (QList<int>{100, 100, 100, 100, 100, 3000, 100, 100}));
    }

    void optionsCoverEveryExerciseScreen() {
        int tens = 0;
        int withEyes = 0;
        for (const ExerciseScreen& row : exerciseScreens()) {
            const ExerciseEntry& e = row.entry;
            const FrameOptions* o = frameOptions(QString::fromLatin1(e.name));
            QVERIFY2(o, e.name);
            QVERIFY(o->seriesLength == 10 || o->seriesLength == 20);
            QCOMPARE(o->calculator || QLatin1String(e.name) == QLatin1String("frmProcent5"),
                     e.calculator);
            QCOMPARE(o->information, e.infoScreen[0] != '\0');
            tens += o->seriesLength == 10;
            withEyes += o->eyes;
        }
        QCOMPARE(tens, 12);
        QCOMPARE(withEyes, 38);
        QCOMPARE(frameOptions(QStringLiteral("frmVlakte5"))->eyesPlace, QPoint(4260, 4200));
        QCOMPARE(frameOptions(QStringLiteral("frmVlakte6"))->eyesPlace, QPoint(4080, 3960));
    }
};

QTEST_GUILESS_MAIN(TestFrameLogic)
#include "test_frame_logic.moc"
