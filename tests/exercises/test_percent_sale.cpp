// The sale: the start picture's colours, two banks read in step, three boxes judged each by
// itself, the calculator beside the exercise, and leaving with the level's bonus.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/percent/SaleDiscountExercise.h"
#include "screens/ScreenRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

// Line n sells "ding n" for the answers "n", "1" and "n+1" (also "n,00", "1,00", "n+1,00").
class SaleBanks : public DataFolder {
  public:
    // Writes a question bank and an answer key for each of levels a and b, each 25 lines long. A
    // question line holds the item, its price, further fields and five solution texts s1 to s5. An
    // answer line holds the three answers in their short form and again in their ",00" form.
    SaleBanks() {
        for (const char* level : {"a", "b"}) {
            QByteArray questions, answers;
            for (int n = 1; n <= 25; ++n) {
                // The level letter is added to the item name, so "ding 2a" shows which bank was
                // read.
                questions += QStringLiteral("ding %1%2|%1,00 €|10%|iets|1,00 €|0%|s1|s2|s3|s4|s5\n")
                                 .arg(n)
                                 .arg(QLatin1String(level))
                                 .toUtf8();
                answers += QStringLiteral("%1|1|%2|%1,00|1,00|%2,00\n").arg(n).arg(n + 1).toUtf8();
            }
            write(QStringLiteral("procent5%1.txt").arg(QLatin1String(level)), questions);
            // The answer key is named after the bank with a 2 added, for example procent5a2.txt.
            write(QStringLiteral("procent5") + QLatin1String(level) + QStringLiteral("2.txt"),
                  answers);
        }
    }
};

QLineEdit* box(QWidget* s, const char* name) {
    return TestHelpers::control<QLineEdit>(s, QString::fromLatin1(name));
}
QPushButton* button(QWidget* s, const char* name) {
    return TestHelpers::control<QPushButton>(s, QString::fromLatin1(name));
}
bool shows(QWidget* s, const char* name) {
    return TestHelpers::shows(s, QString::fromLatin1(name));
}
QColor textColour(QWidget* w) {
    // A line edit paints its text with the Text role and a label with WindowText, so the colour is
    // read from the role the widget actually uses.
    return w->palette().color(qobject_cast<QLineEdit*>(w) ? QPalette::Text : QPalette::WindowText);
}
// Sets the text directly, which bypasses the key filter tested in keysAreFiltered.
void fill(QWidget* s, const QString& a, const QString& b, const QString& c) {
    box(s, "txtAntwoord")->setText(a);
    box(s, "txtAntwoord2")->setText(b);
    box(s, "txtAntwoord3")->setText(c);
}

} // namespace

// Each slot builds its own AppFixture and SaleBanks before opening the screen, so no files or
// fakes carry over from one slot to the next.
class TestPercentSale : public QObject {
    Q_OBJECT

    SaleDiscountExercise* open(AppFixture& app, double draw = 0.0) {
        app.fakes.random.values = {draw};
        return qobject_cast<SaleDiscountExercise*>(screens().show(QStringLiteral("frmProcent5")));
    }

  private Q_SLOTS:
    // Timer ticks are driven by hand. Step 1 is green over red, step 2 is purple over blue, and by
    // step 4 the start picture has switched from img1 to img2.
    void theStartPictureCyclesItsColours() {
        AppFixture app;
        SaleBanks banks;
        SaleDiscountExercise* s = open(app);
        QLabel* kopen = TestHelpers::control<QLabel>(s, "lblKopen");
        QLabel* betalen = TestHelpers::control<QLabel>(s, "lblBetalen");
        QCOMPARE(textColour(kopen), QColor(0x00, 0x80, 0x00));
        QCOMPARE(textColour(betalen), QColor(0xFF, 0x00, 0x00));
        s->tmrKleuren_Timer();
        QCOMPARE(textColour(kopen), QColor(0x80, 0x00, 0x80));
        QCOMPARE(textColour(betalen), QColor(0x00, 0x00, 0xFF));
        for (int tick = 0; tick < 2; ++tick)
            s->tmrKleuren_Timer();
        QVERIFY(!shows(s, "txtAntwoord") && shows(s, "img2") && !shows(s, "img1"));
        // "Starten" stops the cycle at step 4; after the series it goes on from there.
        button(s, "cmdStarten")->click();
        QVERIFY(shows(s, "txtAntwoord") && !shows(s, "img2") && !shows(s, "lblKopen"));
        QVERIFY(!s->findChild<QTimer*>("tmrKleuren")->isActive());
        // Opening and closing the settings starts the colour timer again from step 4.
        s->imgInstellen_Click();
        s->cmdInstellen_Click();
        QVERIFY(s->findChild<QTimer*>("tmrKleuren")->isActive());
        // One more tick reaches step 5, which txtKleuren shows.
        s->tmrKleuren_Timer();
        QCOMPARE(TestHelpers::control<QLineEdit>(s, "txtKleuren")->text(), QStringLiteral("5"));
        QCOMPARE(textColour(kopen), QColor(0xC0, 0x00, 0x00));
    }

    void boxesAreJudgedEachByItself_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("rightBoxes");
        QTest::newRow("all three") << "2"
                                   << "1"
                                   << "3" << 3;
        QTest::newRow("second writings") << "2,00"
                                         << "1,00"
                                         << "3,00" << 3;
        QTest::newRow("total wrong") << "2"
                                     << "1"
                                     << "4" << 2;
        QTest::newRow("one decimal") << "2,0"
                                     << "1"
                                     << "3" << 2;
        QTest::newRow("empty") << ""
                               << ""
                               << "" << 0;
    }
    void boxesAreJudgedEachByItself() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, total);
        QFETCH(int, rightBoxes);
        AppFixture app;
        SaleBanks banks;
        SaleDiscountExercise* s = open(app); // line 2 of both banks
        button(s, "cmdStarten")->click();
        // Both banks are read at the same line, so question and answer stay in step.
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(s->currentAnswerLine(), 2);
        QCOMPARE(TestHelpers::text(s, "lblVraag"), QStringLiteral("ding 2a"));
        QCOMPARE(TestHelpers::text(s, "lblVraag14"), QStringLiteral("ding 2a"));
        QCOMPARE(TestHelpers::text(s, "lblVraag3"), QStringLiteral("2,00 €"));
        QVERIFY(!shows(s, "lblAntwoord6"));
        fill(s, first, second, total);
        button(s, "cmdControle")->click();
        QCOMPARE(TestHelpers::control<QLineEdit>(s, "txtResultaat")->text(),
                 QString::number(rightBoxes));
        // A question counts as right only when all three boxes are right. The count of right boxes
        // is shown separately in txtResultaat.
        QCOMPARE(s->correctAnswers(), rightBoxes == 3 ? 1 : 0);
        QCOMPARE(s->questionsAsked(), 1);
        const QColor right(0, 0x40, 0), wrong(0xFF, 0, 0);
        // The total box turns dark green when it is right and red otherwise. Of the rows with two
        // right boxes, only "total wrong" has a wrong total.
        QCOMPARE(textColour(box(s, "txtAntwoord3")),
                 rightBoxes >= 2 && total != "4" ? right : wrong);
        QVERIFY(shows(s, "lblAntwoord6") && shows(s, "lblAntwoord5"));
        QCOMPARE(TestHelpers::text(s, "lblAntwoord5"), QStringLiteral("s5"));
        button(s, "cmdControle")->click(); // hidden now: nothing judges twice
        QCOMPARE(s->questionsAsked(), 1);
        // The next question starts clean.
        button(s, "cmdVolgende")->click();
        QCOMPARE(s->currentAnswerLine(), 3);
        QCOMPARE(box(s, "txtAntwoord")->text(), QString());
        // The next question puts the total box back to its navy text colour.
        QCOMPARE(textColour(box(s, "txtAntwoord3")), QColor(0, 0, 0x80));
        QVERIFY(!shows(s, "lblAntwoord6"));
    }

    // An empty other form is no form: an empty box never matches it.
    void emptyOtherFormsMatchNothing_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("rightBoxes");
        // Each answer line used here has empty second forms. An empty first box must still be
        // judged wrong rather than matching the empty form.
        QTest::newRow("answered") << "1" << 3;
        QTest::newRow("first box empty") << "" << 2;
    }
    void emptyOtherFormsMatchNothing() {
        QFETCH(QString, first);
        QFETCH(int, rightBoxes);
        AppFixture app;
        SaleBanks banks;
        // Every line of procent5a2.txt becomes "1|1|2|||", so 1, 1 and 2 are right on any line.
        banks.write(QStringLiteral("procent5a2.txt"), QByteArray("1|1|2|||\n").repeated(25));
        SaleDiscountExercise* s = open(app);
        button(s, "cmdStarten")->click();
        QVERIFY(s->questionOpen());
        fill(s, first, "1", "2");
        button(s, "cmdControle")->click();
        QCOMPARE(TestHelpers::control<QLineEdit>(s, "txtResultaat")->text(),
                 QString::number(rightBoxes));
        QCOMPARE(s->correctAnswers(), rightBoxes == 3 ? 1 : 0);
        // Empty boxes are judged, not refused with a message.
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    void keysAreFiltered() {
        AppFixture app;
        SaleBanks banks;
        SaleDiscountExercise* s = open(app);
        button(s, "cmdStarten")->click();
        QLineEdit* first = box(s, "txtAntwoord");
        // The key filter turns '.' into ','.
        QTest::keyClicks(first, "12.5");
        QCOMPARE(first->text(), QStringLiteral("12,5"));
        // Only "678" of "6789" gets in, because the box is full at seven characters.
        QTest::keyClicks(first, "6789");
        QCOMPARE(first->text(), QStringLiteral("12,5678")); // seven characters at most
        // A letter is refused with a message instead.
        QTest::keyClicks(box(s, "txtAntwoord2"), "a");
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("Je mag enkel cijfers of een komma invullen !"));
    }

    void levelTwoReadsTheBPairAndDoublesTheScore() {
        AppFixture app;
        SaleBanks banks;
        SaleDiscountExercise* s = open(app);
        s->imgInstellen_Click();
        // opt2 in the settings selects level 2, which switches both paths to the b files.
        TestHelpers::control<QRadioButton>(s, "opt2")->click();
        s->cmdInstellen_Click();
        app.fakes.random.values = {0.9999};
        button(s, "cmdStarten")->click();
        QVERIFY(s->questionBankPath().endsWith(QLatin1String("Data/procent5b.txt")));
        QVERIFY(s->answerKeyPath().endsWith(QLatin1String("Data/procent5b2.txt")));
        QCOMPARE(s->currentLine(), 16);
        for (int q = 1; q <= 12; ++q) {
            const int n = s->currentLine();
            if (q <= 7)
                fill(s, QString::number(n), QStringLiteral("1"), QString::number(n + 1));
            button(s, "cmdControle")->click();
            button(s, "cmdVolgende")->click();
        }
        QCOMPARE(s->currentAnswerLine(), 3); // 16 to 25, then 1, 2, 3
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        // Seven right answers at level 2 give 14 in cell txt41.
        QCOMPARE(screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell("txt41"),
                 QStringLiteral("14"));
        // Leaving shows only the menu.
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
    }

    void theCalculatorGoesAwayAtTheResetAndWhenLeaving() {
        AppFixture app;
        SaleBanks banks;
        SaleDiscountExercise* s = open(app);
        // The calculator screen is made, hidden, as soon as the exercise opens.
        QVERIFY(screens().find(QStringLiteral("frmRekenapparaat"))); // made, hidden
        QVERIFY(!screens().find(QStringLiteral("frmRekenapparaat"))->isVisible());
        button(s, "cmdStarten")->click();
        TestHelpers::clickPicture(s, QStringLiteral("imgRekenapparaat"));
        Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
        QVERIFY(calculator && calculator->isVisible());
        s->imgInstellen_Click();
        s->cmdInstellen_Click();
        // Resetting through the settings hides the calculator.
        QVERIFY(!calculator->isVisible());
        button(s, "cmdStarten")->click();
        TestHelpers::clickPicture(s, QStringLiteral("imgRekenapparaat"));
        // Clicking the picture again shows the same form instead of making a new one.
        QCOMPARE(screens().find(QStringLiteral("frmRekenapparaat")), calculator);
        QVERIFY(calculator->isVisible());
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        // After AppFixture::settle the registry no longer finds the calculator, so leaving the
        // exercise removes it.
        AppFixture::settle();
        QVERIFY(!screens().find(QStringLiteral("frmRekenapparaat")));
        // With no question judged, the score cell shows "-".
        QCOMPARE(screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell("txt41"),
                 QStringLiteral("-"));
    }

    // The answer bank is checked with the question bank when the series starts: its broken
    // lines are named in the one message, and the series passes over their questions, the
    // score kept.
    void brokenAnswerLinesArePassedOver() {
        AppFixture app;
        SaleBanks banks;
        QByteArray answers;
        for (int n = 1; n <= 25; ++n)
            answers += n == 3   ? QByteArray("3|1|4\n")
                       : n == 5 ? QByteArray("5|1|12345678|5|1|12345678\n")
                                : QStringLiteral("%1|1|%2|%1|1|%2\n").arg(n).arg(n + 1).toUtf8();
        banks.write(QStringLiteral("procent5a2.txt"), answers);
        SaleDiscountExercise* s = open(app); // line 2
        button(s, "cmdStarten")->click();
        // A single message names the key file and both broken lines.
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        const QString message = app.fakes.boxes.shown.last().text;
        QVERIFY2(message.contains(QLatin1String("\"procent5a2.txt\"")) &&
                     message.contains(QLatin1String("regel 3:")) &&
                     message.contains(QLatin1String("regel 5:")),
                 qPrintable(message));
        QList<int> lines;
        // Every question is answered right, and its answer line must match its question line.
        for (int q = 1; q <= 4; ++q) {
            const int n = s->currentLine();
            lines << n;
            QCOMPARE(s->currentAnswerLine(), n);
            fill(s, QString::number(n), QStringLiteral("1"), QString::number(n + 1));
            button(s, "cmdControle")->click();
            button(s, "cmdVolgende")->click();
        }
        QCOMPARE(lines, (QList<int>{2, 4, 6, 7}));
        QCOMPARE(s->correctAnswers(), 4);
        // Moving past the broken lines shows no further message.
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(s->questionOpen());
    }

    void aMissingAnswerBankLeavesTheScreenReady() {
        AppFixture app;
        SaleBanks banks;
        // With the answer key gone, starting shows one message naming the file. The screen stays
        // ready to start again, with no question open.
        banks.remove(QStringLiteral("procent5a2.txt"));
        SaleDiscountExercise* s = open(app);
        button(s, "cmdStarten")->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(app.fakes.boxes.shown.last().text.contains(QLatin1String("procent5a2.txt")));
        QVERIFY(shows(s, "cmdStarten") && !shows(s, "cmdControle"));
        QVERIFY(!s->questionOpen());
    }
};

QTEST_MAIN(TestPercentSale)
#include "test_percent_sale.moc"
