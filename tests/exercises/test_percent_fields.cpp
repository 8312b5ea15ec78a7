// The two percent field screens: the picture of blocks and the grid of cells, with their four
// choices, the two ways of answering, the field and leaving with the bonus.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/percent/PercentGridExercise.h"
#include "exercises/percent/PercentPictureExercise.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Banks whose line n shows count `counts[n]` (else n) with the right text "Rn" and the wrong
// ones "An", "Bn" and "Cn".
class FieldBanks : public DataFolder {
  public:
    explicit FieldBanks(QMap<int, int> counts = {}) {
        for (const char* name :
             {"procent1a.txt", "procent1b.txt", "procent4a.txt", "procent4b.txt"})
            writeBank(QString::fromLatin1(name), counts);
    }
    // Builds 25 lines of the form "count|Rn|An|Bn|Cn", so n = 2 with no override gives
    // "2|R2|A2|B2|C2". Field 0 is the count and the four texts follow it, with the right one
    // first.
    void writeBank(const QString& name, const QMap<int, int>& counts) {
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += QStringLiteral("%1|R%2|A%2|B%2|C%2\n").arg(counts.value(n, n)).arg(n).toUtf8();
        write(name, bank);
    }
};

// Short wrappers over TestHelpers, so the tests can name controls briefly; button also takes a
// plain C string.
QLabel* label(QWidget* s, const QString& name) {
    return TestHelpers::control<QLabel>(s, name);
}
QString text(QWidget* s, const QString& name) {
    return TestHelpers::text(s, name);
}
bool shows(QWidget* s, const QString& name) {
    return TestHelpers::shows(s, name);
}
QPushButton* button(QWidget* s, const char* name) {
    return TestHelpers::control<QPushButton>(s, QString::fromLatin1(name));
}

// The radio button is clicked between opening and closing the settings. The new level shows only
// at the close, as the fifth grid column shows in gridCellsFollowTheCounts.
void chooseLevelTwo(PercentFieldExercise* s) {
    s->imgInstellen_Click();
    TestHelpers::control<QRadioButton>(s, QStringLiteral("opt2"))->click();
    s->cmdInstellen_Click();
}

// The label on which the right text stands.
int rightChoice(QWidget* s) {
    // The FieldBanks give only the right text a leading 'R', so the first label starting with it
    // holds the answer. The result is 0 when no label does, for instance before "Starten" or after
    // a series has ended.
    for (int k = 1; k <= 4; ++k)
        if (text(s, QStringLiteral("lblKeuze%1").arg(k)).startsWith(QLatin1Char('R')))
            return k;
    return 0;
}
// Steps one label on and wraps round: 4 gives 1, and 2 gives 3. This differs from the right label
// whenever that label is 1 to 4; when rightChoice finds none, it gives 1.
int wrongChoice(QWidget* s) {
    return rightChoice(s) % 4 + 1;
}

} // namespace

class TestPercentFields : public QObject {
    Q_OBJECT

    template <class T> T* open(AppFixture& app, const char* name, std::deque<double> draws) {
        // The fake random draws are queued before the screen is shown. The cast gives null when
        // the screen is not a T.
        app.fakes.random.values = std::move(draws);
        return qobject_cast<T*>(screens().show(QString::fromLatin1(name)));
    }

  private Q_SLOTS:
    // Every answer of the shipped banks stands whole as the choice and as the solution, the
    // solution at least a blank clear of "Het juiste antwoord was :".
    void answersReadWholeAndClearOfTheirHeading() {
        // Each field screen is paired with its two shipped banks, one for each level.
        const QList<QPair<const char*, QStringList>> screens{
            {"frmProcent1", {"procent1a.txt", "procent1b.txt"}},
            {"frmProcent2", {"procent4a.txt", "procent4b.txt"}}};
        for (const auto& [name, banks] : screens) {
            AppFixture app;
            auto* s = open<PercentFieldExercise>(app, name, {0.0});
            auto* heading = TestHelpers::control<QLabel>(s, QStringLiteral("lblAntwoord2"));
            auto* solution = TestHelpers::control<QLabel>(s, QStringLiteral("lblAntwoord"));
            const QFontMetrics headingFont(heading->font());
            // The heading's left edge plus the width of its text and one space must not pass the
            // solution's left edge. So the solution starts at least a blank clear of the heading.
            QVERIFY(heading->x() + headingFont.horizontalAdvance(heading->text() + u' ') <=
                    solution->x());
            QVERIFY(showsTextWhole(heading));
            for (const QString& bank : banks) {
                QStringList lines;
                // An empty string back means the bank was read. `lines` then holds its lines.
                QCOMPARE(TestHelpers::readShippedData(bank, &lines), QString());
                for (const QString& line : lines)
                    for (int field = 1; field <= 4; ++field)
                        for (const char* label : {"lblAntwoord", "lblKeuze"}) {
                            auto* shown =
                                TestHelpers::control<QLabel>(s, QString::fromLatin1(label));
                            // Fields 1 to 4 are the four texts a line offers, and field 0 is
                            // skipped. Each text is tried on both the solution label and the
                            // chosen label.
                            shown->setText(line.section(u'|', field, field));
                            QVERIFY2(showsTextWhole(shown), qPrintable(shown->text()));
                        }
            }
        }
    }

    void choicesAreRotatedOverTheLabels() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.25});
        button(s, "cmdStarten")->click();
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(s->choiceRotation(), 2);
        QCOMPARE(text(s, "lblKeuze1"), QStringLiteral("A2"));
        QCOMPARE(text(s, "lblKeuze2"), QStringLiteral("B2"));
        QCOMPARE(text(s, "lblKeuze3"), QStringLiteral("C2"));
        QCOMPARE(text(s, "lblKeuze4"), QStringLiteral("R2"));
        QCOMPARE(s->img2Picture().toImage(),
                 Pictures::fromBeeld(QStringLiteral("procentA02.gif"), "Beeld4").toImage());
    }

    void levelOneJudgesTheLastChoice() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        QVERIFY(!shows(s, "cmdControle"));
        // The click lands before any question is open, so it must choose nothing and count
        // nothing.
        QTest::mouseClick(label(s, "lblKeuze1"), Qt::LeftButton); // before "Starten": no choice
        QCOMPARE(s->questionsAsked(), 0);
        QVERIFY(!shows(s, "lblKeuze5"));
        button(s, "cmdStarten")->click();
        QVERIFY(shows(s, "cmdControle"));
        // Only the last of several clicks counts at level 1: label 1 holds R2 at this rotation.
        // Nothing is counted until "Juist ?".
        s->ChoiceClicked(1);
        s->ChoiceClicked(3);
        s->ChoiceClicked(1);
        QCOMPARE(text(s, "lblKeuze"), QStringLiteral("R2"));
        QVERIFY(shows(s, "lblKeuze5"));
        QCOMPARE(s->questionsAsked(), 0);
        button(s, "cmdControle")->click();
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 1);
        QVERIFY(shows(s, "lblAntwoord") && shows(s, "lblAntwoord2"));
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("R2"));
        QVERIFY(!shows(s, "cmdControle") && shows(s, "cmdVolgende"));
        // The choices close with the verdict: a later click shows nothing else and counts
        // nothing; the verdicts were silent.
        QVERIFY(!label(s, "lblKeuze2")->isEnabled());
        QTest::mouseClick(label(s, "lblKeuze2"), Qt::LeftButton);
        QCOMPARE(text(s, "lblKeuze"), QStringLiteral("R2"));
        QCOMPARE(s->questionsAsked(), 1);
        // Each of the three clicks gave one blip, and the verdict added none.
        QCOMPARE(app.fakes.sound.synced.size(), 3); // the three blips

        button(s, "cmdVolgende")->click();
        QCOMPARE(s->currentLine(), 3);
        // "Volgende" clears the chosen text, so pressing "Juist ?" straight away judges an empty
        // choice as wrong.
        QCOMPARE(text(s, "lblKeuze"), QString());
        QVERIFY(shows(s, "lblKeuze5") && !shows(s, "lblAntwoord"));
        button(s, "cmdControle")->click(); // nothing chosen: wrong
        QCOMPARE(s->questionsAsked(), 2);
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("R3"));
    }

    void hoverAndChoiceColourTheTexts() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        button(s, "cmdStarten")->click();
        auto colour = [s](int k) {
            return label(s, QStringLiteral("lblKeuze%1").arg(k))
                ->palette()
                .color(QPalette::Active, QPalette::WindowText);
        };
        // The chosen colour is a dark green and the plain one is blue. Only the label under the
        // mouse or the one clicked carries the green.
        const QColor chosen(0, 0x40, 0), plain(0, 0, 0xC0);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label(s, "lblKeuze2"), &move);
        QCOMPARE(colour(2), chosen);
        QCOMPARE(colour(1), plain);
        // A click moves the green to label 3 and gives label 2 back its plain colour.
        s->ChoiceClicked(3);
        QCOMPARE(colour(3), chosen);
        QCOMPARE(colour(2), plain);
        // Enter is "Juist ?" at level 1.
        QTest::keyClick(s, Qt::Key_Return);
        QCOMPARE(s->questionsAsked(), 1);
        button(s, "cmdVolgende")->click();
        // After "Volgende", no label keeps the chosen colour.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(colour(k), plain);
    }

    void levelTwoJudgesTheFirstClick() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        chooseLevelTwo(s);
        QVERIFY(!shows(s, "cmdControle"));
        button(s, "cmdStarten")->click();
        // At level 2, "Starten" reads the b bank.
        QVERIFY(s->questionBankPath().endsWith(QLatin1String("Data/procent1b.txt")));
        QVERIFY(!shows(s, "cmdControle"));
        // At level 2 the first click is the verdict, so a wrong click is counted at once and the
        // choices are greyed.
        s->ChoiceClicked(wrongChoice(s));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QVERIFY(!label(s, "lblKeuze1")->isEnabled());
        // The right label is greyed by now, so this call changes neither count.
        s->ChoiceClicked(rightChoice(s)); // greyed, and judged already
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        // The mouse on a greyed choice: no blip, no other choice shown, no hover colour.
        const QString chosen = text(s, "lblKeuze");
        // The blips so far are counted, so the test can check that the greyed choice adds none.
        const qsizetype clips = app.fakes.sound.synced.size();
        QLabel* right = label(s, QStringLiteral("lblKeuze%1").arg(rightChoice(s)));
        const QColor before = right->palette().color(QPalette::Active, QPalette::WindowText);
        // The global position is mapped from the label, so the move event matches the label's own
        // spot.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), right->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(right, &move);
        QTest::mouseClick(right, Qt::LeftButton);
        QCOMPARE(text(s, "lblKeuze"), chosen);
        QCOMPARE(app.fakes.sound.synced.size(), clips);
        QCOMPARE(right->palette().color(QPalette::Active, QPalette::WindowText), before);
        // "Volgende" enables the choices again. Level 2 still shows no "Juist ?" button.
        button(s, "cmdVolgende")->click();
        QVERIFY(label(s, "lblKeuze1")->isEnabled());
        QVERIFY(!shows(s, "cmdControle"));
        s->ChoiceClicked(rightChoice(s));
        QCOMPARE(s->correctAnswers(), 1);
        // One right click makes the score label read 1.
        QCOMPARE(text(s, "lblScore"), QStringLiteral("1"));
    }

    void levelTwoTimeOutEndsTheQuestion() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        chooseLevelTwo(s);
        button(s, "cmdStarten")->click();
        // Eight ticks bring lblTijd to 0. The test expects that to end the question, counted as
        // asked but not right.
        for (int second = 8; second > 0; --second)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QVERIFY(!label(s, "lblKeuze2")->isEnabled());
        // txtActief reads 0 once the countdown has ended the question.
        QCOMPARE(TestHelpers::control<QLineEdit>(s, "txtActief")->text(), QStringLiteral("0"));
        QVERIFY(shows(s, "cmdVolgende") && shows(s, "lblAntwoord"));
        QTest::mouseClick(label(s, QStringLiteral("lblKeuze%1").arg(rightChoice(s))),
                          Qt::LeftButton);
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblKeuze"), QString());
        // The time-out plays no clip, and a click on a greyed choice plays no blip.
        QVERIFY(app.fakes.sound.synced.isEmpty()); // no clip for the time-out, no blip after it
    }

    // Fourteen right answers give 14, 28 or 42 in score cell txt37. Level 2 and the time limit
    // each add one more multiple of 14: both give 14 × 3 = 42.
    void aSeriesOfTwentyClicksAndLeaving_data() {
        QTest::addColumn<bool>("levelTwo");
        QTest::addColumn<bool>("limit");
        QTest::addColumn<QString>("cell");
        QTest::newRow("both") << true << true << "42";
        QTest::newRow("level only") << true << false << "28";
        QTest::newRow("limit only") << false << true << "28";
        QTest::newRow("neither") << false << false << "14";
    }
    void aSeriesOfTwentyClicksAndLeaving() {
        QFETCH(bool, levelTwo);
        QFETCH(bool, limit);
        QFETCH(QString, cell);
        AppFixture app;
        FieldBanks banks;
        // The check box starts ticked, since it is clicked only when a row wants no limit.
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.999, 0.0});
        if (levelTwo)
            chooseLevelTwo(s);
        if (!limit)
            TestHelpers::control<QCheckBox>(s, "chkTijd")->click();
        // The draws are queued again, so "Starten" gets 0.999 and 0.0 however many draws the steps
        // above used.
        app.fakes.random.values = {0.999, 0.0};
        button(s, "cmdStarten")->click();
        QCOMPARE(s->currentLine(), 16);
        for (int q = 1; q <= 14; ++q) {
            // At level 1 the click only chooses, and "Juist ?" judges it. At level 2 the click
            // itself is the verdict.
            s->ChoiceClicked(rightChoice(s));
            if (!levelTwo)
                button(s, "cmdControle")->click();
            button(s, "cmdVolgende")->click();
        }
        QCOMPARE(s->currentLine(), 5); // 16 to 25, then 1 on
        // Leaving through imgVerder fills the score screen and opens the grid screen as the only
        // visible one.
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell("txt37"), cell);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmProcent2"});
    }

    void levelTwoSeriesEndsAfterTwentyClicks() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        chooseLevelTwo(s);
        button(s, "cmdStarten")->click();
        for (int q = 1; q <= 20; ++q) {
            // Odd questions are right and even ones wrong, so 20 clicks give a score of 10. No
            // "Volgende" follows the 20th click, because the series has ended there.
            s->ChoiceClicked(q % 2 ? rightChoice(s) : wrongChoice(s));
            if (q < 20)
                button(s, "cmdVolgende")->click();
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(shows(s, "cmdStarten") && !shows(s, "cmdVolgende"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("10"));
        // The ended series shows the empty picture procentA00 and clears the choices.
        QCOMPARE(s->img2Picture().toImage(),
                 Pictures::fromBeeld(QStringLiteral("procentA00.gif"), "Beeld4").toImage());
        QCOMPARE(text(s, "lblKeuze1"), QString());
    }

    // A line whose number names no field picture is named when the series starts, and the
    // series passes over it.
    void linesWithoutAPictureArePassedOver() {
        AppFixture app;
        FieldBanks banks({{2, 7}, {3, 51}});
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        button(s, "cmdStarten")->click();
        const QString fault =
            TestHelpers::oneDataWarning(app.fakes.boxes.shown, 0, QStringLiteral("regel 3"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QImage seven =
            Pictures::fromBeeld(QStringLiteral("procentA07.gif"), "Beeld4").toImage();
        QCOMPARE(s->img2Picture().toImage(), seven);
        button(s, "cmdControle")->click();
        button(s, "cmdVolgende")->click();
        QCOMPARE(s->currentLine(), 4);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(s->questionOpen() && shows(s, "cmdControle"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("1"));
    }

    // The field picture is what the child reads the share from: a line whose picture is missing
    // or does not decode whole (zeroed in its middle, its size kept) is named with its picture
    // in the one box at "Starten", and the series passes over it.
    void linesWhosePictureCannotBeShownArePassedOver() {
        AppFixture app;
        FieldBanks banks;
        // A copy of the Beeld4 pictures: picture 03 keeps its size but is zeroed in the middle,
        // and picture 05 is removed.
        PictureFolders pictures({QStringLiteral("Beeld4")});
        pictures.zeroMiddleThird(QStringLiteral("Beeld4/procentA03.gif"));
        pictures.remove(QStringLiteral("Beeld4/procentA05.gif"));
        auto* s = open<PercentPictureExercise>(app, "frmProcent1", {0.0, 0.0});
        button(s, "cmdStarten")->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        // Both faults stand in the one box, each as "ontbreekt", whether the picture is missing or
        // does not decode whole.
        const QString said = app.fakes.boxes.shown.first().text;
        for (const char* words : {"regel 3: het plaatje \"Beeld4/procentA03.gif\" ontbreekt",
                                  "regel 5: het plaatje \"Beeld4/procentA05.gif\" ontbreekt"})
            QVERIFY2(said.contains(QString::fromUtf8(words)), qPrintable(said));
        QList<int> asked;
        for (int n = 0; n < 3; ++n) {
            asked << s->currentLine();
            QVERIFY(!s->img2Picture().isNull());
            button(s, "cmdControle")->click();
            button(s, "cmdVolgende")->click();
        }
        QCOMPARE(asked, (QList<int>{2, 4, 6}));
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
    }

    // A choice may land on any of the four round buttons, whatever rotation is drawn: one that
    // the wide ones take but the narrow ones do not is named when the series starts, never cut.
    void aChoiceFitsEveryButtonItCanLandOn() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentGridExercise>(app, "frmProcent2", {0.0, 0.0});
        // "10" is grown one dot at a time until it no longer fits lblKeuze1. The result is one dot
        // too wide for the narrow label yet must still fit lblKeuze2.
        QString choice = QStringLiteral("10");
        while (fileTextFits(label(s, "lblKeuze1"), choice))
            choice += QLatin1Char('.');
        QVERIFY(fileTextFits(label(s, "lblKeuze2"), choice));
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += QStringLiteral("%1|R%1|A%1|%2|C%1\n")
                        .arg(n)
                        .arg(n == 2 ? choice : QStringLiteral("B%1").arg(n))
                        .toUtf8();
        // The bank is rewritten after the screen has opened. The test expects "Starten" to read
        // the new text.
        banks.write(QStringLiteral("procent4a.txt"), bank);
        button(s, "cmdStarten")->click();
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0, QStringLiteral("regel 2: een keuze (gegeven 4) is te lang"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 3);
        for (int k = 1; k <= 4; ++k)
            QVERIFY(text(s, QStringLiteral("lblKeuze%1").arg(k)).endsWith(QLatin1Char('3')));
    }

    void gridCellsFollowTheCounts() {
        AppFixture app;
        FieldBanks banks({{2, 7}, {3, 17}, {4, 12}, {5, 0}, {6, 21}});
        auto* s = open<PercentGridExercise>(app, "frmProcent2", {0.0, 0.0});
        auto greens = [s] {
            QList<int> cells;
            for (int i = 0; i < 25; ++i)
                if (s->cellGreen(i))
                    cells << i;
            return cells;
        };
        QVERIFY(greens().isEmpty());
        // Level 1 shows four columns of five cells, so cell 19 is the last one on view.
        QVERIFY(!s->cell(20)->isVisibleTo(s) && s->cell(19)->isVisibleTo(s));
        button(s, "cmdStarten")->click();
        // The cells fill column by column, five to a column: a count of 7 fills cells 0 to 4 and
        // then cells 5 and 6 at the top of the second column.
        QCOMPARE(greens(), (QList<int>{0, 1, 2, 3, 4, 5, 6})); // first column, top of the second
        for (const int count : {17, 12, 0}) {
            button(s, "cmdControle")->click();
            button(s, "cmdVolgende")->click();
            QCOMPARE(greens().size(), count);
        }
        // Level 2 shows the fifth column at "Sluiten"; the count 21 reaches its top cell.
        chooseLevelTwo(s);
        QVERIFY(s->cell(24)->isVisibleTo(s));
        app.fakes.random.values = {0.2}; // line 5, then 6
        button(s, "cmdStarten")->click();
        QCOMPARE(s->currentLine(), 5);
        s->ChoiceClicked(1);
        button(s, "cmdVolgende")->click();
        // 21 fills the first four columns (20 cells) plus cell 20, the top of the fifth column.
        QCOMPARE(greens().size(), 21);
        QVERIFY(s->cellGreen(20) && !s->cellGreen(21));
        s->imgInstellen_Click();
        TestHelpers::control<QRadioButton>(s, QStringLiteral("opt1"))->click();
        s->cmdInstellen_Click();
        QVERIFY(!s->cell(20)->isVisibleTo(s));
        // The switch back to level 1 hides the fifth column but keeps its colour.
        QVERIFY(s->cellGreen(20)); // the colours stay until the next question
    }

    // The round buttons are choices only while a question is open: before "Starten" and after
    // the verdict they are greyed, and a click on them, on the rim beside the label too, shows
    // no choice and counts nothing.
    void gridButtonsAfterTheVerdict() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentGridExercise>(app, "frmProcent2", {0.0, 0.0});
        chooseLevelTwo(s);
        auto picture = [s](int k) {
            return TestHelpers::control<ImageControl>(s, QStringLiteral("imgKeuze%1").arg(k));
        };
        // (4, 4) lies on the round button's rim beside its label, not on the label itself.
        auto clickRim = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4)); };
        QVERIFY(!picture(2)->isEnabled());
        clickRim(picture(2));
        QCOMPARE(s->questionsAsked(), 0);
        QVERIFY(!shows(s, "lblKeuze5") && !shows(s, "lblKeuze6"));
        button(s, "cmdStarten")->click();
        QVERIFY(label(s, "lblKeuze1")->isEnabled() && picture(2)->isEnabled());
        const int right = rightChoice(s);
        clickRim(picture(right));
        QCOMPARE(s->correctAnswers(), 1);
        // The verdict shows the solution and the chosen text, and greys every round button.
        QVERIFY(shows(s, "lblAntwoord3") && shows(s, "lblKeuze5"));
        QVERIFY(!picture(right)->isEnabled() && !picture(wrongChoice(s))->isEnabled());
        clickRim(picture(wrongChoice(s)));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 1);
        // The chosen text is still R2, the right answer, even after the click on a wrong button.
        QCOMPARE(text(s, "lblKeuze"), QStringLiteral("R2"));
    }

    // At level 2 the click that ends a series leaves no "Je hebt gekozen voor :" behind.
    void theLastClickOfASeriesLeavesNoEmptyChoice() {
        AppFixture app;
        FieldBanks banks;
        auto* s = open<PercentGridExercise>(app, "frmProcent2", {0.0, 0.0});
        chooseLevelTwo(s);
        button(s, "cmdStarten")->click();
        for (int q = 1; q <= 20; ++q) {
            QTest::mouseClick(label(s, QStringLiteral("lblKeuze%1").arg(rightChoice(s))),
                              Qt::LeftButton);
            if (q < 20)
                button(s, "cmdVolgende")->click();
        }
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        // After the click that ends the series, neither the chosen-text heading nor the chosen
        // text stays on view.
        QVERIFY(!shows(s, "lblKeuze5") && !shows(s, "lblKeuze6"));
    }
};

// QTEST_MAIN supplies main, which creates the application and runs every private slot as a test.
QTEST_MAIN(TestPercentFields)
#include "test_percent_fields.moc"
