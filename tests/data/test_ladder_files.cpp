// Every ladder file that ships with the information screens: its form (UTF-8, LF, one unit a
// line, the unit number first), the Dutch names of the units, and the arithmetic of every
// caption: all captions of one line are the same amount.
#include "TestHelpers.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

// What one unit is worth in the smallest unit of its kind.
using Amounts = QMap<QString, double>;

const Amounts kLength{{"mm", 1},    {"cm", 1e1}, {"dm", 1e2}, {"m", 1e3},
                      {"dam", 1e4}, {"hm", 1e5}, {"km", 1e6}};
const Amounts kLitres{{"ml", 1},    {"cl", 1e1}, {"dl", 1e2}, {"l", 1e3},
                      {"dal", 1e4}, {"hl", 1e5}, {"kl", 1e6}};
const Amounts kMass{{"mg", 1},    {"cg", 1e1}, {"dg", 1e2}, {"g", 1e3},
                    {"dag", 1e4}, {"hg", 1e5}, {"kg", 1e6}};
const Amounts kArea{{"mm²", 1},    {"cm²", 1e2},  {"dm²", 1e4}, {"m²", 1e6}, {"dam²", 1e8},
                    {"hm²", 1e10}, {"km²", 1e12}, {"ca", 1e6},  {"a", 1e8},  {"ha", 1e10}};
const Amounts kVolume{{"mm³", 1},    {"cm³", 1e3},  {"dm³", 1e6}, {"m³", 1e9}, {"dam³", 1e12},
                      {"hm³", 1e15}, {"km³", 1e18}, {"ml", 1e3},  {"l", 1e6},  {"kl", 1e9}};

struct LadderFileSpec {
    const char* file;
    const Amounts* amounts;
    QStringList units;    // line 1 first
    const char* base;     // the unit's Dutch name without prefix: "meter", "vierkante meter"
    int fields;           // 4, or 6 on the equivalence ladders
    QStringList partners; // the equal unit of the second system, line 1 first
    QStringList ladder;   // the whole ladder of the first system, smallest first
    int lastStep;         // field 5: that many units smaller, or 0: the partner's next smaller
};

const QStringList kCubic{"mm³", "cm³", "dm³", "m³", "dam³", "hm³", "km³"};
const QStringList kSquare{"mm²", "cm²", "dm²", "m²", "dam²", "hm²", "km²"};

const LadderFileSpec kFiles[] = {
    {"schaal1.txt", &kLength, {"mm", "cm", "dm", "m", "dam", "hm", "km"}, "meter", 4, {}, {}, 0},
    {"schaal2.txt", &kLitres, {"ml", "cl", "dl", "l", "dal", "hl", "kl"}, "liter", 4, {}, {}, 0},
    {"schaal3.txt", &kMass, {"mg", "cg", "dg", "g", "dag", "hg", "kg"}, "gram", 4, {}, {}, 0},
    {"schaal4.txt", &kArea, kSquare, "vierkante meter", 4, {}, {}, 0},
    {"schaal2b.txt", &kVolume, kCubic, "kubieke meter", 4, {}, {}, 0},
    {"schaal2c.txt",
     &kVolume,
     {"cm³", "dm³", "m³"},
     "kubieke meter",
     6,
     {"ml", "l", "kl"},
     kCubic,
     0},
    {"schaal4b.txt",
     &kArea,
     {"m²", "dam²", "hm²"},
     "vierkante meter",
     6,
     {"ca", "a", "ha"},
     kSquare,
     2},
};

// The unit's name from its abbreviation: "dam²" is "vierkante decameter".
QString dutchName(const QString& unit, const QString& base) {
    static const QMap<QString, QString> prefixes{{"k", "kilo"}, {"h", "hecto"}, {"da", "deca"},
                                                 {"d", "deci"}, {"c", "centi"}, {"m", "milli"},
                                                 {"", ""}};
    const bool power = unit.endsWith(QChar(0xB2)) || unit.endsWith(QChar(0xB3));
    const QString prefix = unit.chopped(power ? 2 : 1); // drop the symbol m, l or g
    const QString adjective = base.section(QLatin1Char(' '), 0, -2);
    const QString name =
        prefixes.value(prefix, QStringLiteral("?")) + base.section(QLatin1Char(' '), -1);
    return adjective.isEmpty() ? name : adjective + QLatin1Char(' ') + name;
}

// "1.000 cm³" as an amount of the smallest unit; nothing when it is not written so.
std::optional<double> amountOf(const QString& caption, const Amounts& amounts) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3}(?:\\.\\d{3})*) (\\S+)$"));
    const QRegularExpressionMatch m = form.match(caption);
    if (!m.hasMatch() || !amounts.contains(m.captured(2)))
        return std::nullopt;
    return QString(m.captured(1)).remove(QLatin1Char('.')).toDouble() * amounts[m.captured(2)];
}

// What is wrong with line k of a file, or empty.
QString lineProblem(const QStringList& f, int k, const LadderFileSpec& spec) {
    if (f.size() != spec.fields)
        return QStringLiteral("%1 fields").arg(f.size());
    const QString unit = spec.units[k - 1];
    if (f[0] != QString::number(k))
        return QStringLiteral("unit number %1").arg(f[0]);
    const QString title = unit + QStringLiteral(" = ") + dutchName(unit, spec.base);
    if (f[1] != title)
        return QStringLiteral("\"%1\" where \"%2\" was expected").arg(f[1], title);
    if (f[2] != QStringLiteral("1 ") + unit)
        return QStringLiteral("field 2 \"%1\"").arg(f[2]);

    // The captions that follow and the unit each is written in; empty: the field stays empty.
    QStringList wanted;
    if (spec.fields == 4) {
        wanted << (k > 1 ? spec.units[k - 2] : QString());
    } else {
        const qsizetype place = spec.ladder.indexOf(unit);
        wanted << spec.partners[k - 1] << spec.ladder.value(place - 1);
        if (spec.lastStep == 2)
            wanted << spec.ladder.value(place - 2);
        else
            wanted << (k > 1 ? spec.partners[k - 2] : QString());
    }
    const double one = spec.amounts->value(unit);
    for (int i = 0; i < wanted.size(); ++i) {
        const QString& caption = f[3 + i];
        if (wanted[i].isEmpty()) {
            if (!caption.isEmpty())
                return QStringLiteral("field %1 should be empty").arg(3 + i);
            continue;
        }
        const std::optional<double> amount = amountOf(caption, *spec.amounts);
        if (!amount || !caption.endsWith(QLatin1Char(' ') + wanted[i]))
            return QStringLiteral("field %1 \"%2\" is not in %3")
                .arg(3 + i)
                .arg(caption, wanted[i]);
        if (*amount != one)
            return QStringLiteral("field %1 \"%2\" is not 1 %3").arg(3 + i).arg(caption, unit);
    }
    return {};
}

} // namespace

class TestLadderFiles : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shippedLadder_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kFiles)); ++i)
            QTest::newRow(kFiles[i].file) << i;
    }
    void shippedLadder() {
        QFETCH(int, index);
        const LadderFileSpec& spec = kFiles[index];
        QStringList lines;
        const QString fault = TestHelpers::readShippedData(QString::fromLatin1(spec.file), &lines);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(lines.size(), spec.units.size());
        QStringList problems;
        for (int k = 1; k <= lines.size(); ++k)
            if (QString p = lineProblem(lines[k - 1].split(QLatin1Char('|')), k, spec);
                !p.isEmpty())
                problems << QStringLiteral("line %1: %2").arg(k).arg(p);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // The checker itself finds a wrong name, a wrong step and a wrong equality.
    void faultsAreFound_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("name") << 0 << 5 << "5|dam = decimeter|1 dam|10 m";
        QTest::newRow("step") << 3 << 4 << "4|m² = vierkante meter|1 m²|10 dm²";
        QTest::newRow("unit number") << 1 << 3 << "4|dl = deciliter|1 dl|10 cl";
        QTest::newRow("thousands") << 4 << 2 << "2|cm³ = kubieke centimeter|1 cm³|1000 mm³";
        QTest::newRow("partner") << 5 << 2
                                 << "2|dm³ = kubieke decimeter|1 dm³|1 ml|1.000 cm³|1.000 ml";
        QTest::newRow("two steps")
            << 6 << 3 << "3|hm² = vierkante hectometer|1 hm²|1 ha|100 dam²|1.000 m²";
        QTest::newRow("last bar") << 5 << 1
                                  << "1|cm³ = kubieke centimeter|1 cm³|1 ml|1.000 mm³|1 ml";
    }
    void faultsAreFound() {
        QFETCH(int, index);
        QFETCH(int, line);
        QFETCH(QString, text);
        QVERIFY(!lineProblem(text.split(QLatin1Char('|')), line, kFiles[index]).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLadderFiles)
#include "test_ladder_files.moc"
