// The banks of the rectangle area choice: 25 lines of ten fields, four different choices of
// which one is the answer, the answer the area of the sides in the asked unit, squares where
// the screen draws a square, and at level 2 a conversion exactly on the lines with the hint.
#include "exercises/figures/RectangleAreaRules.h"
#include "platform/DutchNumbers.h"

#include "TestHelpers.h"

#include <QSet>
#include <QtTest>

#include <cmath>

class TestRectangleBanks : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void banks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("level");
        QTest::newRow("level 1") << "vlakte5a.txt" << 1;
        QTest::newRow("level 2") << "vlakte5b.txt" << 2;
    }

    void banks() {
        QFETCH(QString, file);
        QFETCH(int, level);
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(file, &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(lines.size(), 25);
        QSet<QString> answers;
        for (int n = 1; n <= 25; ++n) {
            const QStringList f = lines[n - 1].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(n);
            QVERIFY2(f.size() == 10, qPrintable(where));
            const auto side1 = DutchNumbers::parse(f[0]);
            const auto side2 = DutchNumbers::parse(f[1]);
            QVERIFY2(side1 && side2 && f[0] == DutchNumbers::text(*side1) &&
                         f[1] == DutchNumbers::text(*side2),
                     qPrintable(where));
            const auto area = RectangleAreaRules::areaIn(*side1, f[2], *side2, f[3], f[9]);
            QVERIFY2(area, qPrintable(where));
            QCOMPARE(f[8], DutchNumbers::text(*area));
            const QStringList choices = f.mid(4, 4);
            QCOMPARE(QSet<QString>(choices.begin(), choices.end()).size(), 4);
            QCOMPARE(choices.count(f[8]), 1);
            for (const QString& c : choices)
                QVERIFY2(DutchNumbers::parse(c) && c == DutchNumbers::text(*DutchNumbers::parse(c)),
                         qPrintable(where + QStringLiteral(": ") + c));
            QCOMPARE(*side1 == *side2, RectangleAreaRules::isSquareLine(level, n));
            const bool converts = f[2] != f[3] || f[9] != f[2] + QChar(0xB2);
            QCOMPARE(converts, level == 2 && RectangleAreaRules::isHintLine(n));
            answers << f[8];
        }
        QVERIFY2(answers.size() >= 18, "answers should vary");
    }
};

QTEST_GUILESS_MAIN(TestRectangleBanks)
#include "test_rectangle_banks.moc"
