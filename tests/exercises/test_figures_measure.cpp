// The figure measure screens: the volume screen at the end of the volume topic and the area
// screen with two levels at the end of the area topic.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// A current directory with 13-line banks: line n shows "Beeld\fig<n>.png", explains
// "Uitleg n", takes the answer "<n>0" and has the unit "cm³".
class FigureBanks : public DataFolder {
  public:
    FigureBanks() {
        QDir(path()).mkpath(QStringLiteral("Beeld"));
        for (int n = 1; n <= 13; ++n) {
            QImage picture(10 + n, 10, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            picture.save(path() + QStringLiteral("/Beeld/fig%1.png").arg(n));
        }
        // The explanations show that frmInhoudK5 reads inhoudK4.txt; vlakte6a.txt and vlakte6b.txt
        // are the two levels of frmVlakte6, and opt2 chooses the second.
        for (const char* name : {"inhoudK4.txt", "vlakte6a.txt", "vlakte6b.txt"})
            writeBank(QString::fromLatin1(name));
    }
    void writeBank(const QString& name, int lines = 13) {
        QByteArray bank;
        for (int n = 1; n <= lines; ++n)
            bank += QStringLiteral("Beeld\\fig%1.png|Uitleg %1 uit %2|%1,5|cm³\n")
                        .arg(n)
                        .arg(name)
                        .toUtf8();
        write(name, bank);
    }
};

QString answerOf(ExerciseForm* s) {
    return QStringLiteral("%1,5").arg(s->currentLine());
}

} // namespace

// Each test builds its own AppFixture, whose fakes feed the random draw and record sounds and
// message boxes, and its own FigureBanks, so every test starts from fresh banks.
class TestFiguresMeasure : public QObject {
    Q_OBJECT

    ExerciseForm* open(AppFixture& app, const char* name, double draw = 0.0) {
        app.fakes.random.values = {draw};
        return qobject_cast<ExerciseForm*>(screens().show(QString::fromLatin1(name)));
    }
    static void click(ExerciseForm* s, const char* button) {
        control<QPushButton>(s, QString::fromLatin1(button))->click();
    }
    // QLineEdit::insert validates its result the way typing does, where setText would not, so the
    // answer has passed the box's own rules before cmdControle judges it.
    static void answer(ExerciseForm* s, const QString& typed) {
        auto* box = control<QLineEdit>(s, QStringLiteral("txtAntwoord"));
        box->clear();
        box->insert(typed);
        click(s, "cmdControle");
    }
    // Reads a cell of frmScore, where a screen leaves its score once the child moves on with
    // imgVerder.
    static QString cell(const char* name) {
        return screens()
            .findAs<frmScore>(QStringLiteral("frmScore"))
            ->cell(QString::fromLatin1(name));
    }

  private Q_SLOTS:
    void volumeSeriesWalksLinesEightToFourAndDoublesForTheTimeLimit() {
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmInhoudK5", 0.9999);
        QVERIFY(s);
        QCOMPARE(s->windowTitle(), QStringLiteral("  ZORVALI : INHOUDSMATEN  (K)  5"));
        QVERIFY(shows(s, "txtAntwoord") && !shows(s, "lblVraag"));
        click(s, "cmdStarten");
        QCOMPARE(text(s, "lblVraag"),
                 QStringLiteral("Bereken de INHOUD van de BLAUW gekleurde figuur."));
        QList<int> lines;
        for (int q = 1; q <= 10; ++q) {
            lines << s->currentLine();
            QCOMPARE(control<ImageControl>(s, QStringLiteral("img2"))->picture().size().width(),
                     10 + s->currentLine());
            QCOMPARE(text(s, "lblVraag3"), QStringLiteral("cm³"));
            QVERIFY(!shows(s, "lblAntwoord"));
            answer(s, q <= 7 ? answerOf(s) : QStringLiteral("1"));
            // The tenth answer ends the series with a message box and a reset, so the explanation
            // and cmdVolgende are checked only after the first nine answers.
            if (q < 10) {
                // The explanation comes from inhoudK4.txt. The blank after the line number becomes
                // a no-break space, so the number stays with the word after it.
                QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("Uitleg %1%2uit inhoudK4.txt")
                                                     .arg(s->currentLine())
                                                     .arg(QChar(QChar::Nbsp)));
                QVERIFY(shows(s, "lblAntwoord") && shows(s, "lblAntwoord2"));
                click(s, "cmdVolgende");
                QVERIFY(control<QLineEdit>(s, QStringLiteral("txtAntwoord"))->text().isEmpty());
            }
        }
        QCOMPARE(lines, (QList<int>{8, 9, 10, 11, 12, 13, 1, 2, 3, 4}));
        QCOMPARE(app.fakes.sound.synced.size(), 10);
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 10 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of keer terug naar het Menu."));
        // Ready again; the last figure and the question stay, the solution goes.
        QVERIFY(shows(s, "cmdStarten") && !shows(s, "lblAntwoord") && shows(s, "lblVraag"));
        // Seven of the ten are right; the last three were answered wrong with "1".
        QCOMPARE(text(s, "lblScore"), QStringLiteral("7"));
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(cell("TXT16B"), QStringLiteral("14"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
    }

    // Answers compare as text, not as numbers. "1,50" and "01,5" have the value of "1,5" yet count
    // as wrong.
    void answersMustMatchTheBankExactly_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "1,5" << true;
        QTest::newRow("trailing zero") << "1,50" << false;
        QTest::newRow("leading zero") << "01,5" << false;
        QTest::newRow("empty") << "" << false;
    }
    void answersMustMatchTheBankExactly() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmInhoudK5");
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 1);
        answer(s, typed);
        QCOMPARE(s->correctAnswers(), right ? 1 : 0);
        QCOMPARE(s->questionsAsked(), 1);
        // imgControle is no longer hidden after a judged answer, whichever row runs.
        QCOMPARE(control<ImageControl>(s, QStringLiteral("imgControle"))->isHidden(), false);
    }

    void textTypedBeforeStartenIsJudgedWithTheFirstQuestion() {
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmInhoudK5");
        s->showScreen();
        auto* box = control<QLineEdit>(s, QStringLiteral("txtAntwoord"));
        QTest::keyClicks(box, QStringLiteral("1.5"));
        QCOMPARE(box->text(), QStringLiteral("1,5"));
        click(s, "cmdStarten");
        QTest::keyClick(box, Qt::Key_Return); // "Juist ?" is the default button
        QCOMPARE(s->correctAnswers(), 1);
    }

    // Thirty timer ticks run the countdown out. After 29 ticks one second is left, named in the
    // singular. The thirtieth tick reaches 0 and closes the question as asked, with no sound, the
    // solution shown and only cmdVolgende to go on.
    void timeOutIsSilentAndShowsTheSolution() {
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmInhoudK5");
        click(s, "cmdStarten");
        for (int i = 0; i < 29; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd2"), QStringLiteral("seconde over"));
        s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(s->questionsAsked(), 1);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QVERIFY(shows(s, "lblAntwoord") && shows(s, "cmdVolgende") && !shows(s, "cmdControle"));
    }

    // Before any series the question, picture and answer box are hidden, yet lblVraag already
    // holds the level 1 wording. Choosing opt2 in the settings changes that wording at once.
    void areaScreenHidesTheQuestionBetweenSeriesAndFollowsItsLevel() {
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmVlakte6");
        for (const char* c : {"txtAntwoord", "img2", "lblVraag", "lblVraag2", "lblVraag3"})
            QVERIFY2(!shows(s, QString::fromLatin1(c)), c);
        QCOMPARE(text(s, "lblVraag"),
                 QStringLiteral("Bereken de oppervlakte van de gekleurde figuur."));
        s->imgInstellen_Click();
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        QCOMPARE(text(s, "lblVraag"),
                 QStringLiteral("Bereken de TOTALE oppervlakte van de 3 gekleurde vakken van de "
                                "figuur."));
        click(s, "cmdInstellen");
        click(s, "cmdStarten");
        // Level 2 reads its questions from vlakte6b.txt.
        QVERIFY(s->questionBankPath().endsWith(QStringLiteral("/Data/vlakte6b.txt")));
        for (const char* c : {"txtAntwoord", "img2", "lblVraag", "lblVraag2", "lblVraag3"})
            QVERIFY2(shows(s, QString::fromLatin1(c)), c);
        answer(s, answerOf(s));
        click(s, "cmdVolgende");
        QVERIFY(shows(s, "txtAntwoord") && shows(s, "lblVraag") && !shows(s, "lblAntwoord"));
        answer(s, answerOf(s));
        // "Sluiten" drops the series and hides the question, keeping the level's wording.
        s->imgInstellen_Click();
        click(s, "cmdInstellen");
        QVERIFY(!shows(s, "img2") && !shows(s, "txtAntwoord") && !shows(s, "lblVraag"));
        QVERIFY(text(s, "lblVraag").startsWith(QStringLiteral("Bereken de TOTALE")));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("0"));
    }

    // A worked solution breaks between its terms, never inside a measure.
    void solutionsKeepTheirMeasuresWhole() {
        AppFixture app;
        FigureBanks banks;
        const QString solution = QStringLiteral(
            "(10 cm x 5 cm) + (6 cm x 5 cm) + (4 cm x 8 cm) = 50 + 30 + 32 = 112 cm²");
        QByteArray bank;
        for (int n = 1; n <= 13; ++n)
            bank += QStringLiteral("Beeld\\fig%1.png|%2|3600|mm²\n").arg(n).arg(solution).toUtf8();
        // Overwrites the level 1 bank, so whichever line the draw opens shows this solution once
        // the wrong answer "1" is judged.
        banks.write(QStringLiteral("vlakte6a.txt"), bank);
        ExerciseForm* s = open(app, "frmVlakte6");
        click(s, "cmdStarten");
        answer(s, QStringLiteral("1"));
        auto* label = control<QLabel>(s, QStringLiteral("lblAntwoord"));
        // The lines as the label breaks them, read back with plain blanks.
        QTextLayout layout(label->text(), label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        // Each line is laid out at the label's content width. Its text is cut from the label's own
        // text and its no-break spaces are read back as blanks, so "(10 cm x 5 cm)" can be found
        // whole.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << label->text()
                         .mid(line.textStart(), line.textLength())
                         .replace(QChar::Nbsp, QLatin1Char(' '));
        }
        layout.endLayout();
        // With a single line nothing would be broken, and the checks below would prove nothing.
        QVERIFY(lines.size() > 1);
        // Each measure must sit whole on one laid-out line; if it were split, no line would
        // contain it.
        for (const QString& measure : {QStringLiteral("(10 cm x 5 cm)"),
                                       QStringLiteral("(4 cm x 8 cm)"), QStringLiteral("112 cm²")})
            QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                 [&](const QString& l) { return l.contains(measure); }),
                     qPrintable(lines.join(QLatin1Char('|'))));
    }

    // Two right answers out of three give a base of 2. It is multiplied by 3 with both level 2 and
    // the time limit, by 2 with one of them and by 1 with neither.
    void areaScoreBonusFollowsLevelAndTimeLimit_data() {
        QTest::addColumn<bool>("levelTwo");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<QString>("handedOver");
        QTest::newRow("level 2, timed") << true << true << "6";
        QTest::newRow("level 1, timed") << false << true << "4";
        QTest::newRow("level 2, untimed") << true << false << "4";
        QTest::newRow("level 1, untimed") << false << false << "2";
    }
    void areaScoreBonusFollowsLevelAndTimeLimit() {
        QFETCH(bool, levelTwo);
        QFETCH(bool, timed);
        QFETCH(QString, handedOver);
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmVlakte6");
        click(s, "cmdStarten");
        for (int q = 0; q < 3; ++q) {
            answer(s, q < 2 ? answerOf(s) : QString());
            click(s, "cmdVolgende");
        }
        s->imgInstellen_Click(); // chosen but not closed: leaving reads the settings as they stand
        if (levelTwo)
            control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        if (!timed)
            control<QCheckBox>(s, QStringLiteral("chkTijd"))->click();
        s->imgVerder_Click();
        AppFixture::settle();
        QCOMPARE(cell("txt20c"), handedOver);
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
    }

    // Starten alone opens a question without judging it, so no answer was given and the score cell
    // gets a dash.
    void leavingTheVolumeScreenBeforeAnyAnswerHandsOverADash() {
        AppFixture app;
        FigureBanks banks;
        ExerciseForm* s = open(app, "frmInhoudK5");
        click(s, "cmdStarten");
        s->imgVerder_Click();
        AppFixture::settle();
        QCOMPARE(cell("TXT16B"), QStringLiteral("-"));
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // no warning before the menu
    }

    // A bank shorter than the lines a series reads plays the lines it has, after one message
    // that names the missing ones.
    void aShortBankPlaysTheLinesItHas() {
        AppFixture app;
        FigureBanks banks;
        banks.writeBank(QStringLiteral("vlakte6a.txt"), 3);
        ExerciseForm* s = open(app, "frmVlakte6", 0.9999);
        click(s, "cmdStarten");
        // One box covers all the missing lines: it names the bank and gives them as one range,
        // from 4 to the last line the bank spec reads.
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        const QString text = app.fakes.boxes.shown.first().text;
        QVERIFY2(text.contains(QStringLiteral("\"vlakte6a.txt\"")) &&
                     text.contains(QStringLiteral("\u2022 regels 4 tot en met %1: ontbreekt")
                                       .arg(s->bankSpec().lastLine)),
                 qPrintable(text));
        QCOMPARE(s->currentLine(), 1);
        QVERIFY(s->questionOpen() && shows(s, "cmdControle"));
    }
};

QTEST_MAIN(TestFiguresMeasure)
#include "test_figures_measure.moc"
