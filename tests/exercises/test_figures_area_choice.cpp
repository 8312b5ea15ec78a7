// The rectangle area choice: its rules, and the screen through series at both levels.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/figures/RectangleAreaExercise.h"
#include "exercises/figures/RectangleAreaRules.h"
#include "screens/ScreenRegistry.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {

// Banks whose line n has the sides n and 2, the choices "a<n>" to "d<n>" and the answer "b<n>".
class AreaBanks : public DataFolder {
  public:
    AreaBanks() {
        for (const char* name : {"vlakte5a.txt", "vlakte5b.txt"}) {
            QByteArray bank;
            for (int n = 1; n <= 25; ++n)
                bank += QStringLiteral("%1|2|cm|cm|a%1|b%1|c%1|d%1|b%1|dm²\n").arg(n).toUtf8();
            write(QString::fromLatin1(name), bank);
        }
    }
};

// The colour a box is given, which it shows while the choices are open.
QColor textColour(QWidget* form, const QString& box) {
    // Reads the colour set in the label's palette, not the drawn pixels. The tests expect 0xFFFF00
    // for an untouched box, 0x80FFFF for the chosen one and 0x00FF00 for a box judged right.
    return control<QLabel>(form, box)->palette().color(QPalette::Active, QPalette::WindowText);
}

} // namespace

// Drives the rectangle area exercise on frmVlakte5. Some steps call its slots directly, which
// skips any mouse gate, and others send real mouse clicks to test that gate.
class TestFiguresAreaChoice : public QObject {
    Q_OBJECT

    // The draws: the colour at Load, the start line, the colour of the first question.
    RectangleAreaExercise* open(AppFixture& app, double startDraw = 0.0) {
        app.fakes.random.values = {0.0, startDraw, 0.0};
        return qobject_cast<RectangleAreaExercise*>(screens().show(QStringLiteral("frmVlakte5")));
    }
    static void click(QWidget* s, const char* button) {
        // QPushButton::click emits the click signal at once, without mouse events, so where the
        // button is on screen does not matter.
        control<QPushButton>(s, QString::fromLatin1(button))->click();
    }
    // Opening the settings, picking opt2 and closing with cmdInstellen uses up random draws. Tests
    // that call this therefore queue fresh values for the level and for Sluiten first.
    static void chooseLevelTwo(RectangleAreaExercise* s) {
        s->imgInstellen_Click();
        control<QRadioButton>(s, QStringLiteral("opt2"))->click();
        click(s, "cmdInstellen");
    }

  private Q_SLOTS:
    void rules() {
        using namespace RectangleAreaRules;
        QVERIFY(isSquareLine(1, 7) && isSquareLine(1, 14) && !isSquareLine(1, 9));
        QVERIFY(isSquareLine(2, 9) && isSquareLine(2, 16) && !isSquareLine(2, 7));
        QVERIFY(isHintLine(1) && isHintLine(4) && isHintLine(25) && !isHintLine(3));
        QCOMPARE(colourDraw(0.0), 1);
        QCOMPARE(colourDraw(0.9999), 9);
        const QColor red(0xFF, 0, 0), green(0, 0xFF, 0), magenta(0xFF, 0, 0xFF),
            cyan(0, 0xFF, 0xFF), blue(0, 0, 0xFF);
        const QList<QColor> byDraw{green, magenta, cyan, blue, red, green, magenta, cyan, blue};
        for (int r = 1; r <= 9; ++r)
            QCOMPARE(figureColour(r), byDraw[r - 1]);
        QCOMPARE(answerLine(1, true, "6", "cm", "4", "cm", "24"),
                 QStringLiteral("6 cm x 4 cm = 24"));
        QCOMPARE(answerLine(1, false, "6", "cm", "4", "cm", "24"), QStringLiteral("6 x 4 = 24"));
        QCOMPARE(answerLine(2, true, "6", "cm", "4", "cm", "24"), QStringLiteral("24"));
        // 2 m is 20 dm, and 20 dm by 3 dm makes 60 dm². In the next check, 20 cm by 30 cm is 2 dm
        // by 3 dm, which makes 6 dm².
        QCOMPARE(*areaIn(2, "m", 3, "dm", QStringLiteral("dm²")), 60.0);
        QCOMPARE(*areaIn(20, "cm", 30, "cm", QStringLiteral("dm²")), 6.0);
        // A unit outside the known table gives an empty result instead of a number.
        QVERIFY(!areaIn(2, "m", 3, "voet", QStringLiteral("m²")));
    }

    void levelOneRightAnswerIsWorkedOutWithUnits() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app, 0.9999);
        QCOMPARE(control<QCheckBox>(s, QStringLiteral("chkTijd"))->text(),
                 QStringLiteral("10 seconden"));
        QVERIFY(!shows(s, "imgRekenen"));
        QCOMPARE(control<QWidget>(s, QStringLiteral("imgVerder"))->x(), Twips::point(3360, 0).x());
        QCOMPARE(control<QWidget>(s, QStringLiteral("shp1"))->width(), Twips::point(3735, 0).x());
        QVERIFY(s->animation()->tmrAnimGif()->isActive());
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 17);
        QCOMPARE(text(s, "lblKnop_2"), QStringLiteral("c17"));
        QCOMPARE(text(s, "lblVraag9"), QStringLiteral("dm²"));
        QVERIFY(shows(s, "lblVraag") && shows(s, "lblVraag7"));
        // Choosing box 3 gives it the chosen colour. Choosing box 1 afterwards returns box 3 to
        // yellow, so only one box is chosen at a time.
        s->lblKnop_Click(3);
        QCOMPARE(textColour(s, "lblKnop_3"), QColor(0x80, 0xFF, 0xFF));
        s->lblKnop_Click(1);
        QCOMPARE(textColour(s, "lblKnop_3"), QColor(0xFF, 0xFF, 0));
        // Box 1 holds b17, which is the bank's answer. The check therefore counts it right and
        // colours that box green.
        click(s, "cmdControle");
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(textColour(s, "lblKnop_1"), QColor(0, 0xFF, 0));
        // At level 1 a right answer is worked out from the sides with their units.
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("17 cm x 2 cm = b17"));
        auto* answer = control<QLabel>(s, QStringLiteral("lblAntwoord"));
        // The second answer text sits 100 twips to the right of the first one's right edge.
        QCOMPARE(control<QLabel>(s, QStringLiteral("lblAntwoord2"))->x(),
                 answer->x() + answer->width() + Twips::point(100, 0).x());
        QVERIFY(shows(s, "lblAntwoord3") && !shows(s, "imgOplossing"));
        // A box clicked after the check is no choice: the verdict's colour stays.
        s->lblKnop_Click(2);
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(textColour(s, "lblKnop_1"), QColor(0, 0xFF, 0));
        QCOMPARE(textColour(s, "lblKnop_2"), QColor(0xFF, 0xFF, 0));
        // "Volgende" moves to the next bank line, here 18, and resets every box to yellow.
        click(s, "cmdVolgende");
        QCOMPARE(s->currentLine(), 18);
        QVERIFY(!shows(s, "lblAntwoord") && text(s, "lblKnop_0") == QStringLiteral("a18"));
        QCOMPARE(textColour(s, "lblKnop_2"), QColor(0xFF, 0xFF, 0));
    }

    void juistWithoutAChoiceColoursNoBox() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        click(s, "cmdStarten");
        click(s, "cmdControle"); // nothing chosen yet: "" is wrong
        click(s, "cmdVolgende");
        // Box 2 holds c<n>, so this choice is wrong as well.
        s->lblKnop_Click(2);
        click(s, "cmdControle");
        click(s, "cmdVolgende");
        click(s, "cmdControle"); // nothing chosen for this question
        // Three questions are asked and none is right. The last one had no choice, so no box
        // carries a verdict colour and the earlier choice does not carry over.
        QCOMPARE(s->questionsAsked(), 3);
        QCOMPARE(s->correctAnswers(), 0);
        for (const char* box : {"lblKnop_0", "lblKnop_1", "lblKnop_2", "lblKnop_3"})
            QCOMPARE(textColour(s, box), QColor(0xFF, 0xFF, 0));
    }

    // A real click on a box before "Starten" or after "Sluiten" chooses nothing.
    void aBoxIsChosenOnlyWhileAQuestionIsOpen_data() {
        QTest::addColumn<bool>("afterSluiten");
        QTest::newRow("before Starten") << false;
        QTest::newRow("after Sluiten") << true;
    }
    void aBoxIsChosenOnlyWhileAQuestionIsOpen() {
        QFETCH(bool, afterSluiten);
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        // Opening and closing the settings without "Starten" still leaves no question open.
        if (afterSluiten) {
            s->imgInstellen_Click();
            click(s, "cmdInstellen");
        }
        // QTest::mouseClick sends a real press and release, so it passes through the same gate a
        // child's click does. A chosenBox of -1 means no box is chosen.
        QTest::mouseClick(control<QLabel>(s, QStringLiteral("lblKnop_1")), Qt::LeftButton);
        QCOMPARE(s->chosenBox(), -1);
        click(s, "cmdStarten");
        QTest::mouseClick(control<QLabel>(s, QStringLiteral("lblKnop_3")), Qt::LeftButton);
        QCOMPARE(s->chosenBox(), 3);
        QCOMPARE(textColour(s, "lblKnop_3"), QColor(0x80, 0xFF, 0xFF));
    }

    void levelTwoMissShowsTheConversionBarAndTheHintOnItsLines_data() {
        QTest::addColumn<double>("startDraw");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("hint");
        QTest::newRow("line 3") << 1.0 / 16 << 3 << false;
        QTest::newRow("line 4") << 2.0 / 16 << 4 << true;
    }
    void levelTwoMissShowsTheConversionBarAndTheHintOnItsLines() {
        QFETCH(double, startDraw);
        QFETCH(int, line);
        QFETCH(bool, hint);
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        // The first value is used for the level, the second for Sluiten, the third picks the start
        // line and the fourth the colour.
        app.fakes.random.values = {0.0, 0.0, startDraw, 0.0}; // level, Sluiten, Starten, colour
        chooseLevelTwo(s);
        QCOMPARE(control<QCheckBox>(s, QStringLiteral("chkTijd"))->text(),
                 QStringLiteral("20 seconden"));
        QVERIFY(shows(s, "imgRekenen"));
        QCOMPARE(control<QWidget>(s, QStringLiteral("imgVerder"))->x(), Twips::point(4080, 0).x());
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), line);
        // Level 2 reads its questions from the b bank.
        QVERIFY(s->questionBankPath().endsWith(QStringLiteral("/Data/vlakte5b.txt")));
        // Box 0 holds a<n>, which is a miss. The miss shows the conversion bar in place of the
        // figure frame, and the answer appears bare.
        s->lblKnop_Click(0);
        click(s, "cmdControle");
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("b%1").arg(line));
        QVERIFY(shows(s, "imgOplossing") && !shows(s, "fraVormen") && !shows(s, "shpVormen"));
        QCOMPARE(shows(s, "lblAntwoord4"), hint);
        click(s, "cmdVolgende");
        QVERIFY(!shows(s, "imgOplossing") && shows(s, "fraVormen") && !shows(s, "lblAntwoord4"));
    }

    // After a level-2 miss the countdown, the conversion bar, the mark and the answer's heading
    // each stand clear of the others.
    void levelTwoMissKeepsEveryTextClear() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        app.fakes.random.values = {0.0, 0.0, 0.0, 0.0};
        chooseLevelTwo(s);
        click(s, "cmdStarten");
        // One timer tick runs first, so the countdown has changed once before the texts are
        // measured.
        s->tmrTijd_Timer();
        s->lblKnop_Click(0);
        click(s, "cmdControle");
        // Measures only the ink the text takes inside the label, using its font and alignment,
        // then moves it into form coordinates by the label's position. The overlap check therefore
        // looks at drawn text, not at the widget boxes.
        auto inked = [s](const char* name) {
            auto* label = control<QLabel>(s, QString::fromLatin1(name));
            const QRect ink =
                QFontMetrics(label->font())
                    .boundingRect(label->contentsRect(), int(label->alignment()), label->text());
            return ink.translated(label->pos());
        };
        const QRect nog = inked("lblTijd3"), seconds = inked("lblTijd"), over = inked("lblTijd2");
        QVERIFY(!nog.intersects(seconds) && !seconds.intersects(over) && !nog.intersects(over));
        const QRect bar = control<QWidget>(s, QStringLiteral("imgOplossing"))->geometry();
        for (const QRect& r : {nog, seconds, over})
            QVERIFY(!r.intersects(bar));
        QVERIFY(!control<QWidget>(s, QStringLiteral("imgControle"))
                     ->geometry()
                     .intersects(inked("lblAntwoord3")));
    }

    void timeOutIsSilentAndWorksOutWithoutUnits() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        click(s, "cmdStarten");
        // Ten ticks use up the 10 seconds level 1 allows and close the question as a time-out.
        for (int i = 0; i < 10; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2 x 2 = b2"));
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("10"));
        QCOMPARE(textColour(s, "lblKnop_0"), QColor(0xFF, 0xFF, 0));
        QVERIFY(shows(s, "cmdVolgende") && !shows(s, "cmdControle"));
    }

    // Level 1 works the answer out of the sides and their units: a line whose texts each fit
    // but whose worked answer does not is named at "Starten" and passed over. At level 2 the
    // answer stands bare, and the same line is played.
    void aWorkedAnswerTooLongForItsRoomIsRefusedAtLevelOneOnly() {
        AppFixture app;
        AreaBanks banks;
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += n == 2 ? QByteArray("9,99|9,99|meter|meter|1,11|9999,99|2,22|3,33|9999,99|m²\n")
                           : QStringLiteral("%1|2|cm|cm|a%1|b%1|c%1|d%1|b%1|dm²\n").arg(n).toUtf8();
        for (const char* name : {"vlakte5a.txt", "vlakte5b.txt"})
            banks.write(QString::fromLatin1(name), bank);
        RectangleAreaExercise* s = open(app); // line 2
        click(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\u2022 regel 2: de uitleg (gegeven 9) is te lang voor het scherm"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 3);
        QVERIFY(!shows(s, "lblAntwoord") && text(s, "lblAntwoord").isEmpty());

        // At level 2 the same line is played with no second warning, because the bare answer fits.
        app.fakes.random.values = {0.0, 0.0, 0.0, 0.0}; // level, Sluiten, Starten, colour
        chooseLevelTwo(s);
        click(s, "cmdStarten");
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(s->currentLine(), 2);
        QCOMPARE(text(s, "lblKnop_1"), QStringLiteral("9999,99"));
        s->lblKnop_Click(1);
        click(s, "cmdControle");
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("9999,99"));
    }

    void squareAndColourFollowLineAndDraw() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        QVERIFY(shows(s, "shpVorm_0") && !shows(s, "shpVorm_1")); // before any line: rectangle
        app.fakes.random.values = {5.0 / 16, 4.0 / 9};            // line 7, draw 5: red
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 7);
        QVERIFY(!shows(s, "shpVorm_0") && shows(s, "shpVorm_1"));
    }

    void leavingHandsOverWithBothBonusesThenWarnsBeforeTheAreaFigures() {
        AppFixture app;
        AreaBanks banks;
        RectangleAreaExercise* s = open(app);
        // Box 1 holds b2, so the first question is answered right.
        click(s, "cmdStarten");
        s->lblKnop_Click(1);
        click(s, "cmdControle");
        s->imgInstellen_Click();
        // The settings stay open with opt2 picked when the screen is left through imgVerder.
        control<QRadioButton>(s, QStringLiteral("opt2"))->click(); // leaving without "Sluiten"
        s->imgVerder_Click();
        AppFixture::settle();
        // The score screen receives the result. A warning box follows, and frmVlakte6 is the only
        // screen left visible.
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt20b")),
            QStringLiteral("3"));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmVlakte6"});
    }
};

// QTEST_MAIN supplies main, which creates the application and runs each private slot. The
// generated moc file is included after it because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TestFiguresAreaChoice)
#include "test_figures_area_choice.moc"
