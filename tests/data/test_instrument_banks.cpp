// The banks of the thermometer and balance exercises: their line formats, and that every
// question agrees with the pictures the line names.
#include "exercises/instruments/ThermometerTable.h"
#include "exercises/instruments/Thermometers.h"

#include "TestHelpers.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

class TestInstrumentBanks : public QObject {
    Q_OBJECT

    QStringList lines(const QString& file, int count) {
        QStringList read;
        const QString fault = TestHelpers::readShippedData(file, &read);
        if (!fault.isEmpty())
            qFatal("%s", qPrintable(fault));
        if (read.size() < count)
            qFatal("%s has %lld lines, not %d", qPrintable(file), qlonglong(read.size()), count);
        return read;
    }

  private Q_SLOTS:
    // Question | temperature as the wrong-answer message writes it | index the arrows must reach.
    void settingBankAsksForItsOwnIndex() {
        QSet<QString> temperatures;
        for (const QString& line : lines(QStringLiteral("temperatuur3.txt"), 25)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 3);
            const int degrees = f[1].toInt();
            QCOMPARE(QString::number(degrees), f[1]);
            QVERIFY2(degrees >= -15 && degrees <= 45, qPrintable(line)); // on the scale
            QCOMPARE(f[2], QString::number(degrees + 15));
            QVERIFY(Thermometers::settingIndex(f[2]).has_value());
            QCOMPARE(ThermometerTable::degreesOfIndex(f[2].toInt()), degrees);
            // The sentence names the same temperature: as "-7 °C", or in words with its side
            // of zero.
            const QString n = QString::number(std::abs(degrees));
            const bool named =
                f[0].contains(f[1] + QStringLiteral(" °C")) ||
                (degrees > 0 && f[0].contains(QRegularExpression(
                                    QStringLiteral("\\b%1 graden (boven nul|warm)").arg(n)))) ||
                (degrees < 0 && f[0].contains(QRegularExpression(
                                    QStringLiteral("\\b%1 graden( onder nul|\\.)").arg(n))));
            QVERIFY2(named, qPrintable(line));
            QVERIFY2(!temperatures.contains(f[1]), qPrintable(line));
            temperatures.insert(f[1]);
        }
    }

    // Question | three picture numbers | the thermometer that shows the question's temperature.
    void choiceBankHasExactlyOneRightThermometer() {
        for (const QString& line : lines(QStringLiteral("temperatuur1.txt"), 25)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 5);
            QVERIFY2(f[0].size() <= 16, qPrintable(line)); // one line of the question label
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^(We meten|Het is) (-?\\d+) °C\\.$"))
                    .match(f[0]);
            QVERIFY2(m.hasMatch(), qPrintable(line));
            const int asked = m.captured(2).toInt();
            QVERIFY(f[4] == QLatin1String("1") || f[4] == QLatin1String("2") ||
                    f[4] == QLatin1String("3"));
            for (int k = 1; k <= 3; ++k) {
                // One of the thermometers, written plain.
                bool isNumber = false;
                const int picture = f[k].toInt(&isNumber);
                QVERIFY2(isNumber && QString::number(picture) == f[k] && picture >= 1 &&
                             picture <= ThermometerTable::kChoicePictures,
                         qPrintable(line));
                const int shown = ThermometerTable::kChoiceDegrees[picture - 1];
                if (QString::number(k) == f[4])
                    QCOMPARE(shown, asked);
                else
                    QVERIFY2(std::abs(shown - asked) >= 4, qPrintable(line));
            }
        }
    }

    // Six fields: the blocks 0 to 5 from heaviest to lightest, each once, as one digit.
    void balanceBankLinesAreOrderings() {
        QSet<QString> seen;
        for (const QString& line : lines(QStringLiteral("massa6.txt"), 15)) {
            const QStringList f = line.split(QLatin1Char('|'));
            QCOMPARE(f.size(), 6);
            QStringList sorted = f;
            sorted.sort();
            QCOMPARE(sorted, QStringList({"0", "1", "2", "3", "4", "5"}));
            QVERIFY2(!seen.contains(line), qPrintable(line));
            seen.insert(line);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstrumentBanks)
#include "test_instrument_banks.moc"
