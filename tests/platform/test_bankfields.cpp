// The typed reading of question-bank lines: what each kind of field accepts, and which fault a
// line gives first.
#include "platform/BankFields.h"

#include <QTest>

using namespace BankFields;

class TestBankFields : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void fieldKinds_data() {
        QTest::addColumn<int>("rule"); // index into kRules below
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        // 0: integer 0..63; 1: vat cover 15..2415 on the 120 grid; 2: amount; 3: fixed amount;
        // 4: two to four digits; 5: integer -30..30; 6: a clock time in five-minute steps
        const struct {
            int rule;
            const char* value;
            bool accepted;
        } cases[] = {
            {0, "0", true},      {0, "63", true},    {0, "64", false},
            {0, "-1", false},    {0, "", false},     {0, "abc", false},
            {0, "07", false},    {0, " 7", false},   {0, "7 ", false},
            {0, "7,0", false},   {0, "+7", false},   {0, "99999999999999", false},
            {1, "15", true},     {1, "2415", true},  {1, "135", true},
            {1, "700", false},   {1, "2535", false}, {1, "0", false},
            {2, "3,5", true},    {2, "12", true},    {2, "0,05", true},
            {2, "3,50", false},  {2, "abc", false},  {2, "3.5", false},
            {2, "0", false},     {2, "-3", false},   {2, "1.200", false},
            {2, "3,", false},    {2, ",5", false},   {2, "3,555", false},
            {3, "15,75", true},  {3, "3,00", true},  {3, "3,5", false},
            {3, "12", false},    {3, "0,00", false}, {4, "00", true},
            {4, "0955", true},   {4, "0", false},    {4, "12345", false},
            {4, "12a", false},   {5, "-29", true},   {5, "-0", false},
            {5, "-31", false},   {5, "30", true},    {6, "0000", true},
            {6, "2355", true},   {6, "1205", true},  {6, "2400", false},
            {6, "2460", false},  {6, "1207", false}, {6, "905", false},
            {6, "09:05", false},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(c.rule).arg(c.value)))
                << c.rule << QString::fromUtf8(c.value) << c.accepted;
    }

    void fieldKinds() {
        QFETCH(int, rule);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        static const Rule kRules[] = {
            integer(0, 0, 63), integers(0, 0, 15, 2415, 120), amount(0),      fixedAmount(0),
            digits(0, 2, 4),   integer(0, -30, 30),           clockTime(0, 5)};
        QCOMPARE(meets(value, kRules[rule]), accepted);
    }

    void firstFaultOfALine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fault"); // -1 none, -2 too few fields, else the field at fault
        QTest::newRow("good") << "vraag|3|0|2|1" << -1;
        QTest::newRow("more fields than declared") << "vraag|3|0|2|1|extra|" << -1;
        QTest::newRow("short line") << "vraag|3|0|2" << -2;
        QTest::newRow("empty line") << "" << -2;
        QTest::newRow("not a number") << "vraag|abc|0|2|1" << 1;
        QTest::newRow("rank out of range") << "vraag|3|0|2|4" << 4;
        QTest::newRow("rank twice") << "vraag|3|0|2|2" << 2;
        QTest::newRow("first bad field wins") << "vraag|x|y|2|1" << 1;
    }

    void firstFaultOfALine() {
        QFETCH(QString, line);
        QFETCH(int, fault);
        static const Rule kRules[] = {text(0, 0), integer(1, 1, 9), ranks(2, 4, 0, 2)};
        const std::optional<Fault> found = check(line.split(QLatin1Char('|')), kRules);
        if (fault == -1) {
            QVERIFY(!found);
            return;
        }
        QVERIFY(found);
        if (fault == -2) {
            QCOMPARE(found->kind, Fault::Kind::TooFewFields);
            return;
        }
        QCOMPARE(found->kind, Fault::Kind::BadField);
        QCOMPARE(found->field, fault);
    }

    void minimumFieldsCountBesideTheRules() {
        QVERIFY(check({QStringLiteral("a"), QStringLiteral("b")}, {}, 3));
        QVERIFY(!check({QStringLiteral("a"), QStringLiteral("b"), QString()}, {}, 3));
    }

    void faultWordsNameTheLine() {
        QCOMPARE(faultWords({Fault::Kind::TooFewFields}, 7),
                 QStringLiteral("heeft op regel 7 te weinig gegevens"));
        QCOMPARE(faultWords({Fault::Kind::BadField, 1}, 12),
                 QStringLiteral("heeft op regel 12 een gegeven dat niet klopt (gegeven 2)"));
    }
};

QTEST_MAIN(TestBankFields)
#include "test_bankfields.moc"
