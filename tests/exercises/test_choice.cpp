/*
 * Drives the unit-choice exercise screens against a fake data folder whose banks are generated, so
 * every question and right answer is known in advance. Each test builds an AppFixture and
 * ChoiceBanks, opens a screen with one fixed random draw, then clicks "Starten", the unit boxes,
 * "Juist ?" (cmdControle) and "Volgende" as a child would. It checks which controls show, how each
 * box is coloured, the score and time labels, the sounds and message boxes the fakes record, and
 * the cell the score sheet receives when the screen is left through "imgVerder".
 */
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/choice/UnitChoiceExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Line n asks "Zin n ….. lang." with the units a, b, c, d; "b" is right.
class ChoiceBanks : public DataFolder {
  public:
    // Each bank gets 25 lines: the question, the four units a to d, the answer sentence and the
    // right unit "b". Because "b" sits in the second unit field, box 1 is always the right box, so
    // the tests pass 1 to judge a question right and 0 or 2 to judge it wrong.
    ChoiceBanks() {
        for (const char* name : {"lengte5.txt", "massa5.txt"}) {
            QByteArray bank;
            for (int n = 1; n <= 25; ++n)
                bank +=
                    QStringLiteral("Zin %1 ….. lang.|a|b|c|d|Zin %1 b lang.|b\n").arg(n).toUtf8();
            write(QString::fromLatin1(name), bank);
        }
    }
};

// Looks up a named control of type T through TestHelpers, so the tests can pass plain C strings
// for names.
template <class T = QWidget> T* child(QWidget* w, const char* name) {
    return TestHelpers::control<T>(w, QString::fromLatin1(name));
}

bool shown(QWidget* w, const char* name) {
    return TestHelpers::shows(w, QString::fromLatin1(name));
}

QString text(QWidget* w, const char* name) {
    return TestHelpers::text(w, QString::fromLatin1(name));
}

QString scoreCell(const char* cell) {
    return screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QString::fromLatin1(cell));
}

} // namespace

class TestChoice : public QObject {
    Q_OBJECT

    UnitChoiceExercise* open(AppFixture& app, const char* name, double draw = 0.0) {
        // The single random value is set before the screen is shown, so the screen's choice of
        // starting line is fixed for the whole test.
        app.fakes.random.values = {draw};
        // The cast yields null if the named screen is not a UnitChoiceExercise, which the first
        // tests check.
        return qobject_cast<UnitChoiceExercise*>(screens().show(QString::fromLatin1(name)));
    }
    void judge(UnitChoiceExercise* s, int box) {
        // A negative box clicks no box at all, so "Juist ?" judges with no choice made.
        if (box >= 0)
            s->lblKnop_Click(box);
        child<QPushButton>(s, "cmdControle")->click();
    }

  private Q_SLOTS:
    void aNewScreenWaitsForStarten() {
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmVlakte1");
        QVERIFY(s);
        QVERIFY(shown(s, "cmdStarten"));
        for (const char* b : {"cmdControle", "cmdVolgende", "cmdPauze", "lblVraag", "lblVraag2",
                              "lblAntwoord", "imgOplossing"})
            QVERIFY2(!shown(s, b), b);
        QCOMPARE(text(s, "lblScore"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("0"));
        // The countdown shows 7 seconds for a question; the time-out test below counts it down
        // tick by tick.
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("7"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(child<QLabel>(s, qPrintable(QStringLiteral("lblKnop_%1").arg(i)))->text(),
                     QString());
            QCOMPARE(s->boxColour(i), UnitChoiceColours::kNotChosen);
        }
        QVERIFY(!child<ImageControl>(s, "img1")->picture().isNull()); // the child
    }

    // Lines 17 to 25 and then 1 to 11; the finished score stays and is handed over doubled.
    void wholeSeriesWalksTheBankAndHandsOverTheScore() {
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmLengte2", 0.9999);
        child<QPushButton>(s, "cmdStarten")->click();
        QVERIFY(shown(s, "lblVraag") && shown(s, "lblVraag2"));
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            lines << s->currentLine();
            QCOMPARE(text(s, "lblVraag"), QStringLiteral("Zin %1 ….. lang.").arg(s->currentLine()));
            QVERIFY(!shown(s, "lblAntwoord") && !shown(s, "imgOplossing"));
            // Questions 1 to 15 pick box 1 (right) and 16 to 20 pick box 2 (wrong), which leaves a
            // final score of 15.
            judge(s, q <= 15 ? 1 : 2);
            // The 20th verdict ends the series with the end message, so there is no "Volgende" to
            // press after it.
            if (q < 20) {
                QCOMPARE(s->boxColour(q <= 15 ? 1 : 2),
                         q <= 15 ? UnitChoiceColours::kRight : UnitChoiceColours::kWrong);
                QVERIFY(shown(s, "lblAntwoord") && shown(s, "lblAntwoord2") &&
                        shown(s, "imgOplossing"));
                QCOMPARE(text(s, "lblAntwoord"),
                         QStringLiteral("Zin %1 b lang.").arg(s->currentLine()));
                child<QPushButton>(s, "cmdVolgende")->click();
            }
        }
        QCOMPARE(lines.mid(0, 10), (QList<int>{17, 18, 19, 20, 21, 22, 23, 24, 25, 1}));
        QCOMPARE(lines.last(), 11);
        // One synced sound is played for each verdict given by "Juist ?", right or wrong: 20 in
        // all.
        QCOMPARE(app.fakes.sound.synced.size(), 20);
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        // Ready again: empty boxes, no answer, the finished score on display.
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdVolgende") && !shown(s, "cmdControle"));
        QVERIFY(!shown(s, "lblAntwoord") && !shown(s, "imgOplossing"));
        QCOMPARE(child<QLabel>(s, "lblKnop_1")->text(), QString());
        QCOMPARE(text(s, "lblScore"), QStringLiteral("15"));

        child<ImageControl>(s, "imgVerder")->Click();
        AppFixture::settle();
        // The screen opens with its time limit on, so the score of 15 is handed over doubled as
        // 30.
        QCOMPARE(scoreCell("txt2"), QStringLiteral("30"));
        // The only message shown is the end-of-series one; leaving the screen raises none of its
        // own.
        QCOMPARE(app.fakes.boxes.shown.size(), 1); // no warning before the next screen
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmLengte3"});
    }

    void theLastClickedBoxIsJudged() {
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmMassa3");
        child<QPushButton>(s, "cmdStarten")->click();
        s->lblKnop_Click(0);
        s->lblKnop_Click(3);
        // Each click moves the choice, so only the last one, box 1, is left coloured as chosen.
        s->lblKnop_Click(1);
        QCOMPARE(s->boxColour(1), UnitChoiceColours::kChosen);
        for (int i : {0, 2, 3})
            QCOMPARE(s->boxColour(i), UnitChoiceColours::kNotChosen);
        judge(s, -1);
        QCOMPARE(s->correctAnswers(), 1);
        // Once the verdict is given, a further click and "Juist ?" change nothing: one question
        // asked, and box 2 stays uncoloured.
        judge(s, 2); // judged once only: a click after the verdict is no choice
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->boxColour(1), UnitChoiceColours::kRight);
        QCOMPARE(s->boxColour(2), UnitChoiceColours::kNotChosen);
        QVERIFY(!shown(s, "cmdControle"));
    }

    // Real clicks on the boxes while they are empty choose nothing, and "Starten" starts
    // without a choice: "Juist ?" then judges "" and colours no box.
    void anEmptyBoxIsNoChoice_data() {
        QTest::addColumn<QString>("moment");
        QTest::newRow("before Starten") << "before Starten";
        QTest::newRow("after Sluiten") << "after Sluiten";
        QTest::newRow("after the end message") << "after the end message";
    }
    void anEmptyBoxIsNoChoice() {
        QFETCH(QString, moment);
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmLengte2");
        // Opening the settings panel and closing it with "cmdInstellen" is the "Sluiten" case.
        if (moment == "after Sluiten") {
            s->imgInstellen_Click();
            child<QPushButton>(s, "cmdInstellen")->click();
        } else if (moment == "after the end message") {
            child<QPushButton>(s, "cmdStarten")->click();
            // All 20 questions are answered so that the end message has been shown before the
            // empty box is clicked.
            for (int q = 1; q <= 20; ++q) {
                judge(s, 1);
                if (q < 20)
                    child<QPushButton>(s, "cmdVolgende")->click();
            }
        }
        QTest::mouseClick(child<QLabel>(s, "lblKnop_1"), Qt::LeftButton);
        QCOMPARE(s->boxColour(1), UnitChoiceColours::kNotChosen);
        QCOMPARE(child<QLineEdit>(s, "txtAntwoord")->text(), QString());
        // After a whole series questionsAsked is 20 and the next series counts from 0; 20 % 20 = 0
        // gives the same base as the other two cases, so one verdict makes it 1.
        const int asked = s->questionsAsked() % 20;
        child<QPushButton>(s, "cmdStarten")->click();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s->boxColour(i), UnitChoiceColours::kNotChosen);
        child<QPushButton>(s, "cmdControle")->click();
        QCOMPARE(s->questionsAsked(), asked + 1);
        QCOMPARE(s->correctAnswers(), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s->boxColour(i), UnitChoiceColours::kNotChosen);
        // Once the question shows its units, a real click chooses.
        child<QPushButton>(s, "cmdVolgende")->click();
        QTest::mouseClick(child<QLabel>(s, "lblKnop_1"), Qt::LeftButton);
        QCOMPARE(s->boxColour(1), UnitChoiceColours::kChosen);
    }

    // "Juist ?" before any box: wrong, with its clip, and no box coloured.
    void juistWithoutABoxIsWrongAndColoursNothing() {
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmMassa3");
        child<QPushButton>(s, "cmdStarten")->click();
        judge(s, 1);
        child<QPushButton>(s, "cmdVolgende")->click();
        judge(s, -1);
        QCOMPARE(s->questionsAsked(), 2);
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(app.fakes.sound.synced.size(), 2);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s->boxColour(i), UnitChoiceColours::kNotChosen);
        QVERIFY(shown(s, "lblAntwoord"));
    }

    void timeOutIsSilentAndKeepsTheChosenBox() {
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmLengte2");
        child<QPushButton>(s, "cmdStarten")->click();
        s->lblKnop_Click(1);
        // Seven seconds counted down by six ticks leaves 1, shown with the singular "seconde
        // over".
        for (int i = 0; i < 6; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd2"), QStringLiteral("seconde over"));
        // The seventh tick reaches 0 and ends the question as wrong, yet no sound plays and the
        // chosen box keeps its colour.
        s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblTijd2"), QStringLiteral("seconden over"));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QCOMPARE(s->boxColour(1), UnitChoiceColours::kChosen);
        QVERIFY(shown(s, "lblAntwoord") && shown(s, "imgOplossing") && shown(s, "cmdVolgende"));
        child<QPushButton>(s, "cmdVolgende")->click();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("7"));
        QVERIFY(s->findChild<QTimer*>(QStringLiteral("tmrTijd"))->isActive());
    }

    void leavingHandsOverTheBonus_data() {
        QTest::addColumn<bool>("timeLimit");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("cell");
        // With nothing asked the cell gets "-", whether or not the time limit is on.
        QTest::newRow("nothing asked, limit") << true << 0 << 0 << "-";
        QTest::newRow("nothing asked") << false << 0 << 0 << "-";
        // 13 right out of 15 with the time limit on is handed over doubled as 26; without the
        // limit it stays 13.
        QTest::newRow("limit doubles") << true << 13 << 15 << "26";
        QTest::newRow("no limit") << false << 13 << 15 << "13";
    }
    void leavingHandsOverTheBonus() {
        QFETCH(bool, timeLimit);
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(QString, cell);
        AppFixture app;
        ChoiceBanks banks;
        UnitChoiceExercise* s = open(app, "frmMassa3");
        if (asked > 0)
            child<QPushButton>(s, "cmdStarten")->click();
        for (int q = 1; q <= asked; ++q) {
            // The first `right` questions choose box 1 (right) and the rest choose box 0 (wrong).
            judge(s, q <= right ? 1 : 0);
            child<QPushButton>(s, "cmdVolgende")->click();
        }
        // The box counts as it stands when the screen is left.
        s->imgInstellen_Click();
        if (!timeLimit)
            child<QCheckBox>(s, "chkTijd")->click();
        child<ImageControl>(s, "imgVerder")->Click();
        AppFixture::settle();
        QCOMPARE(scoreCell("txt7"), cell);
    }

    void sluitenDropsTheSeriesButKeepsTheQuestion() {
        AppFixture app;
        ChoiceBanks banks;
        // This screen reads "inhoudL4.txt", which ChoiceBanks does not write, so the bank is added
        // after the screen opens but before "Starten" reads it.
        UnitChoiceExercise* s = open(app, "frmInhoudL3");
        QVERIFY(s);
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += QStringLiteral("Vraag %1 …..|l|dl|cl|ml|Vraag %1 l|l\n").arg(n).toUtf8();
        banks.write(QStringLiteral("inhoudL4.txt"), bank);
        child<QPushButton>(s, "cmdStarten")->click();
        judge(s, 0);
        // With the settings panel open mid-question, none of the four command buttons may show.
        s->imgInstellen_Click();
        for (const char* b : {"cmdStarten", "cmdControle", "cmdVolgende", "cmdPauze"})
            QVERIFY(!shown(s, b));
        // Closing the panel drops the series: the maximum score goes back to 0 and "Starten"
        // returns, while the question text stays on view without its answer.
        child<QPushButton>(s, "cmdInstellen")->click();
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("0"));
        QVERIFY(shown(s, "lblVraag") && !shown(s, "lblAntwoord"));
        QCOMPARE(child<QLabel>(s, "lblKnop_0")->text(), QString());
    }

    void aMissingBankShowsOneMessageAndLeavesTheScreenReady() {
        AppFixture app;
        ChoiceBanks banks;
        // frmLengte2 reads "lengte5.txt", so removing it makes "Starten" fail with a message that
        // names the file.
        banks.remove(QStringLiteral("lengte5.txt"));
        UnitChoiceExercise* s = open(app, "frmLengte2");
        child<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(app.fakes.boxes.shown.first().text.contains(QStringLiteral("lengte5.txt")));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        // With no series running, a box click and "Juist ?" count no question.
        judge(s, 1);
        QCOMPARE(s->questionsAsked(), 0);
    }
};

QTEST_MAIN(TestChoice)
#include "test_choice.moc"
