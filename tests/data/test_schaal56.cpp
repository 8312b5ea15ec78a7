// The shipped ladder files of time and money: their encoding, their line format, the
// arithmetic of every line, and the pictures the money file names.
#include "platform/DutchNumbers.h"
#include "platform/TextFile.h"

#include "TestHelpers.h"

#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

QString stage() {
    return qEnvironmentVariable("ZORVALI_STAGE", QStringLiteral("."));
}

QList<QStringList> linesOf(const QString& name) {
    QList<QStringList> lines;
    for (const QString& line :
         TextFile::readLines(stage() + QStringLiteral("/Data/") + name).value_or(QStringList()))
        lines << TextFile::splitFields(line);
    return lines;
}

// "1.000" or "60" or "0,50": a Dutch number with an optional thousands point.
std::optional<double> written(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}(\\.\\d{3})*(,\\d+)?$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return DutchNumbers::parse(QString(text).remove(QLatin1Char('.')));
}

// Every time unit the file writes, in seconds; a month is a twelfth of an average year.
const QMap<QString, double>& seconds() {
    static const QMap<QString, double> table = [] {
        const double year = 365.2425 * 86400;
        return QMap<QString, double>{{"ms", 0.001},
                                     {"s", 1},
                                     {"min", 60},
                                     {"uur", 3600},
                                     {"u", 3600},
                                     {"dag", 86400},
                                     {"dagen", 86400},
                                     {"d", 86400},
                                     {"week", 604800},
                                     {"maand", year / 12},
                                     {"maanden", year / 12},
                                     {"jaar", year}};
    }();
    return table;
}

// The value of each piece of money in cents, by its line number.
constexpr int kCents[] = {50000, 20000, 10000, 5000, 2000, 1000, 500, 200,
                          100,   50,    20,    10,   5,    2,    1};

// "500 €", "50 cent": a piece's value in cents, or nothing.
std::optional<int> pieceCents(const QString& amount, const QString& unit) {
    const std::optional<double> n = written(amount);
    if (!n)
        return std::nullopt;
    if (unit == QStringLiteral("€") || unit == QLatin1String("euro"))
        return int(std::lround(*n * 100));
    if (unit == QLatin1String("cent"))
        return int(std::lround(*n));
    return std::nullopt;
}

} // namespace

class TestSchaal56 : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // UTF-8 without byte-order mark, LF line ends, a newline at the end.
    void encoding_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("time") << "schaal5.txt";
        QTest::newRow("money") << "schaal6.txt";
    }
    void encoding() {
        QFETCH(QString, file);
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(file, &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Seven lines "k|<abbreviation> = <name>|1 <unit>|<amount> <smaller unit>": one of the
    // unit is the amount of the smaller one; the month holds 28 to 31 days.
    void timeLadder() {
        const QList<QStringList> lines = linesOf(QStringLiteral("schaal5.txt"));
        QCOMPARE(lines.size(), 7);
        const char* const names[] = {"seconde", "minuut", "uur", "dag", "week", "maand", "jaar"};
        for (int k = 1; k <= 7; ++k) {
            const QStringList& f = lines[k - 1];
            const QString where = QStringLiteral("line %1").arg(k);
            QVERIFY2(f.size() == 4, qPrintable(where));
            QCOMPARE(f[0], QString::number(k));
            QVERIFY2(f[1].endsWith(QStringLiteral(" = ") + QLatin1String(names[k - 1])),
                     qPrintable(where));

            const QStringList one = f[2].split(QLatin1Char(' '));
            QVERIFY2(one.size() == 2 && one[0] == QLatin1String("1") && seconds().contains(one[1]),
                     qPrintable(where + ": " + f[2]));
            const double unit = seconds()[one[1]];
            const QString smallerUnit = f[3].section(QLatin1Char(' '), -1);
            QVERIFY2(seconds().contains(smallerUnit), qPrintable(where + ": " + f[3]));
            const double smaller = seconds()[smallerUnit];
            // "28, 29, 30 of 31 d": each amount within three days of the average month.
            const QString amounts = f[3].chopped(smallerUnit.size() + 1);
            const QStringList parts =
                amounts.split(QRegularExpression(QStringLiteral(",\\s*|\\s+of\\s+")));
            for (const QString& part : parts) {
                const std::optional<double> n = written(part);
                QVERIFY2(n, qPrintable(where + ": " + part));
                const double tolerance = parts.size() > 1 ? 3 * 86400.0 : 1e-6 * unit;
                QVERIFY2(std::abs(*n * smaller - unit) <= tolerance,
                         qPrintable(where + ": " + f[3]));
            }
        }
    }

    // Fifteen lines, largest piece first: "k|<piece> = <value> euro|n x <smaller piece>|note|coin",
    // the smaller pieces adding up to the piece; a note names its picture in field 3 and a
    // coin in field 4, and the last line says it is the smallest.
    void moneyLadder() {
        const QList<QStringList> lines = linesOf(QStringLiteral("schaal6.txt"));
        QCOMPARE(lines.size(), 15);
        static const QRegularExpression name(QStringLiteral("^(\\S+) (€|cent) = (\\S+) euro$"));
        static const QRegularExpression split(QStringLiteral("^(\\d+) x (\\S+) (€|cent)$"));
        for (int k = 1; k <= 15; ++k) {
            const QStringList& f = lines[k - 1];
            const QString where = QStringLiteral("line %1").arg(k);
            const int cents = kCents[k - 1];
            QVERIFY2(f.size() == 5, qPrintable(where));
            QCOMPARE(f[0], QString::number(k));

            const QRegularExpressionMatch n = name.match(f[1]);
            QVERIFY2(n.hasMatch(), qPrintable(where + ": " + f[1]));
            QVERIFY2(pieceCents(n.captured(1), n.captured(2)) == cents, qPrintable(where));
            QVERIFY2(pieceCents(n.captured(3), QStringLiteral("euro")) == cents, qPrintable(where));

            if (k == 15) {
                QCOMPARE(f[2], QStringLiteral("is de kleinste munt"));
            } else {
                const QRegularExpressionMatch s = split.match(f[2]);
                QVERIFY2(s.hasMatch(), qPrintable(where + ": " + f[2]));
                const std::optional<int> part = pieceCents(s.captured(2), s.captured(3));
                QVERIFY2(part && std::find(std::begin(kCents), std::end(kCents), *part) !=
                                     std::end(kCents),
                         qPrintable(where + ": not a piece of money"));
                QVERIFY2(*part < cents, qPrintable(where));
                QCOMPARE(s.captured(1).toInt() * *part, cents);
            }

            const bool note = cents >= 500;
            QCOMPARE(f[3].isEmpty(), !note);
            QCOMPARE(f[4].isEmpty(), note);
        }
    }

    // Every picture the money file names is a GIF in the stage, found relative to the
    // current directory with "\" read as "/".
    void moneyPictures() {
        const QList<QStringList> lines = linesOf(QStringLiteral("schaal6.txt"));
        QVERIFY(!lines.isEmpty());
        QStringList seen;
        for (const QStringList& f : lines)
            for (int field : {3, 4}) {
                const QString name = f.value(field);
                if (name.isEmpty())
                    continue;
                QVERIFY2(!seen.contains(name), qPrintable(name + " named twice"));
                seen << name;
                const QString path = stage() + QLatin1Char('/') + QString(name).replace('\\', '/');
                QImageReader reader(path);
                QVERIFY2(reader.canRead(), qPrintable(name));
                QCOMPARE(reader.format(), QByteArray("gif"));
            }
        QCOMPARE(seen.size(), 15);
    }
};

QTEST_GUILESS_MAIN(TestSchaal56)
#include "test_schaal56.moc"
