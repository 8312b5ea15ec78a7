// The question banks of the ordering screens: their line format, the rank digits of the unit
// order and the slot digits of the quantity order, checked against the quantities themselves.
#include "platform/DutchNumbers.h"
#include "platform/TextFile.h"

#include "TestHelpers.h"
#include "UnitFactors.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>

namespace {

// Each ordering line holds seven entries followed by their seven digits, so 14 fields in all.
constexpr int kBlocks = 7;

// The units the ordering screens use.
QMap<QString, double> unitTable(const QString& topic) {
    // Two topics keep only the listed units through UnitFactors::only. "tijd" gets an empty map,
    // under which every contains check fails. All other topics use the full UnitFactors table.
    if (topic == QLatin1String("inhoudK"))
        return UnitFactors::only(UnitFactors::of(topic), {"mm³", "cm³", "dm³", "m³"});
    if (topic == QLatin1String("land"))
        return UnitFactors::only(UnitFactors::of(topic), {"ca", "a", "ha"});
    if (topic == QLatin1String("tijd"))
        return {};
    return UnitFactors::of(topic);
}

// On a read fault this only warns and returns whatever was read, so the callers' minimum-size
// checks are what catch a missing or broken file.
QStringList shippedLines(const QString& file) {
    QStringList lines;
    const QString fault = TestHelpers::readShippedData(file, &lines);
    if (!fault.isEmpty())
        qWarning("%s", qPrintable(fault));
    return lines;
}

} // namespace

class TestOrderBanks : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void unitOrderBank_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::newRow("length") << "lengte1.txt"
                                << "lengte";
        QTest::newRow("mass") << "massa1.txt"
                              << "massa";
        QTest::newRow("litres") << "inhoudL1.txt"
                                << "inhoudL";
    }
    // Every line holds the seven units once, mixed up, each with its rank: 6 the largest.
    void unitOrderBank() {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        const QStringList lines = shippedLines(file);
        // Every line in the file is checked, not just the ten that the size check requires.
        QVERIFY2(lines.size() >= 10, "the screen reads lines 1 to 10");
        const QMap<QString, double> units = unitTable(topic);
        QSet<QString> seen;
        for (const QString& line : lines) {
            const QStringList f = TextFile::splitFields(line);
            QCOMPARE(f.size(), 2 * kBlocks);
            // Duplicate questions are detected by comparing whole lines.
            QVERIFY2(!seen.contains(line), qPrintable(line));
            seen.insert(line);
            QSet<QString> captions;
            QString ranks;
            for (int i = 0; i < kBlocks; ++i) {
                QVERIFY2(units.contains(f[i]), qPrintable(line));
                captions.insert(f[i]);
                // A rank is the number of table units whose factor is strictly smaller. In a table
                // of seven units with distinct factors, the largest gets 6 and the smallest 0.
                int rank = 0; // the units of the topic that are smaller
                for (double size : units)
                    rank += size < units[f[i]] ? 1 : 0;
                QCOMPARE(f[kBlocks + i], QString::number(rank));
                ranks += f[kBlocks + i];
            }
            // Seven distinct captions mean no unit appears twice on the line.
            QCOMPARE(captions.size(), kBlocks);
            // Ranks reading 6543210 in field order would mean the units are already listed from
            // largest to smallest.
            QVERIFY2(ranks != QLatin1String("6543210"), "a question that is solved already");
        }
    }

    void quantityOrderBank_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        // Both levels get one row per topic, with the file name built from the level letter, for
        // example "lengte3a.txt" and "lengte3b.txt".
        for (const char* level : {"a", "b"}) {
            const QString l = QString::fromLatin1(level);
            QTest::newRow(qPrintable("length " + l)) << "lengte3" + l + ".txt"
                                                     << "lengte";
            QTest::newRow(qPrintable("mass " + l)) << "massa3" + l + ".txt"
                                                   << "massa";
            QTest::newRow(qPrintable("litres " + l)) << "inhoudL5" + l + ".txt"
                                                     << "inhoudL";
            QTest::newRow(qPrintable("land " + l)) << "vlakteL1" + l + ".txt"
                                                   << "land";
            QTest::newRow(qPrintable("volume " + l)) << "inhoudK1" + l + ".txt"
                                                     << "inhoudK";
            QTest::newRow(qPrintable("area " + l)) << "vlakte3" + l + ".txt"
                                                   << "vlakte";
        }
    }
    // Every line holds seven different quantities whose slot digits put them from the largest
    // (slot digit 0) to the smallest; each number fits on one line of its block.
    void quantityOrderBank() {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        const QStringList lines = shippedLines(file);
        QVERIFY2(lines.size() >= 15, "the screen reads lines 1 to 15");
        const QMap<QString, double> units = unitTable(topic);
        // A quantity is a number with optional comma decimals, one space, then a unit with no
        // spaces, such as "12,5 km".
        static const QRegularExpression quantity(QStringLiteral("^(\\d+(?:,\\d+)?) (\\S+)$"));
        for (const QString& line : lines) {
            const QStringList f = TextFile::splitFields(line);
            QCOMPARE(f.size(), 2 * kBlocks);
            std::vector<std::pair<double, int>> values; // value, slot digit
            QSet<QString> digits;
            for (int i = 0; i < kBlocks; ++i) {
                const auto m = quantity.match(f[i]);
                QVERIFY2(m.hasMatch(), qPrintable(f[i]));
                // The number text may be at most four characters including the comma: "12,5"
                // passes and "12,55" fails.
                QVERIFY2(m.captured(1).size() <= 4, qPrintable(f[i]));
                QVERIFY2(units.contains(m.captured(2)), qPrintable(f[i]));
                const auto number = DutchNumbers::parse(m.captured(1));
                QVERIFY(number);
                const QString digit = f[kBlocks + i];
                QVERIFY2(digit.size() == 1 && digit[0] >= '0' && digit[0] <= '6', qPrintable(line));
                digits.insert(digit);
                // Each quantity is converted to the topic's common measure by multiplying its
                // number by the factor of its unit.
                values.push_back({*number * units[m.captured(2)], digit.toInt()});
            }
            // Seven distinct digits, each from 0 to 6, can only be a permutation of 0 to 6.
            QCOMPARE(digits.size(), kBlocks);
            // After sorting by slot digit, values[0] is the quantity in slot 0.
            std::sort(values.begin(), values.end(),
                      [](auto a, auto b) { return a.second < b.second; });
            // Each value must exceed the next by more than a relative 1e-9, so equal quantities
            // written in different units, such as 1 m and 100 cm, fail instead of passing through
            // rounding.
            for (int k = 1; k < kBlocks; ++k)
                QVERIFY2(values[k - 1].first > values[k].first * (1 + 1e-9), qPrintable(line));
        }
    }
};

QTEST_GUILESS_MAIN(TestOrderBanks)
#include "test_order_banks.moc"
