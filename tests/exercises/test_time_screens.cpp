// The four time exercise screens driven through their handlers with small banks and fake seams.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/time/ClockPhrase.h"
#include "exercises/time/ClockPhraseExercise.h"
#include "exercises/time/DigitalClockExercise.h"
#include "exercises/time/MonthCalendar.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "exercises/time/WeekdayCalendarExercise.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using TestHelpers::control;

// The hour of line n of the clock bank: n as the number buttons give it ("10" for a 0).
QString hourOf(int n) {
    return QString::number(n).replace(QLatin1Char('0'), QLatin1String("10"));
}

// The weekday of line n of the weekday bank, as its button shows it.
QString weekdayOf(int n) {
    static const char* const kWeekdays[7] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                             "donderdag", "vrijdag", "zaterdag"};
    return QString::fromLatin1(kWeekdays[n % 7]);
}

// Banks whose line n can be told from the others.
class TimeBanks : public DataFolder {
  public:
    // Four banks are written. tijd1 has 26 lines "clock|hour uur" and tijd3 has 21 lines whose
    // hours are the line number and whose minutes are 30. tijd4 has 26 September 2088 dates with
    // the weekday of their line. tijd5 has 288 lines, only the first set to 0000 and every other
    // one to 1405.
    TimeBanks() {
        QByteArray tijd1, tijd3, tijd4, tijd5;
        // The clock the child reads must be there; which one does not matter here.
        const QString clock = Paths::underApp(QStringLiteral("Beeld5/klok_0300.gif"));
        for (int n = 1; n <= 26; ++n)
            tijd1 += QStringLiteral("%1|%2 uur\n").arg(clock).arg(hourOf(n)).toUtf8();
        for (int n = 1; n <= 21; ++n)
            tijd3 += QStringLiteral("p%1.gif|Vraag %1|%1|30\n").arg(n).toUtf8();
        for (int n = 1; n <= 26; ++n)
            tijd4 += QStringLiteral("%1 september 2088|%2\n").arg(n).arg(weekdayOf(n)).toUtf8();
        // The first arg fills both %1 markers with n. The second fills the lowest remaining
        // marker, %2, with the digits, and %3 with the clock path, so each line reads
        // clock|digits|b.gif|tn|deeln.
        for (int n = 1; n <= 288; ++n)
            tijd5 += QStringLiteral("%3|%2|b.gif|t%1|deel%1\n")
                         .arg(n)
                         .arg(n == 1 ? QStringLiteral("0000") : QStringLiteral("1405"), clock)
                         .toUtf8();
        write(QStringLiteral("tijd1.txt"), tijd1);
        write(QStringLiteral("tijd3.txt"), tijd3);
        write(QStringLiteral("tijd4.txt"), tijd4);
        write(QStringLiteral("tijd5.txt"), tijd5);
    }
};

QString text(QWidget* s, const QString& name) {
    return TestHelpers::text(s, name);
}
bool shows(QWidget* s, const QString& name) {
    return TestHelpers::shows(s, name);
}
void press(QWidget* s, const QString& name) {
    control<QPushButton>(s, name)->click();
}
// Reads one named cell of the score screen, where a finished exercise records its result.
QString score(const char* cell) {
    return screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QString::fromLatin1(cell));
}

// Clicks the buttons a child clicks for a phrase: its number button by button ("10" on the
// button 10, every other digit on its own), then its phrase button.
void composeWithButtons(ClockPhraseExercise* s, const QString& phrase) {
    // Phrases 1 to 3 are written before the number and 4 to 6 after it, each with one blank. The
    // first phrase button whose words fit that end is used, the number is what remains, and the
    // phrase button sits at index p - 1.
    for (int p = 1; p <= 6; ++p) {
        const QString words = ClockPhrase::phraseText(p);
        const bool before = p <= 3;
        if (before ? !phrase.startsWith(words + QLatin1Char(' '))
                   : !phrase.endsWith(QLatin1Char(' ') + words))
            continue;
        const QString number =
            before ? phrase.mid(words.size() + 1) : phrase.left(phrase.size() - words.size() - 1);
        for (int i = 0; i < number.size(); ++i) {
            const bool ten = number.mid(i, 2) == QLatin1String("10");
            // Number button N sits at index N - 1, so 10 is index 9. For "110", i = 0 sees "11"
            // and clicks index 0, then i = 1 sees "10", clicks index 9 and skips the 0.
            s->cmdTijd1_Click(ten ? 9 : number.at(i).digitValue() - 1);
            i += ten ? 1 : 0;
        }
        s->cmdTijd2_Click(p - 1);
        return;
    }
    // Reached only when none of the six phrase texts fits the given phrase.
    QFAIL(qPrintable(QStringLiteral("no phrase button fits \"%1\"").arg(phrase)));
}

template <class T> T* open(AppFixture& app, const char* name, double draw = 0.0) {
    app.fakes.random.values = {draw};
    return qobject_cast<T*>(screens().show(QString::fromLatin1(name)));
}

} // namespace

class TimeScreensTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void clockPhraseSeries() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<ClockPhraseExercise>(app, "frmTijd1", 0.9999);
        QVERIFY(s);
        QVERIFY(!control<QPushButton>(s, "cmdTijd1_0")->isEnabled());
        QVERIFY(!shows(s, "cmdWissen"));
        press(s, "cmdStarten");
        // The buttons stay disabled and Wissen hidden until Starten draws the first line.
        QCOMPARE(s->currentLine(), 16);
        QVERIFY(control<QPushButton>(s, "cmdTijd2_3")->isEnabled() && shows(s, "cmdWissen"));
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            lines << s->currentLine();
            // Clicking buttons 1 and 6 at indexes 0 and 5, then phrase index 3, composes "16 uur".
            if (q <= 12) { // "1" "6" then "... uur" for line 16: right only on line 16
                s->cmdTijd1_Click(0);
                s->cmdTijd1_Click(5);
                s->cmdTijd2_Click(3);
            } else {
                s->cmdTijd2_Click(3);
            }
            if (q == 1)
                QCOMPARE(text(s, "lblKeuze"), QStringLiteral("16 uur"));
            press(s, "cmdControle");
            if (q == 20)
                break;
            QVERIFY(shows(s, "lblAntwoord") && shows(s, "lblAntwoord2"));
            // The solution is the bank's phrase for the line just asked, built here with hourOf as
            // the bank was.
            QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("%1 uur").arg(hourOf(lines.last())));
            press(s, "cmdVolgende");
            QCOMPARE(text(s, "lblKeuze"), QString());
        }
        QCOMPARE(lines.mid(9, 3), (QList<int>{25, 1, 2}));
        QCOMPARE(s->correctAnswers(), 0 + 1);
        // One synced sound per button click: 12 questions with three clicks and 8 with one, with
        // no extra sound for a verdict.
        QCOMPARE(app.fakes.sound.synced.size(), 12 * 3 + 8); // blips only, no verdict clips
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        QVERIFY(!control<QPushButton>(s, "cmdTijd1_0")->isEnabled() && !shows(s, "lblAntwoord"));
        // Leaving through the picture records the score in cell txt25 and opens frmTijd2 in place
        // of this screen.
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(score("txt25"), QStringLiteral("2"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmTijd2")});
    }

    // Every phrase of the shipped bank can be composed with the buttons: a whole series answered
    // right scores 20 op 20.
    void shippedClockSeriesCanBeWon() {
        AppFixture app;
        auto* s = open<ClockPhraseExercise>(app, "frmTijd1", 0.5);
        press(s, "cmdStarten");
        QStringList lines;
        QCOMPARE(TestHelpers::readShippedData(QStringLiteral("tijd1.txt"), &lines), QString());
        for (int q = 1; q <= 20; ++q) {
            const QString phrase = lines.at(s->currentLine() - 1).section(QLatin1Char('|'), 1);
            composeWithButtons(s, phrase);
            QCOMPARE(text(s, "lblKeuze"), phrase);
            press(s, "cmdControle");
            QCOMPARE(s->correctAnswers(), q);
            if (q < 20)
                press(s, "cmdVolgende");
        }
        QCOMPARE(text(s, "lblScore"), QStringLiteral("20"));
        QCOMPARE(text(s, "lblMaxScore"), QStringLiteral("20"));
    }

    // Index 9 (button 10) and phrase index 5 give "10 minuten over". A new phrase button replaces
    // the phrase and keeps the number, giving "kwart voor 10".
    void clockButtonsKeepOnlyTheLastGreen() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<ClockPhraseExercise>(app, "frmTijd1");
        press(s, "cmdStarten");
        s->cmdTijd1_Click(9);
        s->cmdTijd2_Click(5);
        QCOMPARE(text(s, "lblKeuze"), QStringLiteral("10 minuten over"));
        s->cmdTijd2_Click(0);
        QCOMPARE(text(s, "lblKeuze"), QStringLiteral("kwart voor 10"));
        // Only the last clicked buttons keep this colour; the phrase button clicked before it
        // takes the other colour checked below.
        const QColor green(0x80, 0xFF, 0x80);
        auto colour = [s](const QString& name) {
            return control<QPushButton>(s, name)->palette().color(QPalette::Button);
        };
        QCOMPARE(colour("cmdTijd2_0"), green);
        QCOMPARE(colour("cmdTijd2_5"), QColor(0, 0xFF, 0xFF));
        QCOMPARE(colour("cmdTijd1_9"), green);
        // Wissen empties the phrase and changes the colour of the number button that was clicked.
        press(s, "cmdWissen");
        QCOMPARE(text(s, "lblKeuze"), QString());
        QCOMPARE(colour("cmdTijd1_9"), QColor(0xFF, 0x80, 0x80));
        // A time-out plays nothing and leaves the countdown at 0.
        const qsizetype clips = app.fakes.sound.synced.size();
        // Seven ticks run the countdown down to 0, which ends the question as asked, without a
        // sound, and shows the solution and Volgende.
        for (int i = 0; i < 7; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(text(s, "lblTijd"), QStringLiteral("0"));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(app.fakes.sound.synced.size(), clips);
        QVERIFY(shows(s, "lblAntwoord") && shows(s, "cmdVolgende"));
    }

    // The solution label takes every phrase of the shipped bank whole, and the phrase box every
    // phrase the buttons compose, a long number in a smaller font.
    void clockPhrasesReadWhole() {
        AppFixture app;
        auto* s = open<ClockPhraseExercise>(app, "frmTijd1");
        QStringList lines;
        QCOMPARE(TestHelpers::readShippedData(QStringLiteral("tijd1.txt"), &lines), QString());
        auto* solution = control<QLabel>(s, "lblAntwoord");
        for (const QString& line : lines) {
            solution->setText(line.section(QLatin1Char('|'), 1, 1));
            QVERIFY2(showsTextWhole(solution), qPrintable(solution->text()));
        }
        auto* phrase = control<QLabel>(s, "lblKeuze");
        // Indexes 0, 1 and 5 are buttons 1, 2 and 6, giving 126. Phrase index 4 is "minuten voor",
        // and the 24-point font still fits.
        for (int digit : {0, 1, 5}) // 126
            s->cmdTijd1_Click(digit);
        s->cmdTijd2_Click(4);
        QCOMPARE(phrase->text(), QStringLiteral("126 minuten voor"));
        QVERIFY(showsTextWhole(phrase));
        QCOMPARE(phrase->font().pointSizeF(), 24.0);
        // Eight clicks on button 12 add sixteen digits. The text must still show whole, and it
        // does so only with a smaller font.
        for (int i = 0; i < 8; ++i)
            s->cmdTijd1_Click(11);
        QVERIFY(showsTextWhole(phrase));
        QVERIFY(phrase->font().pointSizeF() < 24.0);
        // After Wissen a new phrase is back at 24 points.
        s->cmdWissen_Click();
        s->cmdTijd2_Click(0);
        QCOMPARE(phrase->font().pointSizeF(), 24.0);
    }

    void informationIconBlinksAndExplains() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<ClockPhraseExercise>(app, "frmTijd1");
        QVERIFY(shows(s, "imgInfo1") && shows(s, "imgInfo2"));
        // Each tick of the information timer alternates which of the two icons is visible.
        s->tmrInfo_Timer();
        QVERIFY(!shows(s, "imgInfo1") && shows(s, "imgInfo2"));
        s->tmrInfo_Timer();
        QVERIFY(shows(s, "imgInfo1") && !shows(s, "imgInfo2"));
        // Clicking an icon shows a message box whose text has eight lines separated by CRLF.
        control<ImageControl>(s, "imgInfo1")->Click();
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("BELANGRIJKE INFORMATIE"));
        QCOMPARE(app.fakes.boxes.shown.last().text.split(QStringLiteral("\r\n")).size(), 8);
    }

    // The hours and minutes are whole numbers: a leading zero or blanks in the bank and a leading
    // zero typed are no fault, and the solution shows them plainly.
    void wordProblemComparison_data() {
        // The bank's hours and minutes are compared as numbers, so blanks and leading zeros do not
        // count, but an empty box is not a 0.
        QTest::addColumn<QString>("bank"); // the hours and minutes of every line
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("solution");
        const struct {
            const char* name;
            const char* bank;
            const char* hours;
            const char* minutes;
            bool right;
            const char* solution;
        } cases[] = {
            {"same", "7|30", "7", "30", true, "7 uren 30 minuten"},
            {"minutes missing", "7|30", "7", "", false, "7 uren 30 minuten"},
            {"other minutes", "7|30", "7", "3", false, "7 uren 30 minuten"},
            {"leading zeros in the bank", "07|05", "7", "5", true, "7 uren 5 minuten"},
            {"leading zeros typed", "7|5", "07", "05", true, "7 uren 5 minuten"},
            {"blanks in the bank", " 7 |05 ", "7", "5", true, "7 uren 5 minuten"},
            {"empty box against 0", "0|30", "", "30", false, "0 uren 30 minuten"},
            {"typed 00 against 0", "0|30", "00", "30", true, "0 uren 30 minuten"},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << QString::fromLatin1(c.bank) << QString::fromLatin1(c.hours)
                                  << QString::fromLatin1(c.minutes) << c.right
                                  << QString::fromLatin1(c.solution);
    }
    void wordProblemComparison() {
        QFETCH(QString, bank);
        QFETCH(QString, hours);
        QFETCH(QString, minutes);
        QFETCH(bool, right);
        QFETCH(QString, solution);
        AppFixture app;
        TimeBanks banks;
        QByteArray lines;
        // Every line carries the same hours and minutes, so whichever line the draw picks, the
        // row's bank is the one compared. The default tijd3 from TimeBanks is overwritten.
        for (int n = 1; n <= 20; ++n)
            lines += QStringLiteral("p%1.gif|Vraag %1|%2\n").arg(n).arg(bank).toUtf8();
        banks.write(QStringLiteral("tijd3.txt"), lines);
        auto* s = open<TimeWordProblemExercise>(app, "frmTijd2", 0.5);
        // The answer boxes stay hidden until showScreen runs.
        QVERIFY(s->hoursBox()->isHidden());
        s->showScreen();
        press(s, "cmdStarten");
        QCOMPARE(text(s, "lblVraag"), QStringLiteral("Vraag 7"));
        QTest::keyClicks(s->hoursBox(), hours);
        QTest::keyClicks(s->minutesBox(), minutes);
        press(s, "cmdControle");
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // no line named, no key refused
        QCOMPARE(s->correctAnswers(), right ? 1 : 0);
        QCOMPARE(text(s, "lblAntwoord"), solution);
        QVERIFY(!s->hoursBox()->isEnabled() && !s->minutesBox()->isEnabled());
        // Exactly one sound per checked answer.
        QCOMPARE(app.fakes.sound.synced.size(), 1);
    }

    void wordProblemBoxesTakeTwoDigits() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<TimeWordProblemExercise>(app, "frmTijd2");
        s->showScreen();
        press(s, "cmdStarten");
        // The hours box keeps two digits and drops the third without a message.
        QTest::keyClicks(s->hoursBox(), QStringLiteral("123"));
        QCOMPARE(s->hoursBox()->text(), QStringLiteral("12"));
        QVERIFY(app.fakes.boxes.shown.isEmpty()); // the third digit goes without a message
        // Each of the four non-digit keys (comma, dot, blank, a) is refused with its own message;
        // only the 4 stays.
        QTest::keyClicks(s->minutesBox(), QStringLiteral("4,. a"));
        QCOMPARE(s->minutesBox()->text(), QStringLiteral("4"));
        QCOMPARE(app.fakes.boxes.shown.size(), 4);
        QCOMPARE(app.fakes.boxes.shown.first().text,
                 QStringLiteral("Je mag enkel cijfers invullen !"));
        QCOMPARE(app.fakes.boxes.shown.first().title, QStringLiteral("Fout - berichtje."));
        QTest::keyClick(s->minutesBox(), Qt::Key_Backspace);
        QCOMPARE(s->minutesBox()->text(), QString());
    }

    void wordProblemTimeOutAndLeaving() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<TimeWordProblemExercise>(app, "frmTijd2");
        press(s, "cmdStarten");
        QVERIFY(shows(s, "imgTijd") && !shows(s, "img2"));
        // Ten ticks time the question out. The solution shows the line's hours and minutes, and
        // the boxes lock until Volgende.
        for (int i = 0; i < 10; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(app.fakes.sound.synced.size(), 1);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("2 uren 30 minuten"));
        QVERIFY(!s->hoursBox()->isEnabled());
        press(s, "cmdVolgende");
        QVERIFY(s->hoursBox()->isEnabled() && s->hoursBox()->text().isEmpty());
        QVERIFY(!shows(s, "lblAntwoord"));
        s->hoursBox()->setText(QStringLiteral("3"));
        s->minutesBox()->setText(QStringLiteral("30"));
        press(s, "cmdControle");
        // Leaving records cell txt26 and opens frmTijd3.
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(score("txt26"), QStringLiteral("2"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmTijd3")});
    }

    void weekdayButtonsAndVerdict() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<WeekdayCalendarExercise>(app, "frmTijd3", 0.9999);
        // The weekday labels are disabled before Starten, so a click before it leaves the answer
        // box empty.
        QVERIFY(!control<QLabel>(s, "lblWeekdag_2")->isEnabled());
        s->lblWeekdag_Click(2);
        QCOMPARE(TestHelpers::control<QLineEdit>(s, "txtAntwoord")->text(), QString());
        press(s, "cmdStarten");
        QCOMPARE(text(s, "lblVraag"), QStringLiteral("16 september 2088"));
        const int dateEnd = control<QLabel>(s, "lblVraag")->geometry().right();
        QVERIFY(control<QLabel>(s, "lblVraag4")->x() - dateEnd >= 4);
        QVERIFY(control<QLabel>(s, "lblVraag4")->x() - dateEnd <= 7);
        // Only the last chosen weekday keeps the colour of a choice; the one clicked before goes
        // back to the plain colour.
        s->lblWeekdag_Click(2);
        s->lblWeekdag_Click(5);
        QCOMPARE(control<QLabel>(s, "lblWeekdag_2")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 0x80));
        QCOMPARE(control<QLabel>(s, "lblWeekdag_5")->palette().color(QPalette::WindowText),
                 QColor(0x80, 0, 0));
        press(s, "cmdControle"); // "vrijdag" is not "dinsdag"
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblAntwoord3"), QStringLiteral("16 september 2088"));
        QCOMPARE(text(s, "lblAntwoord"), weekdayOf(16));
        QVERIFY(shows(s, "lblAntwoord4") && shows(s, "lblAntwoord2"));
        press(s, "cmdVolgende");
        QCOMPARE(s->currentLine(), 17);
        QVERIFY(!shows(s, "lblAntwoord"));
        // A check with no weekday chosen counts as a wrong answer and still plays its sound.
        press(s, "cmdControle"); // nothing chosen: wrong
        QCOMPARE(s->questionsAsked(), 2);
        QCOMPARE(app.fakes.sound.synced.size(), 2);
        // Leaving records cell txt27 and shows a message box before frmTijd4 opens.
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(score("txt27"), QStringLiteral("0"));
        QCOMPARE(app.fakes.boxes.shown.last().title, QStringLiteral("Even opletten !"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmTijd4")});
    }

    void calendarPagesAndResets() {
        AppFixture app;
        TimeBanks banks;
        // The fake clock's date is the date the calendar opens on and the date the reset button
        // returns to.
        app.fakes.clock.date = QDate(2088, 1, 31);
        auto* s = open<WeekdayCalendarExercise>(app, "frmTijd3");
        MonthCalendar* calendar = s->calendar();
        // The caption is read only after the page has painted.
        auto caption = [s, calendar] {
            calendar->page()->grab(); // a repaint, as the window system asks for one
            return text(s, "lblMaand");
        };
        QCOMPARE(caption(), QStringLiteral("januari 2088"));
        // The settings open beside the calendar, never over its page.
        QCOMPARE(control<QWidget>(s, "fraInstellen")->pos(), Twips::point(3840, 7320));
        QVERIFY(!control<QWidget>(s, "fraInstellen")
                     ->geometry()
                     .intersects(calendar->page()->geometry()));
        control<ImageControl>(s, "imgVolgendM")->Click();
        QCOMPARE(calendar->calendarDate(), QDate(2088, 2, 29));
        QCOMPARE(caption(), QStringLiteral("februari 2088"));
        control<ImageControl>(s, "imgVolgendM")->Click();
        QCOMPARE(calendar->calendarDate(), QDate(2088, 3, 29));
        // A click and a double click on next-year each page one year, from 2088 to 2090. A right
        // click on previous-year leaves the date as it was.
        control<ImageControl>(s, "imgVolgendJ")->Click();
        control<ImageControl>(s, "imgVolgendJ")->DblClick();
        QCOMPARE(caption(), QStringLiteral("maart 2090"));
        QTest::mouseClick(control<ImageControl>(s, "imgVorigJ"), Qt::RightButton);
        QCOMPARE(calendar->calendarDate(), QDate(2090, 3, 29));
        // Reset goes back to the fake clock's date; paging back one month from there gives
        // December 2087.
        press(s, "cmdInitialiserenDatum");
        QCOMPARE(calendar->calendarDate(), QDate(2088, 1, 31));
        control<ImageControl>(s, "imgVorigM")->Click();
        QCOMPARE(caption(), QStringLiteral("december 2087"));
    }

    // A repaint asked for a part of the page draws the whole month when the month has changed.
    void aPartlyUncoveredPageShowsOneMonth() {
        AppFixture app;
        TimeBanks banks;
        app.fakes.clock.date = QDate(2088, 1, 31);
        auto* s = open<QWidget>(app, "frmTijd3");
        // Real screen pixels are compared, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(s));
        MonthCalendar* calendar = s->findChild<MonthCalendar*>();
        MonthPage* page = calendar->page();
        auto onScreen = [s, page] {
            // Two rounds of events let the posted repaints run before the grab.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QPoint at = page->mapTo(s, QPoint(0, 0));
            return s->screen()
                ->grabWindow(s->winId(), at.x(), at.y(), page->width(), page->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage january = onScreen();
        // Selecting a date does not repaint on its own, so only the small corner update triggers a
        // paint. That paint must draw May over the whole page, matching a full update.
        calendar->SelectCalendarDate(QDate(2088, 5, 1));     // no repaint of its own
        page->update(QRect(0, page->height() - 20, 20, 20)); // uncovered in a corner
        const QImage shown = onScreen();
        QVERIFY(shown != january);
        page->update(); // the whole page, as after the month was paged
        QCOMPARE(shown, onScreen());
    }

    void digitalClockDrawsEveryQuestion() {
        AppFixture app;
        TimeBanks banks;
        auto* s = open<DigitalClockExercise>(app, "frmTijd5");
        QVERIFY(!shows(s, "lblTijdstip"));
        QCOMPARE(text(s, "lblUur") + text(s, "lblMinuten"), QStringLiteral("0000"));
        app.fakes.random.values = {0.0, 0.5, 0.0};
        press(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 1);
        QVERIFY(shows(s, "lblTijdstip"));
        QCOMPARE(text(s, "lblTijdstip"), QStringLiteral("deel1"));
        press(s, "cmdControle"); // 0000 before any arrow
        QCOMPARE(s->correctAnswers(), 1);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("t1"));
        const int seeds = app.fakes.random.seeds;
        press(s, "cmdVolgende");
        QCOMPARE(s->currentLine(), 145);
        // Each new question takes one more seed from the fake random source.
        QCOMPARE(app.fakes.random.seeds, seeds + 1);
        QVERIFY(!shows(s, "lblAntwoord"));
        for (int i = 0; i < 14; ++i)
            s->imgU1_Click();
        s->imgM1_Click();
        QCOMPARE(text(s, "lblUur") + QLatin1Char(':') + text(s, "lblMinuten"),
                 QStringLiteral("14:05"));
        press(s, "cmdControle");
        QCOMPARE(s->correctAnswers(), 2);
        press(s, "cmdVolgende");
        QCOMPARE(s->currentLine(), 1); // the same line may come again
        // Thirty ticks time out the third question; it counts as asked and shows its solution.
        for (int i = 0; i < 30; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 3);
        QVERIFY(shows(s, "lblAntwoord"));
        // Leaving records cell txt28b and returns to frmMenu.
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(score("txt28b"), QStringLiteral("4"));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmMenu")});
    }
};

QTEST_MAIN(TimeScreensTest)
#include "test_time_screens.moc"
