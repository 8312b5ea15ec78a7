// The question banks of the money exercises: their line format and their arithmetic.
#include "TestHelpers.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

// Both tests require at least this many lines in a bank and check exactly this many leading lines;
// any lines after them are not checked.
constexpr int kLinesRead = 25;

// Cents of an amount written as the paid total prints it: digits, a comma, two decimals.
int cents(const QString& amount) {
    // The caller must have matched the two-decimal pattern first, because parts[1] is read without
    // a size check. Example: "12,05" splits into "12" and "05", giving 12 * 100 + 5 = 1205 cents.
    const QStringList parts = amount.split(QLatin1Char(','));
    return parts[0].toInt() * 100 + parts[1].toInt();
}

// Counts pieces greedily, taking as many of each value as fit from the largest down. Example: 188
// cents without notes gives 100, 50, 20, 10, 5, 2 and 1 once each, so 7 pieces.
int fewestPieces(int amount, bool notes) {
    static const int kNotes[] = {50000, 20000, 10000, 5000, 2000, 1000, 500};
    static const int kCoins[] = {200, 100, 50, 20, 10, 5, 2, 1};
    int pieces = 0;
    // Without notes the note loop is skipped and the whole amount is paid in coins. For example,
    // 5000 cents becomes 25 coins of 200.
    if (notes)
        for (int v : kNotes) {
            pieces += amount / v;
            amount %= v;
        }
    for (int v : kCoins) {
        pieces += amount / v;
        amount %= v;
    }
    return pieces;
}

} // namespace

class TestMoneyBanks : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row gives a bank file, whether notes count towards the fewest pieces, and the largest
    // allowed amount in cents; 999999 is 9999,99.
    void exactPaymentBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("notes");
        QTest::addColumn<int>("largest"); // cents
        QTest::newRow("eight coins") << "geld1.txt" << false << 5000;
        QTest::newRow("fifteen pieces, coins") << "geld3a.txt" << false << 5000;
        QTest::newRow("fifteen pieces, notes") << "geld3b.txt" << true << 999999;
    }

    // Every amount is written as the total prints it, so it can be paid right, and the fewest
    // number of pieces is the true one.
    void exactPaymentBanks() {
        QFETCH(QString, file);
        QFETCH(bool, notes);
        QFETCH(int, largest);
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(file, &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(lines.size() >= kLinesRead);
        // The euro part has no leading zero and there are always two decimals. "0,50" passes,
        // while "00,50" and "1,5" fail, which keeps cents() from indexing a missing part.
        const QRegularExpression amount(QStringLiteral("^(0|[1-9][0-9]*),[0-9]{2}$"));
        QSet<QString> seen;
        for (int i = 0; i < kLinesRead; ++i) {
            const QStringList fields = lines[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            QVERIFY2(fields.size() >= 2, qPrintable(where));
            QVERIFY2(amount.match(fields[0]).hasMatch(), qPrintable(where));
            const int c = cents(fields[0]);
            // A zero amount fails here, as does any amount above the row's bound.
            QVERIFY2(c > 0 && c <= largest, qPrintable(where));
            // The second field must be the greedy count written as a plain integer.
            QCOMPARE(fields[1], QString::number(fewestPieces(c, notes)));
            // Duplicates are found by their text, which works because the pattern allows only one
            // spelling for each amount.
            QVERIFY2(!seen.contains(fields[0]), qPrintable(where + " repeats"));
            seen.insert(fields[0]);
        }
    }

    void cashRegisterBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("largest"); // cents
        QTest::newRow("coins") << "geld4a.txt" << 1000;
        QTest::newRow("notes and coins") << "geld4b.txt" << 99999;
    }

    // Every price is written as the paid sum is: shortest form, so an exact payment is right.
    void cashRegisterBanks() {
        QFETCH(QString, file);
        QFETCH(int, largest);
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(file, &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(lines.size() >= kLinesRead);
        // Prices use their shortest form: an optional comma with one or two decimals, the last of
        // them not zero. "3", "3,5" and "3,05" pass; "3,50", "3,00" and "3," fail.
        const QRegularExpression price(QStringLiteral("^(0|[1-9][0-9]*)(,[0-9]?[1-9])?$"));
        QSet<QString> articles;
        for (int i = 0; i < kLinesRead; ++i) {
            const QStringList fields = lines[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            QVERIFY2(fields.size() >= 2 && !fields[0].trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(price.match(fields[1]).hasMatch(), qPrintable(where));
            // The price is padded to two decimals before cents() reads it. "3" becomes "3,00"
            // (300), "3,5" becomes "3,50" (350), and "3,05" stays as it is (305); without the
            // padding, "3,5" would read as 305.
            QString amount = fields[1];
            if (!amount.contains(QLatin1Char(',')))
                amount += QStringLiteral(",00");
            else if (amount.section(QLatin1Char(','), 1).size() == 1)
                amount += QLatin1Char('0');
            const int c = cents(amount);
            QVERIFY2(c > 0 && c <= largest, qPrintable(where));
            // Article names in field 0 must be unique across the lines read. They are compared
            // exactly as written, without trimming.
            QVERIFY2(!articles.contains(fields[0]), qPrintable(where + " repeats"));
            articles.insert(fields[0]);
        }
    }
};

QTEST_GUILESS_MAIN(TestMoneyBanks)
#include "test_money_banks.moc"
