// Every question bank that ships with the typed-answer drills: its file, its line format, the
// answers as a child types them, and the arithmetic of every question.
#include "platform/DutchNumbers.h"

#include "TestHelpers.h"
#include "UnitFactors.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

constexpr int kLinesRead = 26; // lines 1 to 25 are read; line 26 is written as well
constexpr int kAnswerBox = 7;  // the yellow box takes at most 7 characters

// Kind picks the arithmetic check in lineProblem. Percent lines have four fields and no unit, and
// Temperature answers use the looser answer pattern.
enum class Kind { Conversion, Money, Temperature, Percent };

using UnitTable = QMap<QString, double>;

// Maps each unit name of a topic to its factor. Amounts are multiplied into the table's base and
// divided out again, so only the ratios between factors matter.
UnitTable unitTable(const QString& topic) {
    return UnitFactors::of(topic);
}

// topic is only read in the Conversion case; the other banks leave it empty.
struct Bank {
    const char* file;
    Kind kind;
    const char* topic; // unit table of a conversion bank
};

// Feeds one shippedBank row per file, and bankNamed looks up the broken-line rows' banks here.
constexpr Bank kBanks[] = {
    {"lengte2a.txt", Kind::Conversion, "lengte"},
    {"lengte2b.txt", Kind::Conversion, "lengte"},
    {"massa2a.txt", Kind::Conversion, "massa"},
    {"massa2b.txt", Kind::Conversion, "massa"},
    {"inhoudL2a.txt", Kind::Conversion, "inhoudL"},
    {"inhoudL2b.txt", Kind::Conversion, "inhoudL"},
    {"inhoudK2a.txt", Kind::Conversion, "inhoudK"},
    {"inhoudK2b.txt", Kind::Conversion, "inhoudK"},
    {"vlakte2a.txt", Kind::Conversion, "vlakte"},
    {"vlakte2b.txt", Kind::Conversion, "vlakte"},
    {"vlakteL2.txt", Kind::Conversion, "land"},
    {"tijd2a.txt", Kind::Conversion, "tijd"},
    {"tijd2b.txt", Kind::Conversion, "tijd"},
    {"geld2a.txt", Kind::Money, ""},
    {"geld2b.txt", Kind::Money, ""},
    {"temperatuur2.txt", Kind::Temperature, ""},
    {"procent2.txt", Kind::Percent, ""},
};

// The fields in file order; unit stays empty for percent lines, which have no fifth field.
struct Line {
    QString question, explanation, answer1, answer2, unit;
};

// A number as the questions and explanations write it: thousands point, decimal comma.
std::optional<double> writtenNumber(const QString& text) {
    // Each point must be followed by exactly three digits, and the first group may have only one
    // to three. "4.500" passes, while "4500", "1.00" and "10.00" fail. The points are then removed
    // and the rest, with its decimal comma, is parsed.
    static const QRegularExpression dutch(QStringLiteral("^[-+]?\\d{1,3}(\\.\\d{3})*(,\\d+)?$"));
    if (!dutch.match(text).hasMatch())
        return std::nullopt;
    QString plain = text;
    plain.remove(QLatin1Char('.'));
    return DutchNumbers::parse(plain);
}

// Every expected answer goes through this one formatter. The trailing-zero row relies on its text
// for 7.1 differing from "7,10".
QString typed(double value) {
    return DutchNumbers::text(value, 9);
}

// Blanks are removed first, so a spelling like "+ 3" can be read. Both values then go through
// typed, so they count as equal when their texts match, not by exact double comparison.
bool sameValue(const QString& answer, double value) {
    QString plain = answer;
    plain.remove(QLatin1Char(' '));
    const std::optional<double> v = DutchNumbers::parse(plain);
    return v && typed(*v) == typed(value);
}

// The worked explanation ends in the answer (thousands points allowed) and the unit.
QString explanationProblem(const Line& line) {
    // Percent lines have no unit, so the tail is empty and every explanation passes the endsWith
    // check.
    const QString tail = line.unit.isEmpty() ? QString() : QLatin1Char(' ') + line.unit;
    if (!line.explanation.endsWith(tail))
        return QStringLiteral("explanation does not end with the unit");
    // The last word before the unit is the written answer. "4.500" becomes "4500" once its points
    // are removed and must then equal answer1, while writtenNumber checks that the points stand in
    // threes.
    const QString last = line.explanation.chopped(tail.size()).section(QLatin1Char(' '), -1);
    QString plain = last;
    plain.remove(QLatin1Char('.'));
    if (!writtenNumber(last) || plain != line.answer1)
        return QStringLiteral("explanation ends with %1, not the answer").arg(last);
    return {};
}

QString conversionProblem(const Line& line, const UnitTable& units) {
    // Captures the target unit and the amount, which may join several parts with " en ".
    static const QRegularExpression form(QStringLiteral("^Hoeveel (\\S+) is (.+) \\?$"));
    const QRegularExpressionMatch m = form.match(line.question);
    if (!m.hasMatch() || !units.contains(m.captured(1)))
        return QStringLiteral("question not of the form 'Hoeveel <unit> is <amount> ?'");
    double smallest = 0;
    // Each part is a number and a unit, and all parts are summed in the table's base before one
    // division into the target. For the dam rows, 71.000 mm divided by dam's ratio of 10.000 mm
    // gives 7,1.
    for (const QString& part : m.captured(2).split(QStringLiteral(" en "))) {
        const QStringList words = part.split(QLatin1Char(' '));
        const std::optional<double> n = writtenNumber(words.value(0));
        if (words.size() != 2 || !n || !units.contains(words[1]))
            return QStringLiteral("amount '%1' not understood").arg(part);
        smallest += *n * units[words[1]];
    }
    // This is checked only after the amounts, so a line that also has an unreadable amount reports
    // the amount.
    if (line.unit != m.captured(1))
        return QStringLiteral("unit label %1 differs from the question").arg(line.unit);
    const double value = smallest / units[m.captured(1)];
    // The texts are compared through typed, so a value such as 71000 / 10000 is matched by its
    // written form rather than by its exact double.
    if (line.answer1 != typed(value))
        return QStringLiteral("answer %1, expected %2").arg(line.answer1, typed(value));
    return {};
}

QString moneyProblem(const Line& line) {
    // The question must end in " = ….. €  ?", with two blanks before the question mark.
    static const QRegularExpression form(QStringLiteral("^(.+) = …\\.\\. €  \\?$"));
    const QRegularExpressionMatch m = form.match(line.question);
    if (!m.hasMatch())
        return QStringLiteral("question not of the form '<sum> = ….. €  ?'");
    // amount unit [op amount unit]...: work in whole cents
    const QStringList words = m.captured(1).split(QLatin1Char(' '));
    // Words run amount, unit, operator, amount, unit, so n terms make 3n - 1 words: 2 for one
    // term, 5 for two. Any other count is refused.
    if (words.size() % 3 != 2)
        return QStringLiteral("sum not understood");
    long long cents = 0;
    for (int i = 0; i < words.size(); i += 3) {
        const std::optional<double> n = writtenNumber(words[i]);
        const QString unit = words[i + 1];
        if (!n || (unit != QStringLiteral("€") && unit != QLatin1String("cent")))
            return QStringLiteral("amount '%1 %2' not understood").arg(words[i], unit);
        // Rounding to whole cents keeps the sum exact: 2,75 € becomes 275 and 74 cent stays 74.
        const long long c = std::llround(unit == QLatin1String("cent") ? *n : *n * 100);
        // The first amount has no word before it and is always added; every later amount needs "+"
        // or "-" just before it.
        const bool minus = i > 0 && words[i - 1] == QLatin1String("-");
        if (i > 0 && !minus && words[i - 1] != QLatin1String("+"))
            return QStringLiteral("operator '%1' not understood").arg(words[i - 1]);
        cents += minus ? -c : c;
    }
    if (line.unit != QStringLiteral("€"))
        return QStringLiteral("unit label is not €");
    // Cents are written as euros, a comma and two digits: 137 cents give "1,37", and 500 give
    // "5,00", which is why a bare "5" fails. A negative total always fails.
    const QString expected =
        QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
    if (cents < 0 || line.answer1 != expected)
        return QStringLiteral("answer %1, expected %2").arg(line.answer1, expected);
    return {};
}

QString temperatureProblem(const Line& line) {
    // Collects every "<number> °C" in the question; exactly two are needed, the start and the
    // change, and the change may not be negative.
    static const QRegularExpression degrees(QStringLiteral("(-?\\d+) °C"));
    QList<int> values;
    for (const QRegularExpressionMatch& m : degrees.globalMatch(line.question))
        values << m.captured(1).toInt();
    // Exactly one of the two words must appear, since rises == falls holds both when neither is
    // present and when both are.
    const bool rises = line.question.contains(QStringLiteral(" stijgt "));
    const bool falls = line.question.contains(QStringLiteral(" daalt "));
    if (values.size() != 2 || rises == falls || values[1] < 0)
        return QStringLiteral("question needs a start, 'stijgt' or 'daalt' and a change in °C");
    // For the wrong-sign row, 2 °C falling by 5 gives -3, so the answer 3 is caught.
    const int result = rises ? values[0] + values[1] : values[0] - values[1];
    if (line.unit != QStringLiteral("°C"))
        return QStringLiteral("unit label is not °C");
    // QString::number writes no plus sign, so a positive result must stand in answer1 as bare
    // digits.
    if (line.answer1 != QString::number(result))
        return QStringLiteral("answer %1, expected %2").arg(line.answer1).arg(result);
    return {};
}

QString percentProblem(const Line& line) {
    // A failed match leaves empty captures, which fail writtenNumber's pattern, so every way of
    // missing the form gets the same message.
    static const QRegularExpression form(QStringLiteral("^Hoeveel is (\\S+) % van (\\S+) \\?$"));
    const QRegularExpressionMatch m = form.match(line.question);
    const std::optional<double> p = writtenNumber(m.captured(1));
    const std::optional<double> of = writtenNumber(m.captured(2));
    if (!m.hasMatch() || !p || !of)
        return QStringLiteral("question not of the form 'Hoeveel is <p> % van <n> ?'");
    // 12 % of 450 is 54, so the wrong-percentage row's 45 fails here.
    const double value = *p * *of / 100;
    if (line.answer1 != typed(value))
        return QStringLiteral("answer %1, expected %2").arg(line.answer1, typed(value));
    return {};
}

// The characters a child can get into the box: the key filter lets through digits and the
// comma; the temperature box has no filter, and its answers may carry a sign and a blank.
QString answerProblem(const QString& answer, Kind kind) {
    static const QRegularExpression filtered(QStringLiteral("^[0-9,]+$"));
    static const QRegularExpression signedForm(QStringLiteral("^[0-9,+\\- ]+$"));
    // kAnswerBox caps the length: the eight-character 12000000 in the too-long row fails here.
    if (answer.isEmpty() || answer.size() > kAnswerBox)
        return QStringLiteral("answer '%1' empty or longer than %2").arg(answer).arg(kAnswerBox);
    // A blank at either end is refused even in the temperature box, so "500 " fails while an inner
    // blank, as in "+ 3", can pass.
    if (answer.trimmed() != answer)
        return QStringLiteral("answer '%1' has a blank at an end").arg(answer);
    const auto& allowed = kind == Kind::Temperature ? signedForm : filtered;
    if (!allowed.match(answer).hasMatch())
        return QStringLiteral("answer '%1' has a character the box refuses").arg(answer);
    return {};
}

QString lineProblem(const QString& text, const Bank& bank) {
    const QStringList f = text.split(QLatin1Char('|'));
    // Percent lines have four fields and the others five; the missing-field row fails on this
    // count.
    const int fields = bank.kind == Kind::Percent ? 4 : 5;
    if (f.size() != fields)
        return QStringLiteral("%1 fields, expected %2").arg(f.size()).arg(fields);
    // f.value(4) gives an empty unit for four-field lines instead of reading past the list.
    const Line line{f[0], f[1], f[2], f[3], f.value(4)};
    if (line.question.isEmpty() || line.explanation.isEmpty() ||
        (fields == 5 && line.unit.isEmpty()))
        return QStringLiteral("empty question, explanation or unit");
    // Both answers are checked against the box before any arithmetic, so a line that cannot be
    // typed is reported as such even when its sum is also wrong.
    for (const QString& answer : {line.answer1, line.answer2})
        if (const QString p = answerProblem(answer, bank.kind); !p.isEmpty())
            return p;
    QString problem;
    switch (bank.kind) {
    case Kind::Conversion:
        problem = conversionProblem(line, unitTable(QString::fromLatin1(bank.topic)));
        break;
    case Kind::Money:
        problem = moneyProblem(line);
        break;
    case Kind::Temperature:
        problem = temperatureProblem(line);
        break;
    case Kind::Percent:
        problem = percentProblem(line);
        break;
    }
    if (!problem.isEmpty())
        return problem;
    // answer1 must parse, and answer2 must give the same typed text once its blanks are removed,
    // so two spellings of one value pass but two different values fail.
    const std::optional<double> value = DutchNumbers::parse(line.answer1);
    if (!value || !sameValue(line.answer2, *value))
        return QStringLiteral("second answer %1 differs from %2").arg(line.answer2, line.answer1);
    // The explanation check runs last, only for lines that passed everything else.
    return explanationProblem(line);
}

// A file missing from kBanks falls back to the first bank, so its lines are checked as lengte
// conversions rather than reported as unknown.
const Bank& bankNamed(const QString& file) {
    for (const Bank& bank : kBanks)
        if (file == QLatin1String(bank.file))
            return bank;
    return kBanks[0];
}

} // namespace

class TestBanks : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shippedBank_data();
    void shippedBank();
    void brokenLinesAreCaught_data();
    void brokenLinesAreCaught();
};

// One data row per bank, named after its file.
void TestBanks::shippedBank_data() {
    QTest::addColumn<QString>("file");
    for (const Bank& bank : kBanks)
        QTest::newRow(bank.file) << QString::fromLatin1(bank.file);
}

void TestBanks::shippedBank() {
    QFETCH(QString, file);
    QStringList lines;
    // readShippedData fills lines and returns an empty text on success or a description of the
    // fault.
    const QString fault = TestHelpers::readShippedData(file, &lines);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The bank must hold at least kLinesRead lines; lines beyond that are still checked in the
    // loop below.
    QVERIFY2(lines.size() >= kLinesRead, qPrintable(QString::number(lines.size()) + " lines"));
    QStringList problems;
    QSet<QString> questions;
    for (int i = 0; i < lines.size(); ++i) {
        QString problem = lineProblem(lines[i], bankNamed(file));
        const QString question = lines[i].section(QLatin1Char('|'), 0, 0);
        // A repeat is reported only for a line that is otherwise sound, so a broken line keeps its
        // own fault; the question is recorded either way.
        if (problem.isEmpty() && questions.contains(question))
            problem = QStringLiteral("question repeated");
        questions.insert(question);
        if (!problem.isEmpty())
            problems << QStringLiteral("line %1: %2").arg(i + 1).arg(problem);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The checker itself: each of these lines holds one fault that must be reported.
void TestBanks::brokenLinesAreCaught_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    // The shared question and explanation up to the final answer; each row appends its own tail
    // holding one fault.
    const QString dam =
        QStringLiteral("Hoeveel dam is 71.000 mm ?|1 dam is 10 m. 10 m is 10.000 mm, "
                       "dus 71.000 mm is 71.000 : 10.000 = ");
    // 71.000 mm is 7,1 dam, so 71 fails the conversion.
    QTest::newRow("wrong conversion") << "lengte2b.txt" << dam + "71 dam|71|71|dam";
    // The answers are right, but the explanation ends in 7,2, which differs from answer1.
    QTest::newRow("explanation disagrees") << "lengte2b.txt" << dam + "7,2 dam|7,1|7,1|dam";
    QTest::newRow("unit label differs") << "lengte2b.txt" << dam + "7,1 dam|7,1|7,1|m";
    // 7,10 is the right value but not as typed writes it, so the text comparison fails.
    QTest::newRow("trailing zero") << "lengte2b.txt" << dam + "7,1 dam|7,10|7,1|dam";
    QTest::newRow("second answer differs") << "lengte2b.txt" << dam + "7,1 dam|7,1|71|dam";
    // The thousands point in 4.500 is refused by the digits-and-comma pattern of a filtered box.
    QTest::newRow("thousands point in answer")
        << "massa2a.txt"
        << "Hoeveel g is 4,5 kg ?|1 kg is 1.000 g, dus 4,5 x 1.000 = 4.500 g|4.500|4500|g";
    QTest::newRow("blank in answer")
        << "massa2a.txt"
        << "Hoeveel g is 5 hg ?|1 hg is 100 g, dus 5 x 100 = 500 g|500 |500|g";
    QTest::newRow("too long for the box")
        << "vlakte2b.txt"
        << "Hoeveel mm² is 12 m² ?|1 m² is 1.000.000 mm², dus 12 x 1.000.000 = 12.000.000 mm²|"
           "12000000|12000000|mm²";
    // The row relies on "uur" not being a key of the tijd unit table.
    QTest::newRow("unknown unit")
        << "tijd2a.txt"
        << "Hoeveel min is 2 uur ?|1 u is 60 min, dus 2 x 60 = 120 min|120|120|min";
    QTest::newRow("missing field")
        << "tijd2a.txt"
        << "Hoeveel min is 2 u ?|1 u is 60 min, dus 2 x 60 = 120 min|120|120";
    // 74 + 63 cents make 1,37 €, not 1,47.
    QTest::newRow("wrong sum") << "geld2a.txt"
                               << QStringLiteral("74 cent + 63 cent = ….. €  ?|0,74 € + 0,63 € = "
                                                 "1,47 €|1,47|1,47|€");
    // 500 cents are written "5,00", so the answer "5" fails.
    QTest::newRow("money without cents")
        << "geld2a.txt" << QStringLiteral("2,75 € + 2,25 € = ….. €  ?|dus 5 €|5|5|€");
    QTest::newRow("wrong sign")
        << "temperatuur2.txt"
        << QStringLiteral("Het is 2 °C. De temperatuur daalt 5 °C. Hoe warm is het dan ?|"
                          "De temperatuur is nu 3 °C|3|+ 3|°C");
    // The temperature pattern would take a minus, but a lengte bank uses the filtered pattern,
    // which refuses it.
    QTest::newRow("minus in a filtered box")
        << "lengte2a.txt"
        << "Hoeveel m is 5 dm ?|1 m is 10 dm, dus 5 : 10 = -0,5 m|-0,5|-0,5|m";
    QTest::newRow("wrong percentage")
        << "procent2.txt"
        << "Hoeveel is 12 % van 450 ?|1 % van 450 is 4,5 dus 12 x 4,5 = 45|45|45";
}

void TestBanks::brokenLinesAreCaught() {
    QFETCH(QString, file);
    QFETCH(QString, line);
    // Only that some problem is reported is checked, not which one, so a row could pass by
    // tripping a different check than its name says.
    QVERIFY(!lineProblem(line, bankNamed(file)).isEmpty());
}

QTEST_GUILESS_MAIN(TestBanks)
#include "test_banks.moc"
