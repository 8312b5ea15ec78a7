// Whatever a child clicks, types or waits for, in any order: a question is counted at most once,
// the score never runs ahead of the questions, and the screen always offers a way on.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>

namespace {

// What a child can reach: shown with all its parents, and enabled.
bool usable(QWidget* w) {
    // isVisibleTo the window checks the control and each parent up to the window, so it holds even
    // while the window itself is not on screen; a null pointer, which findChild returns for a
    // missing control, counts as unusable.
    return w && w->isVisibleTo(w->window()) && w->isEnabled();
}

} // namespace

class TestTypedRobustness : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Nine rows: three screens, each under seeds 1, 2 and 3.
    void randomChildNeverBreaksTheSeries_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<unsigned>("seed");
        for (const char* screen : {"frmMassa6", "frmLand2", "frmInhoudK4"})
            for (unsigned seed : {1u, 2u, 3u})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(screen).arg(seed)))
                    << QString::fromLatin1(screen) << seed;
    }

    void randomChildNeverBreaksTheSeries() {
        QFETCH(QString, screen);
        QFETCH(unsigned, seed);
        DataFolder banks;
        QByteArray bank;
        // Both forms of each line are its own number, so case 10 below always types a right
        // answer.
        for (int n = 1; n <= 26; ++n)
            bank += QStringLiteral("Vraag %1|Uitleg|%1|%1|m\n").arg(n).toUtf8();
        for (const char* name :
             {"massa2a.txt", "massa2b.txt", "vlakteL2.txt", "inhoudK2a.txt", "inhoudK2b.txt"})
            banks.write(QString::fromLatin1(name), bank);

        AppFixture app;
        auto* s = qobject_cast<TypedAnswerExercise*>(screens().show(screen));
        QVERIFY(s);
        auto button = [s](const char* name) {
            return s->findChild<QPushButton*>(QString::fromLatin1(name));
        };
        // A seeded mt19937 replays the same 3000 steps for each row, so a failing row can be rerun
        // exactly.
        std::mt19937 random(seed);
        int seriesEnds = 0;
        for (int step = 0; step < 3000; ++step) {
            const int before = s->questionsAsked();
            const qsizetype boxesBefore = app.fakes.boxes.shown.size();
            // Twelve actions; cmdControle has two of them, so it is tried twice as often as the
            // others.
            const unsigned action = random() % 12;
            switch (action) {
            case 0:
                if (usable(button("cmdStarten")))
                    button("cmdStarten")->click();
                break;
            case 1:
            case 2:
                if (usable(button("cmdControle")))
                    button("cmdControle")->click();
                break;
            case 3:
                if (usable(button("cmdVolgende")))
                    button("cmdVolgende")->click();
                break;
            case 4:
                if (usable(button("cmdPauze")))
                    button("cmdPauze")->click();
                break;
            case 5:
                s->imgHelp_Click();
                break;
            case 6:
                // The settings drop the series, so they open on only one draw in 60 of this
                // action, about once in 720 steps.
                if (random() % 60 == 0)
                    s->imgInstellen_Click();
                break;
            case 7:
                if (usable(button("cmdInstellen")))
                    button("cmdInstellen")->click();
                break;
            case 8:
                for (int i = 0; i < 5; ++i)
                    s->tmrTijd_Timer();
                break;
            case 9:
                QTest::keyClick(s->answerBox(), Qt::Key_Return);
                break;
            case 10:
                // setText sends no key events and writes the open line's number.
                s->answerBox()->setText(QString::number(s->currentLine()));
                break;
            case 11:
                if (auto* o = s->findChild<QRadioButton*>(QStringLiteral("opt2")))
                    if (usable(o))
                        o->click();
                break;
            }
            // Only the boxes shown during this step are counted, and only those titled as the end
            // of a series.
            for (qsizetype i = boxesBefore; i < app.fakes.boxes.shown.size(); ++i)
                seriesEnds +=
                    app.fakes.boxes.shown[i].title == QStringLiteral("EINDE VAN DE OEFENING !");
            // A step adds at most one question, or the count drops back to 0 when a new series
            // starts.
            QVERIFY2(s->questionsAsked() <= before + 1 || s->questionsAsked() == 0,
                     "counted twice");
            QVERIFY(s->questionsAsked() <= 20);
            QVERIFY(s->correctAnswers() <= s->questionsAsked());
            // A way on means a usable button, or an open question on a screen that has the tmrTijd
            // timer.
            const bool wayOn =
                usable(button("cmdStarten")) || usable(button("cmdControle")) ||
                usable(button("cmdVolgende")) || usable(button("cmdInstellen")) ||
                (s->questionOpen() && s->findChild<QTimer*>(QStringLiteral("tmrTijd")));
            QVERIFY2(wayOn, qPrintable(QStringLiteral("stuck at step %1").arg(step)));
        }
        // At least one series must have reached its end within the 3000 steps.
        QVERIFY(seriesEnds > 0);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestTypedRobustness)
#include "test_typed_robustness.moc"
