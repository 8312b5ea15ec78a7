// The child of the damage table answers every screen that reads a question bank: on the files as
// they ship, at every level, the first questions answered with the mouse and the keyboard as
// the lines say are all judged right.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/LevelTwins.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QTest>

class TestChildAnswers : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyBankAnsweredRight_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("level");
        for (const ExerciseScreen& s : exerciseScreens())
            for (int level = 1; level <= (s.frame.levels ? 2 : 1); ++level)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(s.entry.name).arg(level)))
                    << QString::fromLatin1(s.entry.name) << level;
    }
    void everyBankAnsweredRight() {
        QFETCH(QString, screen);
        QFETCH(int, level);
        AppFixture app;
        app.fakes.random.values = {0.3, 0.7, 0.55, 0.1, 0.9, 0.45};
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        if (form->bankSpec().level1File.isEmpty())
            QSKIP("the screen makes its own questions");
        if (level == 2 && !LevelTwins::twinOf(screen).isEmpty())
            QSKIP("its other level is a screen of its own");
        startAtLevel(form, level);
        for (int n = 0; n < 3 && form->questionOpen(); ++n) {
            QVERIFY2(answerRightAsChild(form, shippedFields), "the kind is not answered");
            pressJuist(form);
            clickIfThere(form, "cmdVolgende");
        }
        QVERIFY(form->questionsAsked() > 0);
        QCOMPARE(form->correctAnswers(), form->questionsAsked());
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestChildAnswers)
#include "test_child_answers.moc"
