// The vat screens: a click on a vat judges, a right vat fills to the brim before "Volgende",
// time-outs, the end of a series and leaving both screens.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/percent/VatChoiceExercise.h"
#include "screens/ScreenRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Line n means vat `right`: vat 4 stands empty on even lines, full on line 3; the others hold
// 50 %, 25 %, 75 %, 5 % and 10 %.
class VatBanks : public DataFolder {
  public:
    // Each line holds a question, six vat covers, the number of the right vat and the answer text.
    // The same bank is written for the percent screen and the litre screen. Cover 2415 is empty
    // and 15 is full, as the fill arithmetic sets out.
    VatBanks() {
        QByteArray bank;
        for (int n = 1; n <= 25; ++n) {
            const QString four = n == 3 ? QStringLiteral("15") : QStringLiteral("2415");
            bank += QStringLiteral("Vraag %1|1215|1815|615|%2|2175|2055|4|vak nr. 4\n")
                        .arg(n)
                        .arg(four)
                        .toUtf8();
        }
        write(QStringLiteral("procent3.txt"), bank);
        write(QStringLiteral("inhoudL3.txt"), bank);
    }
};

bool shows(QWidget* s, const QString& name) {
    return TestHelpers::shows(s, name);
}
QPushButton* button(QWidget* s, const char* name) {
    return TestHelpers::control<QPushButton>(s, QString::fromLatin1(name));
}

} // namespace

class TestPercentVats : public QObject {
    Q_OBJECT

    VatChoiceExercise* open(AppFixture& app, const char* name, double draw) {
        app.fakes.random.values = {draw};
        return qobject_cast<VatChoiceExercise*>(screens().show(QString::fromLatin1(name)));
    }

  private Q_SLOTS:
    // A cover off the fill grid would never reach the brim, so "Volgende" would never come:
    // such a line, like one without a right vat, is refused with one message.
    void linesThatCannotEndAreRefused_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("cover 700") << "Vraag|1215|1815|615|700|2175|2055|4|vak nr. 4";
        QTest::newRow("cover 2535") << "Vraag|1215|1815|615|2535|2175|2055|4|vak nr. 4";
        QTest::newRow("cover abc") << "Vraag|1215|1815|615|abc|2175|2055|4|vak nr. 4";
        QTest::newRow("vat 7") << "Vraag|1215|1815|615|15|2175|2055|7|vak nr. 7";
    }
    void linesThatCannotEndAreRefused() {
        QFETCH(QString, line);
        AppFixture app;
        VatBanks banks;
        banks.write(QStringLiteral("procent3.txt"), ("x|\n" + line + "\n").toUtf8());
        VatChoiceExercise* s = open(app, "frmProcent3", 0.0); // line 2
        const qsizetype boxes = app.fakes.boxes.shown.size();
        button(s, "cmdStarten")->click();
        // An empty result means exactly one new warning naming procent3.txt was shown.
        const QString fault = TestHelpers::oneDataWarning(app.fakes.boxes.shown, boxes,
                                                          QStringLiteral("\"procent3.txt\""));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(shows(s, "cmdStarten") && !s->questionOpen());
        // The refused line leaves the start button up, no question open and the vats disabled.
        QVERIFY(!TestHelpers::control(s, "imgVat4")->isEnabled());
    }

    void aRightVatFillsBeforeVolgende() {
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, "frmProcent3", 0.0); // line 2
        // The vats accept clicks only while a question is open.
        QVERIFY(!TestHelpers::control(s, "imgVat1")->isEnabled());
        button(s, "cmdStarten")->click();
        QVERIFY(shows(s, "lblVraag") && shows(s, "lblVraag2"));
        QCOMPARE(TestHelpers::text(s, "lblVraag"), QStringLiteral("Vraag 2"));
        QCOMPARE(s->cover(1), 1215);
        QVERIFY(TestHelpers::control(s, "imgVat1")->isEnabled());
        QVERIFY(!shows(s, "cmdVolgende"));
        // Clicking the right vat counts the answer, plays one synced sound, shows the answer,
        // locks the vat and starts filling.
        TestHelpers::clickPicture(s, QStringLiteral("imgVat4"));
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(app.fakes.sound.synced.size(), 1);
        QCOMPARE(TestHelpers::text(s, "lblAntwoord"), QStringLiteral("vak nr. 4"));
        QVERIFY(s->filling() && !shows(s, "cmdVolgende"));
        QVERIFY(!TestHelpers::control(s, "imgVat4")->isEnabled());
        // After 19 ticks the cover is 2415 - 19*120 = 135, one step short. The twentieth tick
        // reaches 15 and only then shows "Volgende".
        for (int tick = 1; tick < 20; ++tick)
            s->tmrVullen_Timer();
        QCOMPARE(s->cover(4), 135);
        QVERIFY(!shows(s, "cmdVolgende"));
        s->tmrVullen_Timer();
        QCOMPARE(s->cover(4), 15);
        QVERIFY(shows(s, "cmdVolgende"));
        s->tmrVullen_Timer(); // ticks on and changes nothing
        QCOMPARE(s->cover(4), 15);
        // A full vat in the question offers "Volgende" at the first tick.
        button(s, "cmdVolgende")->click();
        QVERIFY(!s->filling());
        QCOMPARE(s->currentLine(), 3);
        s->ChooseVat(4);
        s->tmrVullen_Timer();
        QVERIFY(shows(s, "cmdVolgende"));
    }

    void aWrongVatAndATimeOut() {
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, "frmProcent3", 0.0);
        button(s, "cmdStarten")->click();
        // A wrong vat ends the question at once without any filling and shows the answer label. A
        // later click is ignored and the clicked vat keeps its cover of 1815.
        s->ChooseVat(2);
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QVERIFY(!s->filling() && shows(s, "cmdVolgende"));
        QVERIFY(shows(s, "lblAntwoord2"));
        s->ChooseVat(4); // the question is over
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->cover(2), 1815);
        button(s, "cmdVolgende")->click();
        QVERIFY(!shows(s, "lblAntwoord"));
        // Eight timer seconds use up the time. The question is counted as asked, the time label
        // shows 0, a second sound plays, "Volgende" appears and the vats lock. A late right click
        // is not counted.
        for (int second = 0; second < 8; ++second)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 2);
        QCOMPARE(TestHelpers::text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(app.fakes.sound.synced.size(), 2); // wrong, then the time-out
        QVERIFY(shows(s, "cmdVolgende") && shows(s, "lblAntwoord"));
        QVERIFY(!TestHelpers::control(s, "imgVat4")->isEnabled());
        s->ChooseVat(4);
        QCOMPARE(s->correctAnswers(), 0);
    }

    void enterOnlyBringsTheNextQuestionAfterAnAnswer() {
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, "frmProcent3", 0.0);
        // Return does nothing before the start or while a question is open. After an answer it
        // acts as "Volgende", which hides the button again.
        QTest::keyClick(s, Qt::Key_Return);
        QVERIFY(shows(s, "cmdStarten"));
        button(s, "cmdStarten")->click();
        QTest::keyClick(s, Qt::Key_Return);
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(s->questionsAsked(), 0);
        s->ChooseVat(1);
        QTest::keyClick(s, Qt::Key_Return);
        QCOMPARE(s->currentLine(), 3);
        QVERIFY(!shows(s, "cmdVolgende"));
    }

    void theSettingsStopTheFilling() {
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, "frmProcent3", 0.0);
        button(s, "cmdStarten")->click();
        s->ChooseVat(4);
        QVERIFY(s->filling());
        // Opening the settings stops the filling, locks the vats and hides "Volgende". Closing
        // them resets the covers, so vat 4 is back at 2415.
        s->imgInstellen_Click();
        QVERIFY(!s->filling());
        QVERIFY(!TestHelpers::control(s, "imgVat1")->isEnabled());
        QVERIFY(!shows(s, "cmdVolgende"));
        s->cmdInstellen_Click();
        QCOMPARE(s->cover(4), 2415);
        QVERIFY(shows(s, "cmdStarten"));
    }

    void theTwentiethRightAnswerEndsTheSeriesAtOnce() {
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, "frmProcent3", 0.9999); // line 16
        button(s, "cmdStarten")->click();
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            lines << s->currentLine();
            s->ChooseVat(4);
            if (q < 20) {
                for (int tick = 0; tick < 20; ++tick)
                    s->tmrVullen_Timer();
                button(s, "cmdVolgende")->click();
            }
        }
        QCOMPARE(lines.mid(8, 4), (QList<int>{24, 25, 1, 2}));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        // The end message is the only box shown. Afterwards every cover is back at 2415, the vats
        // are locked and the score shows 20.
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QVERIFY(!s->filling());
        for (int v = 1; v <= 6; ++v)
            QCOMPARE(s->cover(v), 2415);
        QVERIFY(!TestHelpers::control(s, "imgVat4")->isEnabled());
        QVERIFY(shows(s, "cmdStarten") && !shows(s, "cmdVolgende"));
        QCOMPARE(TestHelpers::text(s, "lblScore"), QStringLiteral("20"));
    }

    void leaving_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("warnings");
        // Each row answers one vat right and then leaves. The percent screen writes its score to
        // txt39 and goes on to frmProcent4. The litre screen writes to txt10, goes on to
        // frmInhoudL3 and shows no warning.
        QTest::newRow("percent, limit") << "frmProcent3" << true << "txt39"
                                        << "2"
                                        << "frmProcent4" << 1;
        // With the time limit left on, the one right answer scores 2. With it off, it scores 1.
        QTest::newRow("percent, no limit") << "frmProcent3" << false << "txt39"
                                           << "1"
                                           << "frmProcent4" << 1;
        QTest::newRow("litres") << "frmInhoudL2" << true << "txt10"
                                << "2"
                                << "frmInhoudL3" << 0;
    }
    void leaving() {
        QFETCH(QString, screen);
        QFETCH(bool, limit);
        QFETCH(QString, cell);
        QFETCH(QString, score);
        QFETCH(QString, next);
        QFETCH(int, warnings);
        AppFixture app;
        VatBanks banks;
        VatChoiceExercise* s = open(app, qPrintable(screen), 0.0);
        if (!limit)
            TestHelpers::control<QCheckBox>(s, "chkTijd")->click();
        button(s, "cmdStarten")->click();
        // frmInhoudL2 reads inhoudL3.txt as its bank.
        QVERIFY(s->questionBankPath().endsWith(screen == QLatin1String("frmProcent3")
                                                   ? QLatin1String("procent3.txt")
                                                   : QLatin1String("inhoudL3.txt")));
        s->ChooseVat(4);
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(cell), score);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{next});
        QCOMPARE(int(app.fakes.boxes.shown.size()), warnings);
    }
};

QTEST_MAIN(TestPercentVats)
#include "test_percent_vats.moc"
