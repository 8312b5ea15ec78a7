/*
 * Tests the conversion grid exercise in a running program: the helpers that place its twenty
 * buttons, wrap their captions and pick an animal picture, and also whole series played through
 * the screen. Each series test builds an AppFixture, whose fakes supply the random draws and
 * record message boxes, sounds and help places. GridBanks then writes the question banks, and
 * open() seeds the draws and shows the screen. Results are read back through button states, score
 * labels and the hidden value boxes that hold each expected answer.
 */
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/choice/ConversionGridExercise.h"
#include "screens/Navigation.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using ConversionGrid::ButtonState;

namespace {

// Line n holds twenty questions "Vraag n.k" whose answers are "n,k".
class GridBanks : public DataFolder {
  public:
    // Writes three complete lines into each of the three banks, so a screen gets whole lines when
    // it starts. A test may overwrite one bank afterwards, as the short-line and broken-line tests
    // do.
    GridBanks() {
        for (const char* name : {"massa4a.txt", "massa4b.txt", "lengte4a.txt"})
            write(QString::fromLatin1(name), 3);
    }
    using DataFolder::write;
    // Builds each line as forty '|'-separated fields, a question then its answer, for k from 0 to
    // 19. With lines = 3 the bank holds "Vraag 1.0|1,0|…|Vraag 1.19|1,19" and two more such lines,
    // each ending in '\n'.
    void write(const QString& name, int lines) {
        QByteArray bank;
        for (int n = 1; n <= lines; ++n) {
            QStringList fields;
            for (int k = 0; k < 20; ++k)
                fields << QStringLiteral("Vraag %1.%2").arg(n).arg(k)
                       << QStringLiteral("%1,%2").arg(n).arg(k);
            bank += fields.join(QLatin1Char('|')).toUtf8() + '\n';
        }
        // Calls the inherited byte-array overload, which the using-declaration keeps visible
        // beside this int overload.
        write(name, bank);
    }
};

// Finds a named child control through TestHelpers::control, as a plain QWidget unless a type is
// given.
template <class T = QWidget> T* child(QWidget* w, const QString& name) {
    return TestHelpers::control<T>(w, name);
}

// Grid button k, named cmdKnop_0 to cmdKnop_19.
QPushButton* knop(QWidget* w, int k) {
    return child<QPushButton>(w, QStringLiteral("cmdKnop_%1").arg(k));
}

// This helper and text() below take a char literal and forward it to TestHelpers as a QString.
bool shown(QWidget* w, const char* name) {
    return TestHelpers::shows(w, QString::fromLatin1(name));
}

QString text(QWidget* w, const char* name) {
    return TestHelpers::text(w, QString::fromLatin1(name));
}

// The text of a hidden value box.
QString value(QWidget* w, const char* name) {
    // Tests type this text back to answer right: txtA1 holds the answer for button 0 and txtA2 for
    // button 1, and txtAntwoord2 reads "2,7" once button 7 is chosen.
    return child<QLineEdit>(w, QString::fromLatin1(name))->text();
}

} // namespace

// Qt Test slots, each building its own AppFixture and banks, so no series or score carries over
// from one slot to the next.
class TestGrid : public QObject {
    Q_OBJECT

    // The first draw picks the bank line, the second the animal.
    ConversionGridExercise* open(AppFixture& app, const char* name, double line = 0.5,
                                 double animal = 0.0) {
        app.fakes.random.values = {line, animal};
        return qobject_cast<ConversionGridExercise*>(screens().show(QString::fromLatin1(name)));
    }
    // Chooses through the screen's own slot, puts the text in with setText rather than key clicks,
    // then clicks Juist.
    void answer(ConversionGridExercise* s, int k, const QString& typed) {
        s->ChooseQuestionButton(k);
        s->answerBox()->setText(typed);
        child<QPushButton>(s, QStringLiteral("cmdControle"))->click();
    }

  private Q_SLOTS:
    // Rows hold four buttons: k = 3 ends the first row at x 9960 and k = 4 opens the second at y
    // 2520. So columns step (9960 − 4200) / 3 = 1920 and rows 1200, and k = 19 sits at row 4, y
    // 1320 + 4·1200 = 6120. Each button is 1935 by 1215, 15 wider and higher than the step.
    void gridPlaces_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QRect>("place");
        QTest::newRow("first") << 0 << QRect(4200, 1320, 1935, 1215);
        QTest::newRow("end of the first row") << 3 << QRect(9960, 1320, 1935, 1215);
        QTest::newRow("second row") << 4 << QRect(4200, 2520, 1935, 1215);
        QTest::newRow("last") << 19 << QRect(9960, 6120, 1935, 1215);
    }
    // Each button rectangle must also lie wholly within gridPlace().
    void gridPlaces() {
        QFETCH(int, k);
        QFETCH(QRect, place);
        QCOMPARE(ConversionGrid::buttonPlace(k), place);
        QVERIFY(ConversionGrid::gridPlace().contains(place));
    }

    // At the given width a caption that fits stays whole. Otherwise it breaks before '=' with the
    // blanks around the break dropped. A caption without '=' breaks at a blank.
    void captionsBreakBeforeTheirEqualsSign_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fits") << "3 m = … dm" << 400 << "3 m = … dm";
        QTest::newRow("two halves") << "12 km² = … hm²" << 123 << "12 km²\n= … hm²";
        QTest::newRow("blanks dropped") << " 1.500 hm²  = … km²" << 123 << "1.500 hm²\n= … km²";
        QTest::newRow("no equals sign") << "een twee drie" << 120 << "een twee\ndrie";
    }
    void captionsBreakBeforeTheirEqualsSign() {
        QFETCH(QString, caption);
        QFETCH(int, width);
        QFETCH(QString, shown);
        // The metrics come from the bold size-18 font, and the widths are pixels for them: 400
        // holds "3 m = … dm" on one line, 123 forces the break.
        const QFontMetrics metrics(fontOf({18, true}));
        QCOMPARE(ConversionGrid::wrapCaption(caption, metrics, width), shown);
    }

    // A caption that breaks at its blanks keeps each number with its unit.
    void captionsKeepANumberWithItsUnit() {
        const QFontMetrics metrics(fontOf({18, true}));
        // One pixel past "2,5 m en 3", so a break after "3" would still fit the first line. The
        // expected text instead moves the break back to keep "3 m" together.
        const int width = metrics.horizontalAdvance(QStringLiteral("2,5 m en 3")) + 1;
        QCOMPARE(ConversionGrid::wrapCaption(QStringLiteral("2,5 m en 3 m"), metrics, width),
                 QStringLiteral("2,5 m en\n3 m"));
    }

    // Maps a draw in [0, 1) onto 1..12; the values fit 1 + floor(12·r), so 0.5 gives 7. A draw of
    // 1.0 is held at 12.
    void animalsFromOneToTwelve() {
        QCOMPARE(ConversionGrid::animalNumber(0.0), 1);
        QCOMPARE(ConversionGrid::animalNumber(0.5), 7);
        QCOMPARE(ConversionGrid::animalNumber(0.99999), 12);
        QCOMPARE(ConversionGrid::animalNumber(1.0), 12); // never past the last picture
    }

    // Twelve animals in the grid's size, each drawn in colour.
    void theAnimalsAreThere() {
        // Every dierN.jpg for N from 1 to kAnimals must load from Beeld at 513 by 401.
        AppFixture app;
        for (int n = 1; n <= ConversionGrid::kAnimals; ++n) {
            const Picture animal = Pictures::fromBeeld(QStringLiteral("dier%1.jpg").arg(n));
            QVERIFY2(!animal.isNull(), qPrintable(QString::number(n)));
            QCOMPARE(animal.size(), QSize(513, 401));
        }
    }

    // The information screen and back: the series stands as it was.
    void informationKeepsTheSeries() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmMassa5");
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        answer(s, 0, value(s, "txtA1"));
        // Leaves button 5 chosen but unanswered, so the return must restore a pending choice as
        // well as the answered button 0.
        s->ChooseQuestionButton(5);
        child<ImageControl>(s, QStringLiteral("imgInfo"))->Click();
        AppFixture::settle();
        QVERIFY(s->isHidden());
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal3"});
        Navigation::returnFromInformation(screens().find(QStringLiteral("frmSchaal3")),
                                          QStringLiteral("5"));
        AppFixture::settle();
        // find returns the same object, so the screen was hidden and shown again, not rebuilt.
        QCOMPARE(screens().find(QStringLiteral("frmMassa5")), s);
        QVERIFY(!s->isHidden());
        QCOMPARE(s->buttonState(0), ButtonState::Right);
        QCOMPARE(s->buttonState(5), ButtonState::Chosen);
        QCOMPARE(s->correctAnswers(), 1);
        QVERIFY(shown(s, "cmdControle"));
    }

    void wholeSeriesOverAnAnimal() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmMassa5", 0.5, 0.99);
        QVERIFY(s);
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        // Before Starten every button is disabled and blank, Juist is hidden and no animal is
        // drawn.
        for (int k = 0; k < 20; ++k)
            QVERIFY(!knop(s, k)->isEnabled() && knop(s, k)->text().isEmpty());
        QVERIFY(child<ImageControl>(s, QStringLiteral("img1"))->picture().isNull());

        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QCOMPARE(s->currentLine(), 2);
        QVERIFY(!shown(s, "cmdStarten") && !shown(s, "cmdControle")); // nothing chosen yet
        QCOMPARE(knop(s, 7)->text(), QStringLiteral("Vraag 2.7"));
        QVERIFY(knop(s, 7)->isEnabled());
        QVERIFY(!child<ImageControl>(s, QStringLiteral("img1"))->picture().isNull()); // dier12

        // Choosing 3 and then 7: 3 is blue again, 7 grey, each choice with its whoosh.
        s->ChooseQuestionButton(3);
        s->ChooseQuestionButton(7);
        QCOMPARE(s->buttonState(3), ButtonState::Open);
        QCOMPARE(s->buttonState(7), ButtonState::Chosen);
        QCOMPARE(value(s, "txtAntwoord2"), QStringLiteral("2,7"));
        QCOMPARE(app.fakes.sound.synced.size(), 2);
        QVERIFY(shown(s, "cmdControle"));

        // An empty box is not judged.
        child<QPushButton>(s, QStringLiteral("cmdControle"))->click();
        // Juist on an empty box counts no question and stays shown.
        QCOMPARE(s->questionsAsked(), 0);
        QVERIFY(shown(s, "cmdControle"));

        // The screen must be shown for key clicks to reach the box. "2.7" typed arrives as "2,7",
        // and Return judges it as Juist would.
        s->show();
        QTest::keyClicks(s->answerBox(), QStringLiteral("2.7"));
        QCOMPARE(s->answerBox()->text(), QStringLiteral("2,7"));
        QTest::keyClick(s->answerBox(), Qt::Key_Return);
        QCOMPARE(s->correctAnswers(), 1);
        // A right answer hides its button to uncover part of the animal. The second Return finds
        // no open choice, so questionsAsked stays 1.
        QVERIFY(knop(s, 7)->isHidden());
        QVERIFY(shown(s, "lblAntwoord") && !shown(s, "cmdControle"));
        QTest::keyClick(s->answerBox(), Qt::Key_Return); // judged once only
        QCOMPARE(s->questionsAsked(), 1);

        // "2,30" against "2,3" is judged wrong. The button stays visible but disabled, lblAntwoord
        // shows the right answer, and choosing it again opens nothing.
        answer(s, 3, QStringLiteral("2,30"));
        QCOMPARE(s->buttonState(3), ButtonState::Wrong);
        QVERIFY(!knop(s, 3)->isEnabled() && !knop(s, 3)->isHidden());
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2,3"));
        s->ChooseQuestionButton(3); // a red button takes no choice
        QVERIFY(!shown(s, "cmdControle"));
        // Saves a picture of the mid-series screen into the screens folder; nothing is compared
        // against it.
        s->grab().save(TestHelpers::screensFolder() + QStringLiteral("/frmMassa5_reeks.png"));

        // Odd k get their right answer, even k get "0". Of the remaining eighteen, the odd ones 1,
        // 5, 9, 11, 13, 15, 17 and 19 are right, so with button 7 right = 9.
        int right = 1;
        for (int k = 0; k < 20; ++k)
            if (k != 3 && k != 7) {
                answer(s, k, k % 2 ? QStringLiteral("2,%1").arg(k) : QStringLiteral("0"));
                right += k % 2;
            }
        // Judging the last open button ends the series with this box. After it every button is
        // shown, disabled and blank, while the animal stays.
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle") && !shown(s, "lblAntwoord"));
        for (int k = 0; k < 20; ++k)
            QVERIFY(!knop(s, k)->isHidden() && !knop(s, k)->isEnabled() &&
                    knop(s, k)->text().isEmpty());
        QCOMPARE(text(s, "lblScore"), QString::number(right));
        QVERIFY(!child<ImageControl>(s, QStringLiteral("img1"))->picture().isNull());

        // Leaving at level 2 doubles the finished score; the warning comes before the next screen.
        s->imgInstellen_Click();
        child<QRadioButton>(s, QStringLiteral("opt2"))->click();
        child<ImageControl>(s, QStringLiteral("imgVerder"))->Click();
        AppFixture::settle();
        // With right = 9, txt8b on the score screen must read 18.
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt8b")),
            QString::number(2 * right));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMassa6"});
    }

    // With no button chosen, Return on typed digits judges nothing and raises no box.
    void aTypedAnswerBeforeAnyChoiceIsNeverJudged() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmLengte4");
        s->show();
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QTest::keyClicks(s->answerBox(), QStringLiteral("12"));
        QTest::keyClick(s->answerBox(), Qt::Key_Return);
        QCOMPARE(s->questionsAsked(), 0);
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // While the settings are open the grid can be chosen from, but nothing is judged.
    void settingsStopJudgingAndSluitenDropsTheSeries() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmMassa5");
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        answer(s, 0, value(s, "txtA1"));
        QCOMPARE(s->correctAnswers(), 1);
        QVERIFY(knop(s, 0)->isHidden()); // answered right, it uncovers its piece
        // With settings open a button can still be chosen, but Juist stays hidden. Even a direct
        // cmdControle_Click with the right answer leaves questionsAsked at 1.
        s->imgInstellen_Click();
        s->ChooseQuestionButton(1);
        QCOMPARE(s->buttonState(1), ButtonState::Chosen);
        QVERIFY(!shown(s, "cmdControle"));
        s->answerBox()->setText(value(s, "txtA2"));
        s->cmdControle_Click();
        QCOMPARE(s->questionsAsked(), 1);

        // Closing the settings drops the series: both scores read 0, every button is Empty, and
        // the score screen gets "-" instead of a number.
        child<QPushButton>(s, QStringLiteral("cmdInstellen"))->click();
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("0"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("0"));
        for (int k = 0; k < 20; ++k)
            QCOMPARE(s->buttonState(k), ButtonState::Empty);
        QVERIFY(!knop(s, 0)->isHidden()); // empty again, it covers its piece
        child<ImageControl>(s, QStringLiteral("imgVerder"))->Click();
        AppFixture::settle();
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt8b")),
            QStringLiteral("-"));
    }

    void aShortLineShowsOneMessageAndLeavesTheScreenReady() {
        AppFixture app;
        GridBanks banks;
        // Overwrites lengte4a.txt with one line of only two question-answer pairs, drawn by 0.0.
        // Starten raises exactly one box naming the bank and leaves the screen ready, with buttons
        // refusing a choice.
        banks.write(QStringLiteral("lengte4a.txt"), QByteArray("1 m = … cm|100|2 m = … cm|200\n"));
        ConversionGridExercise* s = open(app, "frmLengte4", 0.0);
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QVERIFY(app.fakes.boxes.shown.first().text.contains(QStringLiteral("lengte4a.txt")));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        s->ChooseQuestionButton(0);
        QCOMPARE(s->buttonState(0), ButtonState::Empty);
    }

    // A series is one line: a drawn line that no child can answer whole is named at "Starten",
    // and the next good line is the series, played to its end; the next series says nothing more.
    void aBrokenLineIsNamedAtStartenAndTheNextLineIsTheSeries() {
        AppFixture app;
        GridBanks banks;
        QByteArray bank;
        for (int n = 1; n <= 3; ++n) {
            QStringList fields;
            for (int k = 0; k < 20; ++k)
                fields << QStringLiteral("Vraag %1.%2").arg(n).arg(k)
                       << (n == 2 && k == 5 ? QStringLiteral("2 m") : QStringLiteral("%1").arg(k));
            bank += fields.join(QLatin1Char('|')).toUtf8() + '\n';
        }
        banks.write(QStringLiteral("lengte4a.txt"), bank);
        ConversionGridExercise* s = open(app, "frmLengte4", 0.5); // line 2
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\u2022 regel 2: het antwoord (gegeven 12) kan een kind niet intypen"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(s->currentLine(), 3);
        QCOMPARE(knop(s, 5)->text(), QStringLiteral("Vraag 3.5"));
        for (int k = 0; k < 20; ++k)
            answer(s, k, QString::number(k));
        QCOMPARE(text(s, "lblScore"), QStringLiteral("20"));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        const qsizetype boxes = app.fakes.boxes.shown.size();
        app.fakes.random.values = {0.5, 0.0};
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        QCOMPARE(app.fakes.boxes.shown.size(), boxes);
        QCOMPARE(s->currentLine(), 3);
    }

    // Whatever "Juist ?" did, the digits typed next go into the answer box.
    void theFocusComesBackToTheAnswerBox() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmMassa5");
        s->show();
        // The window must be active before QApplication::focusWidget can report the answer box.
        QApplication::setActiveWindow(s);
        QVERIFY(QTest::qWaitForWindowActive(s));
        auto* juist = child<QPushButton>(s, QStringLiteral("cmdControle"));
        // Fails unless focus sits on the answer box, then types there. It runs after each kind of
        // Juist: empty, wrong, after choosing 1, and right.
        auto typeNext = [s](const QString& digits) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == s->answerBox(), focus ? qPrintable(focus->objectName()) : "none");
            QTest::keyClicks(focus, digits);
        };
        QTest::mouseClick(child<QPushButton>(s, QStringLiteral("cmdStarten")), Qt::LeftButton);
        QTest::mouseClick(knop(s, 0), Qt::LeftButton);
        QTest::mouseClick(juist, Qt::LeftButton); // an empty box: nothing judged
        QCOMPARE(s->questionsAsked(), 0);
        typeNext(QStringLiteral("2"));
        QTest::mouseClick(juist, Qt::LeftButton); // wrong: the button turns red
        QCOMPARE(s->buttonState(0), ButtonState::Wrong);
        typeNext(QStringLiteral("3"));
        QTest::mouseClick(knop(s, 1), Qt::LeftButton);
        typeNext(value(s, "txtA2"));
        QTest::mouseClick(juist, Qt::LeftButton); // right: the button goes
        QCOMPARE(s->buttonState(1), ButtonState::Right);
        typeNext(QStringLiteral("4"));
    }

    // The help stands beside the grid and the answer box, within the screen.
    void helpOpensBesideTheGrid() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmLengte4");
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        s->ChooseQuestionButton(3);
        s->imgHelp_Click();
        // The fake help records each place it opened at. The last one must lie within the
        // rectangle of the fake cursor's size and overlap none of the answer box, Juist, help,
        // Verder or the twenty buttons.
        const QRect place = app.fakes.help.places.last();
        QVERIFY(QRect(QPoint(0, 0), app.fakes.cursor.size).contains(place));
        QStringList work{"txtAntwoord", "cmdControle", "imgHelp", "imgVerder"};
        for (int k = 0; k < 20; ++k)
            work << QStringLiteral("cmdKnop_%1").arg(k);
        for (const QString& name : work)
            QVERIFY2(!place.intersects(TestHelpers::onScreen(s, name)), qPrintable(name));
    }

    // cmdPauze appears only when help opens during a series, and clicking it hides it again.
    void helpOffersVerderOnlyDuringASeries() {
        AppFixture app;
        GridBanks banks;
        ConversionGridExercise* s = open(app, "frmMassa5");
        s->imgHelp_Click();
        QVERIFY(!shown(s, "cmdPauze"));
        child<QPushButton>(s, QStringLiteral("cmdStarten"))->click();
        s->imgHelp_Click();
        QVERIFY(shown(s, "cmdPauze"));
        child<QPushButton>(s, QStringLiteral("cmdPauze"))->click();
        QVERIFY(!shown(s, "cmdPauze"));
    }
};

// Builds the application and runs the slots; the moc include supplies the Q_OBJECT code for this
// class defined in a .cpp file.
QTEST_MAIN(TestGrid)
#include "test_grid.moc"
