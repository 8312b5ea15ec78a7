// The banks of the figure measure screens: thirteen lines each, every line naming its figure's
// picture, a worked solution whose arithmetic holds, and the answer as the child types it, all
// matching the measures the picture is drawn with.
#include "exercises/figures/ContentSortRules.h"
#include "exercises/figures/FigureCatalogue.h"
#include "platform/DutchNumbers.h"

#include "TestHelpers.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <optional>

using FigureCatalogue::Figure;
using FigureCatalogue::Kind;

namespace {

QString number(double v) {
    return DutchNumbers::text(v, 4);
}

// The value of "a u x b u" or "(a u x b u)" or "a", all factors in `unit`; nothing when it is
// written otherwise.
std::optional<double> product(QString term, const QString& unit, QList<double>* factors) {
    if (term.startsWith(QLatin1Char('(')) && term.endsWith(QLatin1Char(')')))
        term = term.mid(1, term.size() - 2);
    double value = 1;
    for (const QString& factor : term.split(QStringLiteral(" x "))) {
        QString digits = factor;
        if (factor.contains(QLatin1Char(' '))) {
            if (!factor.endsWith(QLatin1Char(' ') + unit))
                return std::nullopt;
            digits = factor.section(QLatin1Char(' '), 0, 0);
        }
        const std::optional<double> n = DutchNumbers::parse(digits);
        if (!n || digits != number(*n))
            return std::nullopt;
        if (factors)
            factors->append(*n);
        value *= *n;
    }
    return value;
}

} // namespace

class TestFigureBanks : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void banks_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("power");
        QTest::newRow("volume") << "inhoudK4.txt" << int(Kind::Block) << "³";
        QTest::newRow("area, level 1") << "vlakte6a.txt" << int(Kind::Rectangle) << "²";
        QTest::newRow("area, level 2") << "vlakte6b.txt" << int(Kind::ThreeParts) << "²";
    }

    void banks() {
        QFETCH(QString, file);
        QFETCH(int, kind);
        QFETCH(QString, power);
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(file, &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const auto figures = FigureCatalogue::all(Kind(kind));
        QCOMPARE(lines.size(), 13);
        QCOMPARE(qsizetype(figures.size()), lines.size());
        QSet<QString> answers;
        for (int i = 0; i < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('|'));
            const Figure& figure = figures[i];
            const QString unit = QString::fromLatin1(figure.unit);
            const QString where = QStringLiteral("%1 line %2").arg(file).arg(i + 1);
            QVERIFY2(f.size() == 4, qPrintable(where));
            QCOMPARE(f[0], QStringLiteral("Beeld\\") + QString::fromLatin1(figure.picture));
            QCOMPARE(f[3], unit + power);
            // The answer: the figure's measure, as the yellow box takes it.
            QCOMPARE(f[2], number(FigureCatalogue::measure(figure)));
            QVERIFY2(f[2].size() <= 7, qPrintable(where));
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+(,\\d+)?$")).match(f[2]).hasMatch(),
                     qPrintable(where));
            answers << f[2];
            // The worked solution: every step equals the answer, the factors are the measures
            // drawn, and it ends in the answer with its unit.
            const QStringList steps = f[1].split(QStringLiteral(" = "));
            QVERIFY2(steps.size() >= 2, qPrintable(where));
            QCOMPARE(steps.last(), f[2] + QLatin1Char(' ') + f[3]);
            QList<double> factors;
            for (int s = 0; s < steps.size() - 1; ++s) {
                double sum = 0;
                for (const QString& term : steps[s].split(QStringLiteral(" + "))) {
                    const std::optional<double> p =
                        product(term, unit, s == 0 ? &factors : nullptr);
                    QVERIFY2(p, qPrintable(where + QStringLiteral(": ") + term));
                    sum += *p;
                }
                QVERIFY2(std::abs(sum - FigureCatalogue::measure(figure)) < 1e-9,
                         qPrintable(where));
            }
            const int measures = Kind(kind) == Kind::Block       ? 3
                                 : Kind(kind) == Kind::Rectangle ? 2
                                                                 : 6;
            QCOMPARE(factors.size(), measures);
            for (int m = 0; m < measures; ++m)
                QCOMPARE(factors[m], figure.m[m]);
        }
        QVERIFY2(answers.size() >= 10, "answers should vary");
    }

    // The content sort's bank: line n holds object n with its picture, name and content; every
    // object with a content has its own place in the list, the others none.
    void contentSortBank() {
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(QStringLiteral("inhoudK5.txt"), &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(lines.size(), 25);
        int withContent = 0;
        for (int n = 1; n <= 25; ++n) {
            const ContentSortRules::Object& o = ContentSortRules::kObjects[n - 1];
            QCOMPARE(o.item, n);
            QCOMPARE(lines[n - 1], QStringLiteral("Beeld\\%1|%2|%3|%4")
                                       .arg(QString::fromLatin1(o.picture))
                                       .arg(n)
                                       .arg(QString::fromUtf8(o.name))
                                       .arg(o.hasContent ? 1 : 0));
            QVERIFY(o.name[0] != 0);
            QCOMPARE(ContentSortRules::slotForItem(n) != 0, o.hasContent);
            withContent += o.hasContent ? 1 : 0;
        }
        QCOMPARE(withContent, 18);
    }
};

QTEST_GUILESS_MAIN(TestFigureBanks)
#include "test_figure_banks.moc"
