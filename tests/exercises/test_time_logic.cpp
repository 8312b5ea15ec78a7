// The pure logic of the time exercises: composing clock phrases, the phrase of a time, the
// digital clock's arrows and the month calendar's page.
#include "exercises/time/CalendarMonth.h"
#include "exercises/time/ClockPhrase.h"
#include "exercises/time/DigitalClock.h"

#include <QtTest>

// Every slot here calls only static helpers or a DigitalClock built on the stack, so no screen,
// fixture or window is involved and the tests run without a GUI.
class TimeLogicTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Clicks as (number value or 0, phrase number or 0) pairs, applied in order.
    void composedPhrases_data() {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("phrase");
        QTest::addColumn<QString>("shown");
        // Phrase 0 means no phrase button was clicked, and the expected text still keeps a blank
        // before the number; the rows below show phrases 1 to 3 written before the number and 4 to
        // 6 after it.
        QTest::newRow("number alone") << QList<int>{7} << 0 << " 7";
        // With no number clicks the number stays at its starting "0", so the phrase wraps that 0.
        QTest::newRow("phrase before number alone") << QList<int>{} << 1 << "kwart voor 0";
        QTest::newRow("phrase after number alone") << QList<int>{} << 4 << "0 uur";
        // Clicks append digits rather than replace them: 1 then 2 gives 12, and the next row's 12
        // then 5 gives 125.
        QTest::newRow("digits append") << QList<int>{1, 2} << 0 << " 12";
        QTest::newRow("twelve then five") << QList<int>{12, 5} << 0 << " 125";
        QTest::newRow("uur") << QList<int>{3} << 4 << "3 uur";
        QTest::newRow("half") << QList<int>{4} << 3 << "half 4";
        QTest::newRow("kwart over") << QList<int>{3} << 2 << "kwart over 3";
        QTest::newRow("minuten over") << QList<int>{10} << 6 << "10 minuten over";
        QTest::newRow("minuten voor") << QList<int>{10} << 5 << "10 minuten voor";
    }
    void composedPhrases() {
        QFETCH(QList<int>, numbers);
        QFETCH(int, phrase);
        QFETCH(QString, shown);
        // The number starts as "0", as a fresh phrase box does, which is what the rows with an
        // empty list check.
        QString number = QStringLiteral("0");
        for (int n : numbers)
            number = ClockPhrase::appendNumber(number, n);
        QCOMPARE(ClockPhrase::compose(number, phrase, ClockPhrase::phraseText(phrase)), shown);
    }

    // A bank's phrase must be one the buttons compose: one of the six phrases, with a number the
    // buttons 1 to 12 give by appending their digits (no button gives a lone 0).
    void composablePhrases_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("composable");
        // The buttons give 1 to 12 by their digits, so the only 0 a number can hold is the one in
        // 10. That makes 110 (1 then 10) composable but 20, 30 and 100 not; spacing must also be
        // exactly one blank with none at either end.
        const struct {
            const char* phrase;
            bool composable;
        } cases[] = {
            {"3 uur", true},
            {"12 uur", true},
            {"kwart over 4", true},
            {"kwart voor 10", true},
            {"half 8", true},
            {"5 minuten over", true},
            {"10 minuten voor", true},
            {"25 minuten over", true},
            {"110 minuten over", true},
            {"20 minuten over", false},
            {"20 minuten voor", false},
            {"30 minuten over", false},
            {"100 minuten voor", false},
            {"0 uur", false},
            {"kwart voor 0", false},
            {"kwart voor", false},
            {" 7", false},
            {"7", false},
            {"3  uur", false},
            {"3 uur ", false},
            {"drie uur", false},
            {"half -1", false},
            {"", false},
        };
        // An empty phrase gets the row name "empty", since its own text is blank.
        for (const auto& c : cases)
            QTest::newRow(*c.phrase ? c.phrase : "empty")
                << QString::fromLatin1(c.phrase) << c.composable;
    }
    void composablePhrases() {
        QFETCH(QString, phrase);
        QFETCH(bool, composable);
        QCOMPARE(ClockPhrase::canCompose(phrase), composable);
    }

    // The hour is taken modulo 12 with 0 shown as 12 (15:00 and 0:00 give 3 and 12 uur). "Half"
    // and "kwart voor" name the next hour (7:30 is half 8, 12:30 half 1), and the "minuten"
    // phrases carry no hour; 1:35 gives 60 - 35 = 25 minuten voor.
    void phrasesOfTimes_data() {
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("3:00") << 3 << 0 << "3 uur";
        QTest::newRow("15:00 is 3 uur") << 15 << 0 << "3 uur";
        QTest::newRow("0:00 is 12 uur") << 0 << 0 << "12 uur";
        QTest::newRow("4:15") << 4 << 15 << "kwart over 4";
        QTest::newRow("7:30") << 7 << 30 << "half 8";
        QTest::newRow("12:30") << 12 << 30 << "half 1";
        QTest::newRow("11:45") << 11 << 45 << "kwart voor 12";
        QTest::newRow("12:45") << 12 << 45 << "kwart voor 1";
        QTest::newRow("2:10") << 2 << 10 << "10 minuten over";
        QTest::newRow("6:25") << 6 << 25 << "25 minuten over";
        QTest::newRow("1:35") << 1 << 35 << "25 minuten voor";
        QTest::newRow("3:55") << 3 << 55 << "5 minuten voor";
    }
    void phrasesOfTimes() {
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, phrase);
        QCOMPARE(ClockPhrase::forTime(hours, minutes), phrase);
    }

    // Arrow presses: U up, u down for the hours, M up, m down for the minutes.
    void digitalClockArrows_data() {
        // Each presses string is replayed one character at a time from a new clock; the digits are
        // the clock's four digits afterwards.
        QTest::addColumn<QString>("presses");
        QTest::addColumn<QString>("digits");
        QTest::newRow("starts at midnight") << ""
                                            << "0000";
        // From 00:00, "u" gives 23:00, and twelve five-minute steps reach 23:60. The clock shows
        // 0000, not 2300, so the minutes carry into the hours, which then wrap past 23.
        QTest::newRow("23:55 plus five") << "u" + QString(12, QLatin1Char('M')) << "0000";
        // Going down from 00:00 borrows from the hours, which wrap to 23.
        QTest::newRow("00:00 minus five") << "m"
                                          << "2355";
        QTest::newRow("00:05 minus five") << "Mm"
                                          << "0000";
        // Hours wrap both ways: down to 23 and then up to 00.
        QTest::newRow("hours wrap up") << "uU"
                                       << "0000";
        QTest::newRow("hours wrap down") << "u"
                                         << "2300";
        // Ten presses up and one down leave hour 9, shown with a leading zero as "09".
        QTest::newRow("09 to 10 and back") << QString(10, QLatin1Char('U')) + "u"
                                           << "0900";
        QTest::newRow("14:05") << QString(14, QLatin1Char('U')) + "M"
                               << "1405";
    }
    void digitalClockArrows() {
        QFETCH(QString, presses);
        QFETCH(QString, digits);
        DigitalClock clock;
        // Any character other than U, u and M, "m" included, counts as a minute down.
        for (QChar c : presses) {
            if (c == QLatin1Char('U'))
                clock.hoursUp();
            else if (c == QLatin1Char('u'))
                clock.hoursDown();
            else if (c == QLatin1Char('M'))
                clock.minutesUp();
            else
                clock.minutesDown();
        }
        // Both the whole-digit text and the two halves joined must give the same four digits, so
        // each half is two characters wide.
        QCOMPARE(clock.digits(), digits);
        QCOMPARE(clock.hoursText() + clock.minutesText(), digits);
    }

    void monthPages_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("days");
        // Only the month of the date matters here; the day passed separately is placed. Column 0
        // is Sunday. With 1 February 2088 at column 0, day 29 lies 28 cells later, in row 28 / 7 =
        // 4, column 0.
        QTest::newRow("February 2088 opens on Sunday") << QDate(2088, 2, 10) << 1 << 0 << 0 << 29;
        QTest::newRow("29 February 2088 ends row 4") << QDate(2088, 2, 1) << 29 << 4 << 0 << 29;
        // With 1 May in column 6, day 31 lies 6 + 30 = 36 cells from the page start, in row 36 / 7
        // = 5, column 36 % 7 = 1.
        QTest::newRow("1 May 2088 on Saturday") << QDate(2088, 5, 1) << 1 << 0 << 6 << 31;
        QTest::newRow("31 May 2088 in row 5") << QDate(2088, 5, 1) << 31 << 5 << 1 << 31;
        QTest::newRow("29 September 2088 under Wo") << QDate(2088, 9, 1) << 29 << 4 << 3 << 30;
        QTest::newRow("February 2026") << QDate(2026, 2, 1) << 28 << 3 << 6 << 28;
    }
    void monthPages() {
        QFETCH(QDate, date);
        QFETCH(int, day);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, days);
        const CalendarMonth::Cell cell = CalendarMonth::cellOf(date, day);
        QCOMPARE(cell.row, row);
        QCOMPARE(cell.column, column);
        QCOMPARE(CalendarMonth::daysInMonth(date), days);
    }

    // Paging keeps the day but clamps it to the target month's last day. 31 January 2088 goes to
    // 29 February (a leap year), and paging on from that 29 stays 29 in March rather than going
    // back to 31. 24 months is two years, and +12 then -12 returns the same date.
    void paging() {
        const QDate jan31(2088, 1, 31);
        QCOMPARE(CalendarMonth::page(jan31, 1), QDate(2088, 2, 29));
        QCOMPARE(CalendarMonth::page(CalendarMonth::page(jan31, 1), 1), QDate(2088, 3, 29));
        QCOMPARE(CalendarMonth::page(QDate(2088, 5, 12), 24), QDate(2090, 5, 12));
        QCOMPARE(CalendarMonth::page(CalendarMonth::page(QDate(2088, 5, 12), 12), -12),
                 QDate(2088, 5, 12));
    }

    // Dutch, whatever the system locale says.
    void dutchNames() {
        // With the default locale set to C, Dutch names still come back, so the names do not
        // depend on the default locale. The short date must also read back to the same date.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(CalendarMonth::title(QDate(2088, 9, 29)), QStringLiteral("september 2088"));
        QCOMPARE(CalendarMonth::title(QDate(2026, 3, 1)), QStringLiteral("maart 2026"));
        QCOMPARE(CalendarMonth::weekdayName(QDate(2088, 9, 29)), QStringLiteral("woensdag"));
        QCOMPARE(CalendarMonth::weekdayName(QDate(2026, 12, 13)), QStringLiteral("zondag"));
        const QDate d(2026, 12, 14);
        QCOMPARE(CalendarMonth::readShortDate(CalendarMonth::shortDate(d)), d);
    }

    // Only the month and the year must match today: the 1st of December 2026 counts, while the
    // same day one year or one month off does not.
    void todayIsBoldOnlyInItsOwnMonth() {
        const QDate today(2026, 12, 14);
        QVERIFY(CalendarMonth::showsToday(QDate(2026, 12, 1), today));
        QVERIFY(!CalendarMonth::showsToday(QDate(2025, 12, 14), today));
        QVERIFY(!CalendarMonth::showsToday(QDate(2026, 11, 14), today));
    }
};

QTEST_GUILESS_MAIN(TimeLogicTest)
#include "test_time_logic.moc"
