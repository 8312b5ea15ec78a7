// The banks of the time exercises: the clock phrases, the word problems, the weekdays of dates
// and the digital clock, checked against their line formats, their arithmetic and the pictures
// their lines name.
#include "exercises/time/CalendarMonth.h"
#include "platform/BankFields.h"

#include "TestHelpers.h"

#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QStringList shipped(const char* file) {
    QStringList lines;
    const QString fault = TestHelpers::readShippedData(QString::fromLatin1(file), &lines);
    if (!fault.isEmpty())
        qWarning("%s", qPrintable(fault));
    return fault.isEmpty() ? lines : QStringList();
}

// A picture path as the lines write it, found below the stage folder.
bool pictureStaged(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo::exists(qEnvironmentVariable("ZORVALI_STAGE") + QLatin1Char('/') + path);
}

// "Beeld5\klok_0415.gif" gives 4 and 15.
std::pair<int, int> clockOfPicture(const QString& path) {
    static const QRegularExpression name(QStringLiteral("^Beeld5\\\\klok_(\\d\\d)(\\d\\d)\\.gif$"));
    const auto m = name.match(path);
    if (!m.hasMatch())
        return {-1, -1};
    return {m.captured(1).toInt(), m.captured(2).toInt()};
}

// The phrase a Dutch child says for each five minutes past the hour, written by hand: "%1" is the
// hour the clock shows, "%2" the hour after it.
const QMap<int, QString> kClockPhrases{
    {0, QStringLiteral("%1 uur")},           {5, QStringLiteral("5 minuten over")},
    {10, QStringLiteral("10 minuten over")}, {15, QStringLiteral("kwart over %1")},
    {20, QStringLiteral("20 minuten over")}, {25, QStringLiteral("25 minuten over")},
    {30, QStringLiteral("half %2")},         {35, QStringLiteral("25 minuten voor")},
    {40, QStringLiteral("20 minuten voor")}, {45, QStringLiteral("kwart voor %2")},
    {50, QStringLiteral("10 minuten voor")}, {55, QStringLiteral("5 minuten voor")},
};

// The phrase for a clock that shows `h` (1 to 12) and `m`; after 12 comes 1.
QString clockPhrase(int h, int m) {
    return kClockPhrases.value(m)
        .replace(QLatin1String("%1"), QString::number(h))
        .replace(QLatin1String("%2"), QString::number(h % 12 + 1));
}

QDate dutchDate(const QString& text) {
    return QLocale(QLocale::Dutch, QLocale::Netherlands)
        .toDate(text, QStringLiteral("d MMMM yyyy"));
}

} // namespace

class TimeBanksTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each clock's phrase is the one its picture shows, written as the buttons compose it.
    void clockPhrases() {
        const QStringList lines = shipped("tijd1.txt");
        QVERIFY(lines.size() >= 25);
        QSet<QString> clocks;
        for (const QString& line : lines.mid(0, 25)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 2);
            const auto [h, m] = clockOfPicture(f[0]);
            QVERIFY2(h >= 1 && h <= 12 && m % 5 == 0 && m < 60, qPrintable(line));
            QVERIFY2(pictureStaged(f[0]), qPrintable(f[0]));
            QCOMPARE(f[1], clockPhrase(h, m));
            clocks.insert(f[0]);
        }
        QCOMPARE(clocks.size(), 25); // no clock twice in a series
    }

    // The answer is the start time moved by the minutes the line keeps beside it: the hours and
    // minutes a child types for it are the whole numbers the line holds (read as the screen reads
    // them, "07" as 7), and the question names the start time.
    void wordProblems() {
        const QStringList lines = shipped("tijd3.txt");
        QVERIFY(lines.size() >= 20);
        for (const QString& line : lines.mid(0, 20)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 6);
            QVERIFY2(pictureStaged(f[0]), qPrintable(f[0]));
            QVERIFY2(f[1].endsWith(QLatin1String(" ?")), qPrintable(f[1]));
            const QTime start = QTime::fromString(f[4], QStringLiteral("HH:mm"));
            QVERIFY(start.isValid());
            QVERIFY2(f[1].contains(start.toString(QStringLiteral("H.mm")) + QLatin1String(" uur")),
                     qPrintable(f[1]));
            const QTime answer = start.addSecs(f[5].toInt() * 60);
            QVERIFY2(BankFields::sameWholeNumber(QString::number(answer.hour()), f[2]) &&
                         BankFields::sameWholeNumber(QString::number(answer.minute()), f[3]),
                     qPrintable(line));
        }
    }

    // A weekday bank's weekday is that date's.
    void weekdays() {
        const QStringList lines = shipped("tijd4.txt");
        QVERIFY(lines.size() >= 25);
        for (const QString& line : lines.mid(0, 25)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 2);
            const QDate date = dutchDate(f[0]);
            QVERIFY2(date.isValid(), qPrintable(f[0]));
            QCOMPARE(f[1], CalendarMonth::weekdayName(date));
        }
    }

    // Every five minutes of the day once, with its clock picture, time and part of the day.
    void digitalClock() {
        const QStringList lines = shipped("tijd5.txt");
        QVERIFY(lines.size() >= 288);
        QSet<QString> times;
        for (const QString& line : lines.mid(0, 288)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 5);
            const QTime t = QTime::fromString(f[1], QStringLiteral("HHmm"));
            QVERIFY2(t.isValid() && t.minute() % 5 == 0, qPrintable(line));
            QCOMPARE(f[3], t.toString(QStringLiteral("HH:mm")));
            const auto [h, m] = clockOfPicture(f[0]);
            QCOMPARE(h, (t.hour() + 11) % 12 + 1);
            QCOMPARE(m, t.minute());
            const char* part = t.hour() < 6    ? "nacht"
                               : t.hour() < 12 ? "ochtend"
                               : t.hour() < 18 ? "middag"
                                               : "avond";
            QCOMPARE(f[4], QString::fromLatin1(part));
            QCOMPARE(f[2], QStringLiteral("Beeld5\\%1.gif").arg(f[4]));
            QVERIFY2(pictureStaged(f[0]) && pictureStaged(f[2]), qPrintable(line));
            times.insert(f[1]);
        }
        QCOMPARE(times.size(), 288);
    }
};

QTEST_GUILESS_MAIN(TimeBanksTest)
#include "test_time_banks.moc"
