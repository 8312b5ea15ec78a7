/*
 * Drives the typed-answer exercise screens under AppFixture's fakes and checks a whole series:
 * which bank lines are asked after a random draw, how typed answers are judged, the countdown, the
 * help pause, the settings, a missing bank and the score written to frmScore. BankFolder writes
 * banks of five pipe-separated fields into a DataFolder. Each test builds its AppFixture and,
 * where it needs them, its banks before opening a screen. open seeds the fake random draw and
 * shows a screen by name, and answer replaces the box's text and clicks cmdControle. Controls are
 * found by object name through child, which stops the run when one is missing.
 */
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "platform/HelpViewer.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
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

namespace {

// A current directory with small banks: line n asks "Vraag n" and takes "n" or "n,0".
class BankFolder : public DataFolder {
  public:
    // Gives the four default banks 26 lines each, with the line number as the first form and that
    // number followed by ",0" as the second form.
    BankFolder() {
        for (const char* name : {"massa2a.txt", "massa2b.txt", "inhoudK2a.txt", "procent2.txt"})
            write(QString::fromLatin1(name), 26);
    }
    using DataFolder::write;
    // Builds one line per number: question "Vraag n uit <name>", explanation "Uitleg n", two
    // accepted forms and the unit "kg". For write("x.txt", 2) the lines are "Vraag 1 uit
    // x.txt|Uitleg 1|1|1,0|kg" and the same with 2. The first arg replaces both %1 markers with n,
    // and the second fills %2 to %4.
    void write(const QString& name, int lines, const QString& answer = QString(),
               const QString& second = QString()) {
        QByteArray bank;
        for (int n = 1; n <= lines; ++n) {
            // An empty answer means the line number, and an empty second form means the first form
            // with ",0" added, so this overload can never write an empty second form.
            const QString a = answer.isEmpty() ? QString::number(n) : answer;
            const QString b = second.isEmpty() ? a + QStringLiteral(",0") : second;
            bank += QStringLiteral("Vraag %1 uit %2|Uitleg %1|%3|%4|kg\n")
                        .arg(n)
                        .arg(name, a, b)
                        .toUtf8();
        }
        // This is DataFolder's own write of raw bytes, reachable only through the
        // using-declaration above; without it this three-argument write would hide it.
        write(name, bank);
    }
};

// qFatal ends the process, so a renamed or missing control stops the whole run with its name
// instead of failing later on a null pointer.
template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// isHidden reads only the control's own hidden flag, so the answer is the same whether or not the
// screen itself is on display, which most tests never arrange.
bool shown(QWidget* w, const char* name) {
    return !child<QWidget>(w, name)->isHidden();
}

} // namespace

class TestTyped : public QObject {
    Q_OBJECT

    TypedAnswerExercise* open(AppFixture& app, const char* name, double draw = 0.0) {
        app.fakes.random.values = {draw};
        // qobject_cast yields null when the named screen is not a TypedAnswerExercise, which
        // callers catch with QVERIFY.
        return qobject_cast<TypedAnswerExercise*>(screens().show(QString::fromLatin1(name)));
    }
    void answer(TypedAnswerExercise* s, const QString& text) {
        QLineEdit* box = s->answerBox();
        // Clearing first keeps earlier text from being joined to the new answer; insert sends no
        // key events, so a filter that acts on keys only sees what keyClicks or keyClick send.
        box->clear();
        box->insert(text);
        // Clicking cmdControle judges directly, whereas Return on frmInhoudK4 goes to the key
        // filter instead.
        child<QPushButton>(s, "cmdControle")->click();
    }

  private Q_SLOTS:
    void wholeSeriesWalksTheBankAndKeepsTheFinishedScore() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmMassa6", 0.9999);
        QVERIFY(s);
        QVERIFY(!s->answerBox()->isEnabled()); // nothing to type before "Starten"
        child<QPushButton>(s, "cmdStarten")->click();
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            lines << s->currentLine();
            // The question label shows the bank line's first field, which names the line number
            // and the file it came from.
            QCOMPARE(child<QLabel>(s, "lblVraag")->text(),
                     QStringLiteral("Vraag %1 uit massa2a.txt").arg(s->currentLine()));
            QVERIFY(!shown(s, "lblAntwoord"));
            answer(s, q <= 14 ? QString::number(s->currentLine()) : QStringLiteral("?"));
            // After the twentieth answer the series ends at once, so no explanation or cmdVolgende
            // is checked for it.
            if (q < 20) {
                QVERIFY(shown(s, "lblAntwoord"));
                QCOMPARE(child<QLabel>(s, "lblAntwoord")->text(),
                         QStringLiteral("Uitleg %1").arg(s->currentLine()));
                QVERIFY(shown(s, "cmdVolgende"));
                child<QPushButton>(s, "cmdVolgende")->click();
            }
        }
        QCOMPARE(lines.first(), 16);
        QCOMPARE(lines.mid(9, 3), (QList<int>{25, 1, 2}));
        // One sound is synced per verdict, right or wrong, so twenty for twenty questions.
        QCOMPARE(app.fakes.sound.synced.size(), 20);
        const MessageBoxRequest end = app.fakes.boxes.shown.last();
        QCOMPARE(end.title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(end.text, QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                          "Klik op 'Starten' of keer terug naar het Menu."));
        // Ready again, with the finished score on display and nothing of the last question.
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdVolgende") && !shown(s, "cmdControle"));
        // Fourteen right out of the twenty asked.
        QCOMPARE(child<QLabel>(s, "lblScore")->text(), QStringLiteral("14"));
        QCOMPARE(child<QLabel>(s, "lblMaxScore")->text(), QStringLiteral("20"));
        QVERIFY(!shown(s, "lblVraag") && !shown(s, "lblAntwoord"));

        // Leaving now hands over the finished score, doubled for the time limit.
        child<ImageControl>(s, "imgVerder")->Click();
        AppFixture::settle();
        // The hand-over cell holds 28, which is the 14 right answers doubled because the time
        // limit was on.
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt8c")),
            QStringLiteral("28"));
    }

    // Every unit of the shipped banks stands whole beside the answer box ("dagen", "weken").
    void unitsReadWhole() {
        // Each screen listed here reads the shipped banks named in its TypedScreen entry; every
        // unit field is placed on lblVraag3 and must fit without being cut.
        for (const char* name :
             {"frmLengte5", "frmMassa6", "frmInhoudL6", "frmInhoudK4", "frmVlakte4", "frmLand2",
              "frmTijd4", "frmGeld5", "frmTemperatuur3"}) {
            // A fresh fixture for each screen, so nothing from the previous screen stays open.
            AppFixture app;
            TypedAnswerExercise* s = open(app, name);
            const TypedScreen* screen = typedScreen(QString::fromLatin1(name));
            QVERIFY(s && screen);
            auto* unit = child<QLabel>(s, "lblVraag3");
            for (const char* bank : {screen->bank1, screen->bank2}) {
                QStringList lines;
                // A screen with a single bank has an empty second bank name, which is skipped.
                if (*bank == '\0')
                    continue;
                // The helper returns an empty string when it read the file, so any message it
                // returns fails the comparison and is printed.
                QCOMPARE(TestHelpers::readShippedData(QString::fromLatin1(bank), &lines),
                         QString());
                for (const QString& line : lines) {
                    // Field index 4, the fifth field, is the unit.
                    unit->setText(line.section(QLatin1Char('|'), 4, 4));
                    QVERIFY2(showsTextWhole(unit), qPrintable(unit->text()));
                }
            }
        }
    }

    // Each row gives the second accepted form and the typed text against a first form of "6,4".
    // Only exact matches count, so "6,400" and " 6,4" are wrong on this screen, and an empty box
    // is never right, even when the second form is empty.
    void answersMustMatchExactly_data() {
        QTest::addColumn<QString>("second"); // the other accepted form
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("same") << "6,40"
                              << "6,4" << true;
        QTest::newRow("second writing") << "6,40"
                                        << "6,40" << true;
        QTest::newRow("trailing zero more") << "6,40"
                                            << "6,400" << false;
        QTest::newRow("leading blank") << "6,40"
                                       << " 6,4" << false;
        QTest::newRow("empty") << "6,40"
                               << "" << false;
        // An empty form is no form, and one the box cannot take is simply never matched.
        QTest::newRow("no other form, empty box") << ""
                                                  << "" << false;
        QTest::newRow("no other form") << ""
                                       << "6,4" << true;
        QTest::newRow("other form untypable") << "6.4"
                                              << "6,4" << true;
    }
    // massa2a.txt is rewritten with 26 identical lines, so whatever line the draw picks asks the
    // same question. Each row judges one answer with no message box, so even an empty or wrong
    // answer is judged and not refused.
    void answersMustMatchExactly() {
        QFETCH(QString, second);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        AppFixture app;
        BankFolder banks;
        banks.write(
            QStringLiteral("massa2a.txt"),
            QStringLiteral("Hoeveel ?|Uitleg|6,4|%1|kg\n").arg(second).repeated(26).toUtf8());
        TypedAnswerExercise* s = open(app, "frmMassa6");
        child<QPushButton>(s, "cmdStarten")->click();
        QVERIFY(s->questionOpen());
        answer(s, typed);
        QCOMPARE(s->correctAnswers(), right ? 1 : 0);
        QCOMPARE(s->questionsAsked(), 1);
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // A word processor's minus sign and no-break space read as the keyboard's own: the child
    // types what the screen shows.
    void aMinusSignIsTypedWithTheKeyboard_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("first form") << "-3";
        QTest::newRow("other form") << "- 3";
    }
    // Both spellings, typed key by key, must be judged right, and the question and explanation
    // must show a plain "-3" on screen.
    void aMinusSignIsTypedWithTheKeyboard() {
        QFETCH(QString, typed);
        AppFixture app;
        BankFolder banks;
        // The line is written as raw UTF-8 bytes and repeated for all 26 lines, so the draw cannot
        // change which line is asked.
        banks.write(QStringLiteral("temperatuur2.txt"), QByteArray("Het is \xe2\x88\x92"
                                                                   "3 \xc2\xb0"
                                                                   "C.|Het blijft \xe2\x80\x93"
                                                                   "3 \xc2\xb0"
                                                                   "C|\xe2\x88\x92"
                                                                   "3|\xe2\x88\x92\xc2\xa0"
                                                                   "3|\xc2\xb0"
                                                                   "C\n")
                                                            .repeated(26));
        TypedAnswerExercise* s = open(app, "frmTemperatuur3");
        s->showScreen();
        child<QPushButton>(s, "cmdStarten")->click();
        QCOMPARE(child<QLabel>(s, "lblVraag")->text(), QStringLiteral("Het is -3 °C."));
        // keyClicks sends real key events, so the box's handling of keys is part of the test,
        // unlike insert in answer.
        QTest::keyClicks(s->answerBox(), typed);
        child<QPushButton>(s, "cmdControle")->click();
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(child<QLabel>(s, "lblAntwoord")->text(), QStringLiteral("Het blijft -3 °C"));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // The box without a key filter reads the child's point as the forms' point: "2.5" and
    // " 2,5 " are the forms 2.5 and 2,5 alike. A blank between a sign and its digits is no part
    // of the answer, typed or in the forms; whether a sign is right and leading zeros are not
    // loosened: the line's own forms decide them.
    void aPointTypedWithoutAKeyFilterIsTheDecimalComma_data() {
        QTest::addColumn<QString>("forms"); // the two accepted forms as the line writes them
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        const struct {
            const char* forms;
            const char* typed;
            bool right;
        } cases[] = {
            {"2.5|", "2.5", true},    {"2,5|", "2.5", true},     {"2.5|2,5", "2.5", true},
            {"2.5|", " 2,5 ", true},  {"2,5|", " 2,5 ", true},   {"2.5|2,5", " 2,5 ", true},
            {"-2.5|", "-2.5", true},  {"- 2,5|", "- 2.5", true}, {"-2,5|", "- 2.5", true},
            {"- 2,5|", "-2.5", true}, {"+ 9|", "+9", true},      {"+9|", " + 9 ", true},
            {"9|", "+9", false},      {"9|", "+ 9", false},      {"-9|", "9", false},
            {"2,5|", "02.5", false},  {"2,50|", "2.5", false},   {"12|", "12.", false},
        };
        // Row names join the typed text and the forms, for example "'2.5' against 2,5|".
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("'%1' against %2").arg(c.typed, c.forms)))
                << QString::fromLatin1(c.forms) << QString::fromLatin1(c.typed) << c.right;
    }
    // The box on frmTemperatuur3 has no key filter: what is typed stays exactly as typed, and the
    // judging alone decides.
    void aPointTypedWithoutAKeyFilterIsTheDecimalComma() {
        QFETCH(QString, forms);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        AppFixture app;
        BankFolder banks;
        // forms carries its own "|", so "2.5|" yields "Het is 1 °C en het wordt
        // warmer.|Uitleg|2.5||°C": first form 2.5, an empty second form and the unit °C.
        banks.write(QStringLiteral("temperatuur2.txt"),
                    QStringLiteral("Het is 1 °C en het wordt warmer.|Uitleg|%1|°C\n")
                        .arg(forms)
                        .repeated(26)
                        .toUtf8());
        TypedAnswerExercise* s = open(app, "frmTemperatuur3");
        s->showScreen();
        child<QPushButton>(s, "cmdStarten")->click();
        QVERIFY(s->questionOpen());
        QTest::keyClicks(s->answerBox(), typed);
        QCOMPARE(s->answerBox()->text(), typed); // no key filter changes what is typed
        child<QPushButton>(s, "cmdControle")->click();
        QCOMPARE(s->correctAnswers(), right ? 1 : 0);
        QCOMPARE(s->questionsAsked(), 1);
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // On frmMassa6 the box's key filter turns a typed point into a comma, and Return judges just
    // as cmdControle does.
    void aPointIsTypedAsACommaAndEnterJudges() {
        AppFixture app;
        BankFolder banks;
        // All 26 lines accept "6,4", whichever line the default draw picks.
        banks.write(QStringLiteral("massa2a.txt"), 26, QStringLiteral("6,4"));
        TypedAnswerExercise* s = open(app, "frmMassa6");
        s->showScreen();
        child<QPushButton>(s, "cmdStarten")->click();
        QTest::keyClicks(s->answerBox(), QStringLiteral("6.4"));
        QCOMPARE(s->answerBox()->text(), QStringLiteral("6,4"));
        QTest::keyClick(s->answerBox(), Qt::Key_Return);
        QCOMPARE(s->correctAnswers(), 1);
        QTest::keyClick(s->answerBox(), Qt::Key_Return); // judged once only
        QCOMPARE(s->questionsAsked(), 1);
    }

    // The inserted text is the line number, which is the first form. The digits-or-comma message
    // together with no question counted shows that on this screen Return went to the key filter
    // instead of judging.
    void enterOnInhoudK4ReachesTheKeyFilter() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmInhoudK4");
        child<QPushButton>(s, "cmdStarten")->click();
        // insert sends no key events, so only the Return below reaches the filter.
        s->answerBox()->insert(QString::number(s->currentLine()));
        QTest::keyClick(s->answerBox(), Qt::Key_Return);
        QCOMPARE(s->questionsAsked(), 0);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(app.fakes.boxes.shown.first().text,
                 QStringLiteral("Je mag enkel cijfers of een komma invullen !"));
    }

    // frmMassa6 counts down from 20: after 19 ticks "1 seconde over" remains, and the twentieth
    // tick judges the open question wrong, even while the screen is hidden behind the information
    // screen.
    void countdownRunsOutAsAWrongAnswer() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmMassa6");
        child<QPushButton>(s, "cmdStarten")->click();
        // Calling the slot directly stands for one second passing, with no real waiting.
        for (int i = 0; i < 19; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(child<QLabel>(s, "lblTijd")->text(), QStringLiteral("1"));
        QCOMPARE(child<QLabel>(s, "lblTijd2")->text(), QStringLiteral("seconde over"));
        // The child peeks at the information screen; the question runs out meanwhile.
        child<ImageControl>(s, "imgInfo")->Click();
        QVERIFY(s->isHidden());
        s->tmrTijd_Timer();
        QCOMPARE(child<QLabel>(s, "lblTijd")->text(), QStringLiteral("0"));
        // Zero takes "seconden", while one took "seconde".
        QCOMPARE(child<QLabel>(s, "lblTijd2")->text(), QStringLiteral("seconden over"));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(app.fakes.sound.synced.size(), 1); // the wrong clip
        // When time runs out, the explanation and cmdVolgende are shown and cmdControle is hidden.
        QVERIFY(shown(s, "lblAntwoord") && shown(s, "cmdVolgende") && !shown(s, "cmdControle"));
        child<QPushButton>(s, "cmdControle")->click(); // too late: nothing more is counted
        QCOMPARE(s->questionsAsked(), 1);
    }

    // frmProcent4 allows 15 seconds a question. After 19 wrong answers the countdown runs out on
    // the twentieth question and ends the series with this screen's message, which points to the
    // next exercise and not to the menu.
    void timeOutOnTheLastQuestionEndsTheSeries() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmProcent4");
        child<QPushButton>(s, "cmdStarten")->click();
        for (int q = 1; q < 20; ++q) {
            answer(s, QStringLiteral("x"));
            child<QPushButton>(s, "cmdVolgende")->click();
        }
        QCOMPARE(child<QLabel>(s, "lblTijd")->text(), QStringLiteral("15"));
        for (int i = 0; i < 15; ++i)
            s->tmrTijd_Timer();
        // Ending the series keeps the count at 20 instead of clearing it.
        QCOMPARE(s->questionsAsked(), 20); // the finished series stays on display
        QCOMPARE(child<QLabel>(s, "lblMaxScore")->text(), QStringLiteral("20"));
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdVolgende"));
    }

    // Help opened before "Starten" shows no pause button. During a question, help stops the
    // countdown and shows cmdPauze, which restarts the countdown and hides itself.
    void helpPausesAndVerderResumes() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmMassa6");
        auto* timer = s->findChild<QTimer*>(QStringLiteral("tmrTijd"));

        s->imgHelp_Click(); // before "Starten": no pause button
        QVERIFY(!shown(s, "cmdPauze"));
        QCOMPARE(app.fakes.help.shown.size(), 1);
        // The help page is Zorvali.html under the Data folder.
        QVERIFY(app.fakes.help.shown.first().endsWith(QStringLiteral("/Data/Zorvali.html")));

        child<QPushButton>(s, "cmdStarten")->click();
        for (int i = 0; i < 8; ++i)
            s->tmrTijd_Timer();
        s->imgHelp_Click();
        // A second help click while paused keeps the pause and does not undo it.
        s->imgHelp_Click();
        QVERIFY(!timer->isActive() && shown(s, "cmdPauze"));
        child<QPushButton>(s, "cmdPauze")->click();
        QVERIFY(timer->isActive() && !shown(s, "cmdPauze"));
        // Eight ticks taken from 20 leave 12.
        QCOMPARE(s->secondsLeft(), 12);

        // After the verdict "Verder" only hides itself.
        s->imgHelp_Click();
        answer(s, QStringLiteral("1"));
        child<QPushButton>(s, "cmdPauze")->click();
        QVERIFY(!timer->isActive());
    }

    // The help stands beside the question, the answer box, "Juist ?" and the tool bar, within the
    // screen.
    void helpOpensBesideTheWork() {
        AppFixture app;
        BankFolder banks;
        // Adds lengte2a.txt, which the BankFolder constructor does not write.
        banks.write(QStringLiteral("lengte2a.txt"), 26);
        TypedAnswerExercise* s = open(app, "frmLengte5");
        child<QPushButton>(s, "cmdStarten")->click();
        s->imgHelp_Click();
        // The last help place asked for must be at least HelpViewer::kLeast, lie within the fake
        // screen size, and overlap none of the five controls as they are placed on screen.
        const QRect place = app.fakes.help.places.last();
        QVERIFY(place.width() >= HelpViewer::kLeast.width() &&
                place.height() >= HelpViewer::kLeast.height());
        QVERIFY(QRect(QPoint(0, 0), app.fakes.cursor.size).contains(place));
        for (const char* name : {"lblVraag", "txtAntwoord", "cmdControle", "imgHelp", "imgVerder"})
            QVERIFY2(!place.intersects(TestHelpers::onScreen(s, QString::fromLatin1(name))), name);
    }

    // Opening the settings mid-series drops the series: the buttons hide. After confirming level 2
    // without a time limit, the score reads 0 of 0, and the next series reads massa2b.txt with the
    // timer stopped.
    void sluitenDropsTheSeriesAndLevelTwoReadsTheOtherBank() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmMassa6");
        child<QPushButton>(s, "cmdStarten")->click();
        answer(s, QString::number(s->currentLine()));
        s->imgInstellen_Click();
        for (const char* b : {"cmdStarten", "cmdControle", "cmdVolgende", "cmdPauze"})
            QVERIFY(!shown(s, b));
        child<QRadioButton>(s, "opt2")->click();
        // The box starts checked, since the countdown runs by default, so one click turns the time
        // limit off.
        child<QCheckBox>(s, "chkTijd")->click();
        QVERIFY(!shown(s, "lblTijd")); // the line hides at once
        child<QPushButton>(s, "cmdInstellen")->click();
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        QCOMPARE(child<QLabel>(s, "lblScore")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>(s, "lblMaxScore")->text(), QStringLiteral("0"));
        child<QPushButton>(s, "cmdStarten")->click();
        QVERIFY(s->questionBankPath().endsWith(QStringLiteral("/Data/massa2b.txt")));
        QVERIFY(!s->findChild<QTimer*>(QStringLiteral("tmrTijd"))->isActive());
        answer(s, QString::number(s->currentLine()));
        // Level 2 without the time limit: doubled once.
        child<ImageControl>(s, "imgVerder")->Click();
        AppFixture::settle();
        // One right answer is handed over as 2.
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt8c")),
            QStringLiteral("2"));
    }

    // With massa2a.txt removed, "Starten" shows one "Zorvali" message naming the file, and the
    // screen goes back to waiting with the countdown stopped.
    void aMissingBankShowsOneMessageAndLeavesTheScreenReady() {
        AppFixture app;
        BankFolder banks;
        banks.remove(QStringLiteral("massa2a.txt"));
        TypedAnswerExercise* s = open(app, "frmMassa6");
        bool juistBehindTheBox = true;
        // The callback runs while the box is up and records whether cmdControle was shown behind
        // it.
        app.fakes.boxes.whileShown = [&](const MessageBoxRequest&) {
            juistBehindTheBox = shown(s, "cmdControle");
        };
        child<QPushButton>(s, "cmdStarten")->click();
        QVERIFY(!juistBehindTheBox);
        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        QCOMPARE(app.fakes.boxes.shown.first().title, QStringLiteral("Zorvali"));
        QVERIFY(app.fakes.boxes.shown.first().text.contains(QStringLiteral("massa2a.txt")));
        QVERIFY(shown(s, "cmdStarten") && !shown(s, "cmdControle"));
        QVERIFY(!s->findChild<QTimer*>(QStringLiteral("tmrTijd"))->isActive());
    }

    // Leaving frmInhoudK4 right after "Starten" writes "-" in txt16, shows "Even opletten !", and
    // leaves frmInhoudK5 as the only visible screen.
    void leavingBeforeAnyAnswerHandsOverADash() {
        AppFixture app;
        BankFolder banks;
        TypedAnswerExercise* s = open(app, "frmInhoudK4");
        child<QPushButton>(s, "cmdStarten")->click();
        child<ImageControl>(s, "imgVerder")->Click();
        AppFixture::settle();
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt16")),
            QStringLiteral("-"));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmInhoudK5"});
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestTyped)
#include "test_typed.moc"
