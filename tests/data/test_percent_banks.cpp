// The banks of the percent screens and of the vat screen of the litres topic: their line
// formats, and the arithmetic of every field, vat, discount and total.
#include "exercises/percent/PercentLogic.h"

#include "TestHelpers.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace PercentLogic;

namespace {

// This is only a minimum: the loops below check every line of a bank, not just the first 25.
constexpr int kLinesRead = 25;

// A read fault yields an empty list, which makes the callers' size checks fail.
QStringList bankLines(const QString& file) {
    QStringList lines;
    const QString fault = TestHelpers::readShippedData(file, &lines);
    if (!fault.isEmpty())
        qWarning("%s", qPrintable(fault));
    return fault.isEmpty() ? lines : QStringList();
}

// Only canonical non-negative integers are accepted: "0" and "17" pass, while "07", "-3", "+3" and
// "" give nullopt.
std::optional<int> wholeNumber(const QString& text) {
    static const QRegularExpression kNumber(QStringLiteral("^(0|[1-9]\\d*)$"));
    if (!kNumber.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

// The share of a vat that a question means, in percent.
std::optional<int> meantShare(const QString& question) {
    // Each sentence form comes with a conversion of its captured number into the percent filled.
    // "Nog 30 % en het vak is vol." gives 100 - 30 = 70. "Het vak bevat 50 l van 200 l." gives 50
    // / 2 = 25. "Nog 30 l en het vak van 200 l is vol." gives 100 - 15 = 85. The litre forms use
    // integer division, so an odd litre count rounds down.
    static const QList<QPair<QRegularExpression, int (*)(int)>> kForms = {
        {QRegularExpression(QStringLiteral("^Het vak is voor (\\d+) % gevuld\\.$")),
         [](int x) { return x; }},
        {QRegularExpression(QStringLiteral("^Nog (\\d+) % en het vak is vol\\.$")),
         [](int x) { return 100 - x; }},
        {QRegularExpression(QStringLiteral("^Er is nog (\\d+) % van het vak leeg\\.$")),
         [](int x) { return 100 - x; }},
        {QRegularExpression(QStringLiteral("^Het vak bevat (\\d+) l van 200 l\\.$")),
         [](int x) { return x / 2; }},
        {QRegularExpression(QStringLiteral("^Nog (\\d+) l en het vak van 200 l is vol\\.$")),
         [](int x) { return 100 - x / 2; }},
    };
    static const QMap<QString, int> kWords = {{"Het vak is half vol.", 50},
                                              {"Het vak is voor driekwart gevuld.", 75},
                                              {"Het vak is voor een vierde gevuld.", 25},
                                              {"Het vak is voor een vijfde gevuld.", 20},
                                              {"Het vak is helemaal vol.", 100},
                                              {"Het vak is helemaal leeg.", 0}};
    // Fixed wordings are tried first, then the forms in order; the first match wins, and a
    // question that matches nothing yields nullopt.
    if (kWords.contains(question))
        return kWords.value(question);
    for (const auto& form : kForms) {
        const QRegularExpressionMatch m = form.first.match(question);
        if (m.hasMatch())
            return form.second(m.captured(1).toInt());
    }
    return std::nullopt;
}

// A box's accepted text: digits and at most one comma with one or two decimals, 7 characters.
bool typable(const QString& answer) {
    // "1234,56" has seven characters and passes, while "12345,67" has eight and fails. "1," and
    // "1,234" fail the pattern.
    static const QRegularExpression kTyped(QStringLiteral("^\\d+(,\\d{1,2})?$"));
    return answer.size() <= 7 && kTyped.match(answer).hasMatch();
}

} // namespace

class TestPercentBanks : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fieldPictureBanks_data() {
        QTest::addColumn<QString>("file");
        // In the easy bank, a step of 10 means every picture number must be a multiple of 5.
        QTest::addColumn<int>("step"); // every right share is a multiple of it
        QTest::newRow("easy") << "procent1a.txt" << 10;
        QTest::newRow("difficult") << "procent1b.txt" << 2;
    }
    // Picture n fills 2 x n of the 100 blocks of its field.
    void fieldPictureBanks() {
        QFETCH(QString, file);
        QFETCH(int, step);
        const QStringList lines = bankLines(file);
        QVERIFY(lines.size() >= kLinesRead);
        static const QRegularExpression kChoice(QStringLiteral("^(\\d+) %$"));
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            // The five fields are the picture number, the right choice, then three more choices;
            // fields 1 to 4 make up the four offered choices.
            QVERIFY2(f.size() == 5, qPrintable(where));
            const std::optional<int> picture = wholeNumber(f[0]);
            // one of the 50 field pictures
            QVERIFY2(picture && *picture >= 1 && *picture <= 50, qPrintable(where));
            // Picture n must have "2n %" as its right choice; for example, picture 17 gives "34
            // %".
            QCOMPARE(f[1], QStringLiteral("%1 %").arg(2 * *picture));
            QVERIFY2((2 * *picture) % step == 0, qPrintable(where));
            for (int c = 1; c <= 4; ++c) {
                const QRegularExpressionMatch m = kChoice.match(f[c]);
                QVERIFY2(m.hasMatch() && m.captured(1).toInt() <= 100, qPrintable(where));
            }
            // Fields 1 to 4 must be distinct, so the right choice appears among the choices
            // exactly once.
            QCOMPARE(QSet<QString>(f.begin() + 1, f.end()).size(), 4);
        }
    }

    void gridBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("cells");
        QTest::newRow("20 cells") << "procent4a.txt" << 20;
        QTest::newRow("25 cells") << "procent4b.txt" << 25;
    }
    void gridBanks() {
        QFETCH(QString, file);
        QFETCH(int, cells);
        const QStringList lines = bankLines(file);
        QVERIFY(lines.size() >= kLinesRead);
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            QVERIFY2(f.size() == 5, qPrintable(where));
            const std::optional<int> count = wholeNumber(f[0]);
            // The shaded count must be a canonical integer no larger than the grid.
            QVERIFY2(count && *count <= cells, qPrintable(where));
            // Integer division is exact here because 100 is divisible by both 20 and 25. For
            // example, 7 of 20 cells gives 35 and 7 of 25 gives 28.
            QCOMPARE(f[1], QString::number(*count * 100 / cells));
            // Fields 1 to 4 form the choices. Field 1 is pinned by the compare above, and the
            // other three must be whole numbers up to 100.
            for (int c = 2; c <= 4; ++c)
                QVERIFY2(wholeNumber(f[c]) && *wholeNumber(f[c]) <= 100, qPrintable(where));
            QCOMPARE(QSet<QString>(f.begin() + 1, f.end()).size(), 4);
        }
    }

    void vatBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("percent") << "procent3.txt";
        QTest::newRow("litres") << "inhoudL3.txt";
    }
    // The question means exactly one vat, the right one, and the answer text names it.
    void vatBanks() {
        QFETCH(QString, file);
        const QStringList lines = bankLines(file);
        QVERIFY(lines.size() >= kLinesRead);
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            // The nine fields are the question, six vat values, the number of the meant vat, and
            // the answer text.
            QVERIFY2(f.size() == 9, qPrintable(where));
            const std::optional<int> share = meantShare(f[0]);
            QVERIFY2(share, qPrintable(where + ": " + f[0]));
            QList<int> meant;
            for (int v = 1; v <= 6; ++v) {
                const std::optional<int> cover = wholeNumber(f[v]);
                QVERIFY2(cover && validCover(*cover), qPrintable(where));
                // Every vat whose filled percent equals the question's share is collected by its
                // number, from 1 to 6.
                if (filledPercent(*cover) == share)
                    meant << v;
            }
            // Exactly one vat must match, and it must be the one named in field 7; no match or two
            // matches fail.
            QCOMPARE(meant, QList<int>{f[7].toInt()});
            // This also rejects non-canonical numbers such as "03", which toInt would otherwise
            // accept as 3.
            QCOMPARE(f[7], QString::number(meant.value(0)));
            QCOMPARE(f[8], QStringLiteral("vak nr. ") + f[7]);
        }
    }

    void saleBanks_data() {
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("answers");
        QTest::newRow("easy") << "procent5a.txt"
                              << "procent5a2.txt";
        QTest::newRow("difficult") << "procent5b.txt"
                                   << "procent5b2.txt";
    }
    // Every discount, new price and total, in the solution and in the answer bank alike.
    void saleBanks() {
        QFETCH(QString, questions);
        QFETCH(QString, answers);
        const QStringList q = bankLines(questions);
        const QStringList a = bankLines(answers);
        QVERIFY(q.size() >= kLinesRead);
        // The answer bank must pair with the question bank line for line.
        QCOMPARE(a.size(), q.size());
        static const QRegularExpression kDiscount(QStringLiteral("^(\\d{1,2})%$"));
        for (int i = 0; i < q.size(); ++i) {
            const QStringList f = q[i].split(QLatin1Char('|'));
            const QStringList k = a[i].split(QLatin1Char('|'));
            const QString where = QStringLiteral("%1 line %2").arg(questions).arg(i + 1);
            QVERIFY2(f.size() == 11 && k.size() == 6, qPrintable(where));
            // The two items take three fields each: item 0 uses fields 0 to 2 and item 1 uses
            // fields 3 to 5, each as name, price and discount.
            QVERIFY2(f[0].startsWith(QLatin1String("een ")) && f[3].startsWith("een "),
                     qPrintable(where));
            long long now[2] = {0, 0};
            for (int item = 0; item < 2; ++item) {
                const std::optional<long long> price = parseEuro(f[1 + 3 * item]);
                const QRegularExpressionMatch d = kDiscount.match(f[2 + 3 * item]);
                QVERIFY2(price && d.hasMatch(), qPrintable(where));
                // The price text must round-trip, so it has to be written exactly as writtenAmount
                // prints it.
                QCOMPARE(f[1 + 3 * item], writtenAmount(*price));
                const int percent = d.captured(1).toInt();
                const long long off = *price * percent / 100;
                // The product must divide by 100, so the truncating division above lost nothing.
                // Example: a price of 2500 at 20 % gives 50000, which divides evenly, so off = 500
                // and the new price is 2000.
                QVERIFY2(*price * percent % 100 == 0, qPrintable(where + ": not whole cents"));
                now[item] = *price - off;
                // The test's own arithmetic must agree with PercentLogic::discounted.
                QCOMPARE(now[item], discounted(*price, percent));
                // The worked solutions sit in fields 6 and 7 for item 0 and in fields 8 and 9 for
                // item 1, with the total in field 10.
                QCOMPARE(f[6 + 2 * item], QStringLiteral("%1 % van %2 = %3")
                                              .arg(percent)
                                              .arg(writtenAmount(*price), writtenAmount(off)));
                QCOMPARE(f[7 + 2 * item], QStringLiteral("%1 - %2 = %3")
                                              .arg(writtenAmount(*price), writtenAmount(off),
                                                   writtenAmount(now[item])));
            }
            const long long total = now[0] + now[1];
            QCOMPARE(f[10],
                     QStringLiteral("%1 + %2 = %3")
                         .arg(writtenAmount(now[0]), writtenAmount(now[1]), writtenAmount(total)));
            // Boxes 0, 1 and 2 hold the first new price, the second new price and the total.
            // Answer fields k[0..2] and k[3..5] are two accepted texts for those boxes.
            const long long expected[3] = {now[0], now[1], total};
            for (int box = 0; box < 3; ++box) {
                for (const QString& accepted : {k[box], k[box + 3]}) {
                    QVERIFY2(typable(accepted), qPrintable(where + ": " + accepted));
                    // value_or(-1) turns an unparsable text into a failed comparison instead of
                    // dereferencing an empty optional.
                    QCOMPARE(parseEuro(accepted).value_or(-1), expected[box]);
                }
                // The first accepted text of each box must be exactly what typedAmount writes.
                QCOMPARE(k[box], typedAmount(expected[box]));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestPercentBanks)
#include "test_percent_banks.moc"
