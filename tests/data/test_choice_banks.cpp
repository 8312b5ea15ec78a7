// The banks of the unit-choice sentences and of the conversion grids: their line format, the
// right unit among the four choices, and the arithmetic of every grid question.
#include "exercises/choice/ConversionGrid.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include "TestHelpers.h"
#include "UnitFactors.h"

#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>

namespace {

// The units the choice screens and grids use.
QMap<QString, double> unitTable(const QString& topic) {
    // The cubic-volume topic calls UnitFactors::only with its full factor table and the eight
    // units listed, so the choices and grids draw on those eight names.
    if (topic == QLatin1String("inhoudK"))
        return UnitFactors::only(UnitFactors::of(topic),
                                 {"mm³", "cm³", "ml", "dl", "dm³", "l", "m³", "kl"});
    // These two topics get an empty table, so every unit check would fail for them; no data row in
    // this file uses either one.
    if (topic == QLatin1String("land") || topic == QLatin1String("tijd"))
        return {};
    return UnitFactors::of(topic);
}

// A number as the questions write it: thousands with a point, decimals with a comma.
double questionNumber(QString text) {
    // Every point is read as a thousands separator and the comma becomes the decimal point:
    // "1.250,5" turns into "1250.5", while "2.5" would read as 25.
    text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = text.toDouble(&ok);
    // A failed parse gives NaN, and every comparison with NaN is false, so sameValue rejects an
    // unreadable number.
    return ok ? v : std::nan("");
}

// The tolerance is relative to the larger magnitude: 1000 and 1000.0000001 differ by 1e-7, within
// 1e-6, so they pass. Two zeros pass because 0 <= 0.
bool sameValue(double a, double b) {
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

// On a read fault this warns and returns an empty list, so the caller's line-count QCOMPARE fails
// instead of indexing missing lines.
QStringList shipped(const QString& file) {
    QStringList lines;
    const QString fault = TestHelpers::readShippedData(file, &lines);
    if (!fault.isEmpty())
        qWarning("%s", qPrintable(fault));
    return fault.isEmpty() ? lines : QStringList();
}

} // namespace

class ChoiceBanksTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void unitChoiceBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QSize>("question"); // lblVraag, twips
        QTest::addColumn<QSize>("answer");   // lblAntwoord
        QTest::newRow("lengte5") << "lengte5.txt"
                                 << "lengte" << QSize(5415, 735) << QSize(5175, 855);
        QTest::newRow("massa5") << "massa5.txt"
                                << "massa" << QSize(5295, 735) << QSize(4935, 855);
        QTest::newRow("inhoudL4") << "inhoudL4.txt"
                                  << "inhoudL" << QSize(4695, 735) << QSize(5175, 855);
        QTest::newRow("vlakte1") << "vlakte1.txt"
                                 << "vlakte" << QSize(5895, 735) << QSize(6615, 1095);
    }

    // Every line: a sentence with its gap, four different units of the topic, one of them
    // right, and the completed sentence; a "(= …)" explanation holds the same amount. Both
    // sentences fit their labels.
    void unitChoiceBanks() {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        QFETCH(QSize, question);
        QFETCH(QSize, answer);
        const QFontMetrics metrics(fontOf({15.75, true}));
        // The sentence is word-wrapped into the label's pixel width with a very tall box, and it
        // fits when the wrapped height is no more than the label's height.
        const auto fits = [&metrics](const QString& text, QSize twips) {
            const QSize box = Twips::size(twips.width(), twips.height());
            return metrics.boundingRect(QRect(0, 0, box.width(), 10000), Qt::TextWordWrap, text)
                       .height() <= box.height();
        };
        const QStringList lines = shipped(file);
        // Each unit-choice bank holds exactly 25 lines.
        QCOMPARE(lines.size(), 25);
        const auto units = unitTable(topic);
        // Captures amount, unit, equal amount and unit from an explanation such as "3 m (= 300
        // cm)".
        const QRegularExpression amount(
            QStringLiteral("([\\d.,]+) (\\S+) \\(= ([\\d.,]+) (\\S+)\\)"));
        QSet<QString> sentences;
        for (int n = 0; n < lines.size(); ++n) {
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(n + 1);
            // Fields: 0 is the sentence with its gap, 1 to 4 are the choices, 5 is the completed
            // sentence and 6 is the right unit.
            const QStringList f = lines[n].split(QLatin1Char('|'));
            QVERIFY2(f.size() == 7, qPrintable(where));
            // Exactly two pieces means the gap marker occurs exactly once.
            const QStringList gap = f[0].split(QStringLiteral("….."));
            QVERIFY2(gap.size() == 2, qPrintable(where + ": one gap"));
            QVERIFY2(!sentences.contains(f[0]), qPrintable(where + ": twice"));
            sentences.insert(f[0]);
            const QStringList choices = f.mid(1, 4);
            QVERIFY2(QSet<QString>(choices.begin(), choices.end()).size() == 4,
                     qPrintable(where + ": four different units"));
            for (const QString& c : choices)
                QVERIFY2(units.contains(c), qPrintable(where + ": unit " + c));
            QVERIFY2(choices.count(f[6]) == 1, qPrintable(where + ": the right unit is a choice"));
            // For "De kast is 2 ….. hoog" with right unit m, the answer must start with "De kast
            // is 2 m" and end with " hoog".
            QVERIFY2(f[5].startsWith(gap[0] + f[6]) && f[5].endsWith(gap[1]),
                     qPrintable(where + ": the answer completes the sentence"));
            QVERIFY2(fits(f[0], question), qPrintable(where + ": the sentence is too long"));
            QVERIFY2(fits(f[5], answer), qPrintable(where + ": the answer is too long"));
            const QRegularExpressionMatch m = amount.match(f[5]);
            // Lines without a matching explanation, or with a unit outside the table, skip this
            // arithmetic check without failing.
            if (m.hasMatch() && units.contains(m.captured(2)) && units.contains(m.captured(4)))
                QVERIFY2(sameValue(questionNumber(m.captured(1)) * units[m.captured(2)],
                                   questionNumber(m.captured(3)) * units[m.captured(4)]),
                         qPrintable(where + ": the explanation's amount"));
        }
    }

    void gridBanks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("topic");
        const struct {
            const char* base;
            const char* topic;
        } banks[] = {{"lengte4", "lengte"},
                     {"massa4", "massa"},
                     {"inhoudL6", "inhoudL"},
                     {"inhoudK3", "inhoudK"},
                     {"vlakte4", "vlakte"}};
        // Five banks times levels a and b give ten rows, such as "lengte4a.txt" and
        // "lengte4b.txt".
        for (const auto& b : banks)
            for (const char* level : {"a", "b"}) {
                const QString file = QStringLiteral("%1%2.txt").arg(b.base, level);
                QTest::newRow(qPrintable(file)) << file << b.topic;
            }
    }

    // Three series of twenty different questions; every answer is the converted amount written
    // shortest, as the child types it (digits and one comma, at most 7), and every question fits
    // its button on two lines.
    void gridBanks() {
        QFETCH(QString, file);
        QFETCH(QString, topic);
        const QStringList lines = shipped(file);
        QCOMPARE(lines.size(), 3);
        const auto units = unitTable(topic);
        // Captures the amount, the unit asked from and the unit asked for.
        const QRegularExpression question(QStringLiteral("^([\\d.,]+) (\\S+) = … (\\S+)$"));
        // Written shortest, as a child types the value: no leading or trailing zero, no comma
        // without decimals.
        const QRegularExpression shortest(QStringLiteral("^(0|[1-9]\\d*)(,\\d*[1-9])?$"));
        const QFontMetrics metrics(fontOf({18, true}));
        // The first button place is converted from twips to pixels, and 6 pixels are taken off
        // before measuring.
        const int width = Twips::px(ConversionGrid::buttonPlace(0).width()) - 6;
        for (int n = 0; n < lines.size(); ++n) {
            const QStringList f = lines[n].split(QLatin1Char('|'));
            // Forty fields make twenty pairs: question k sits at field 2k and its answer at 2k+1.
            QCOMPARE(f.size(), 40);
            QSet<QString> asked;
            for (int k = 0; k < 20; ++k) {
                const QString where =
                    QStringLiteral("%1 line %2 question %3").arg(file).arg(n + 1).arg(k + 1);
                const QRegularExpressionMatch m = question.match(f[2 * k]);
                QVERIFY2(m.hasMatch(), qPrintable(where + ": " + f[2 * k]));
                QVERIFY2(!asked.contains(f[2 * k]), qPrintable(where + ": twice"));
                asked.insert(f[2 * k]);
                QVERIFY2(units.contains(m.captured(2)) && units.contains(m.captured(3)),
                         qPrintable(where + ": units"));
                const QString answer = f[2 * k + 1];
                QVERIFY2(shortest.match(answer).hasMatch() && answer.size() <= 7,
                         qPrintable(where + ": typed answer " + answer));
                // The amount is scaled up by the from-unit factor and down by the to-unit factor.
                // If m is worth 100 times cm, "2,5 m = … cm" must be answered 250.
                const double expected =
                    questionNumber(m.captured(1)) * units[m.captured(2)] / units[m.captured(3)];
                QVERIFY2(sameValue(questionNumber(answer), expected),
                         qPrintable(where + ": " + f[2 * k] + " " + answer));
                // The wrapped caption must take at most two lines, and each line must also fit the
                // width, since a single unbreakable word can overflow.
                const QStringList wrapped =
                    ConversionGrid::wrapCaption(f[2 * k], metrics, width).split(QLatin1Char('\n'));
                QVERIFY2(wrapped.size() <= 2, qPrintable(where + ": too long for its button"));
                for (const QString& l : wrapped)
                    QVERIFY2(metrics.horizontalAdvance(l) <= width,
                             qPrintable(where + ": too wide for its button"));
            }
        }
    }
};

// QTEST_MAIN is used because QFontMetrics needs a GUI application for its fonts.
QTEST_MAIN(ChoiceBanksTest)
#include "test_choice_banks.moc"
