// The typed reading of question-bank lines: what each kind of field accepts, and which fault a
// line gives first.
#include "platform/BankFields.h"
#include "services/NumberKeyFilter.h"

#include <QTest>

using namespace BankFields;

// Checks the BankFields rules through check, meets, problemOf, asRead and the answer helpers, each
// rule built from field indexes into a line split on '|'. Each row of a _data slot runs once
// through the test slot of the same name, and the rule tables are static locals, built once per
// test function.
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
            // Rule 0 trims outer blanks and allows leading zeros, so "0000000000063" is 63, but a
            // blank inside, a comma, a plus sign, an empty value or a value past 63 such as
            // fourteen nines fails.
            int rule;
            // Rule 1 takes 15 plus whole steps of 120: 135 = 15 + 120 and 2415 = 15 + 20*120 pass,
            // 700 is off the grid, 2535 is one step past the top and 0 lies below 15.
            const char* value;
            // Rule 2 takes a comma decimal or a whole number but refuses "3,50", "3,555", a point,
            // zero and a sign; rule 3 wants exactly two decimals and refuses "0,00".
            bool accepted;
        } cases[] = {
            {0, "0", true},      {0, "63", true},     {0, "64", false},
            {0, "-1", false},    {0, "", false},      {0, "abc", false},
            {0, "07", true},     {0, " 7", true},     {0, "7 ", true},
            {0, " ", false},     {0, "0 7", false},   {0, "0000000000063", true},
            {0, "7,0", false},   {0, "+7", false},    {0, "99999999999999", false},
            {1, "15", true},     {1, "2415", true},   {1, "135", true},
            {1, "700", false},   {1, "2535", false},  {1, "0", false},
            {2, "3,5", true},    {2, "12", true},     {2, "0,05", true},
            {2, "3,50", false},  {2, "abc", false},   {2, "3.5", false},
            {2, "0", false},     {2, "-3", false},    {2, "1.200", false},
            {2, "3,", false},    {2, ",5", false},    {2, "3,555", false},
            {2, " 3,5 ", true},  {2, "03,5", true},   {2, "00,05", true},
            {3, "15,75", true},  {3, "3,00", true},   {3, "3,5", false},
            {3, "12", false},    {3, "0,00", false},  {3, "015,75 ", true},
            {4, "00", true},     {4, "0955", true},   {4, "0", false},
            {4, "12345", false}, {4, "12a", false},   {5, "-29", true},
            {5, "-0", true},     {5, "-05", true},    {5, "-31", false},
            {5, "30", true},     {6, "0000", true},   {6, "2355", true},
            {6, "1205", true},   {6, "2400", false},  {6, "2460", false},
            {6, "1207", false},  {6, "905", false},   {6, "09:05", false},
            {6, " 0905 ", true}, {4, " 0955 ", true},
        };
        // Row names join the rule number and the value, as "0 '63'", so a failing row shows both.
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(c.rule).arg(c.value)))
                << c.rule << QString::fromUtf8(c.value) << c.accepted;
    }

    void fieldKinds() {
        QFETCH(int, rule);
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        // Index order must match the rule numbers in the rows; rule 5 reads a minus, so "-0" and
        // "-05" pass, and clock times need four digits with hours below 24 and minutes on the
        // five-minute step, so "905", "1207" and "2400" fail.
        static const Rule kRules[] = {
            integer(0, 0, 63), integers(0, 0, 15, 2415, 120), amount(0),      fixedAmount(0),
            digits(0, 2, 4),   integer(0, -30, 30),           clockTime(0, 5)};
        // meets judges one value under one rule, with no line around it.
        QCOMPARE(meets(value, kRules[rule]), accepted);
    }

    void firstFaultOfALine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fault"); // -1 none, -2 too few fields, else the field at fault
        QTest::newRow("good") << "vraag|3|0|2|1" << -1;
        // Fields beyond those the rules use are ignored, even a trailing empty one.
        QTest::newRow("more fields than declared") << "vraag|3|0|2|1|extra|" << -1;
        // Four fields are fewer than the five the ranks need, so the fault is too few fields, not
        // a bad field.
        QTest::newRow("short line") << "vraag|3|0|2" << -2;
        // Splitting an empty string still gives one empty field, which is too few.
        QTest::newRow("empty line") << "" << -2;
        QTest::newRow("not a number") << "vraag|abc|0|2|1" << 1;
        // Fields 2 to 4 must hold each rank from 0 to 2 once, so 4 is out of range at field 4.
        QTest::newRow("rank out of range") << "vraag|3|0|2|4" << 4;
        // A repeated rank is named where it appears the second time, field 4, not at field 3 where
        // 2 first stood.
        QTest::newRow("rank twice") << "vraag|3|0|2|2" << 4;
        // A question of blanks only counts as empty.
        QTest::newRow("an empty question") << " |3|0|2|1" << 0;
        // Fields are checked in order and only the first fault is returned.
        QTest::newRow("first bad field wins") << "vraag|x|y|2|1" << 1;
    }

    void firstFaultOfALine() {
        QFETCH(QString, line);
        QFETCH(int, fault);
        static const Rule kRules[] = {read(0, 0, Role::Question), integer(1, 1, 9),
                                      ranks(2, 4, 0, 2)};
        // check gives no value for a good line, else the first fault with its kind and, for a bad
        // field, its index.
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

    // What a child can give on the screen: typed through the box's filter into its length, one
    // of the choices shown, ranks in the order of the sizes shown, a phrase the buttons compose.
    void answerable_data() {
        QTest::addColumn<int>("rule"); // index into kRules below
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("fault"); // -1 none, else the field at fault
        // Each row's rule indexes the rules array in answerable, and its fault is -1 or a field
        // index.
        const struct {
            const char* name;
            int rule;
            const char* line;
            int fault;
        } cases[] = {
            {"typed: comma", 0, "vraag|4,67", -1},
            {"typed: seven characters", 0, "vraag|1234,56", -1},
            {"typed: a point the filter turns into a comma", 0, "vraag|4.67", -1},
            {"typed: a character the filter refuses", 0, "vraag|4/67", 1},
            {"typed: blanks around it", 0, "vraag| 4,67 ", -1},
            {"typed: a blank inside", 0, "vraag|4 67", 1},
            {"typed: a thousands point", 0, "vraag|40.000", -1},
            {"typed: a thousands point, too long once dropped", 0, "vraag|12.345.600", 1},
            {"typed: a minus sign", 0, "vraag|-4,67", 1},
            {"typed: too long for the box", 0, "vraag|12345,67", 1},
            {"typed: empty", 0, "vraag|", 1},
            {"typed without a filter: signs and blanks", 1, "vraag|+ 3", -1},
            {"typed without a filter: no blank after the sign counts", 1, "vraag|- 123456", -1},
            {"typed without a filter: too long", 1, "vraag|- 1234567", 1},
            {"typed without a filter: a control character", 1, "vraag|3\t3", 1},
            {"chosen: one of the choices", 2, "km|m|cm|mm|m", -1},
            {"chosen: a trailing blank", 2, "km|m|cm|mm|m ", 4},
            {"chosen: in no choice", 2, "km|m|cm|mm|dm", 4},
            {"chosen: empty, like an empty choice", 2, "km||cm|mm|", 4},
            // Accepted forms of one answer, or of three boxes' answers: one typable form is
            // enough, a form that cannot be typed (the empty one too) is never matched.
            {"forms: the other cannot be typed", 6, "vraag|4,67|4.67", -1},
            {"forms: only the other can be typed", 6, "vraag|4.67|4,67", -1},
            {"forms: the other empty", 6, "vraag|4,67|", -1},
            {"forms: a point in the first", 6, "vraag|4.67|", -1},
            {"forms: neither can be typed", 6, "vraag|4/67|12345,67", 1},
            {"forms: both empty", 6, "vraag||", 1},
            {"forms without a filter: signs and blanks", 7, "vraag|-9|- 9", -1},
            {"forms without a filter: both too long", 7, "vraag|-9 graden|- 9 graden", 1},
            {"three boxes: every other form empty", 8, "45|36|81|||", -1},
            {"three boxes: other forms", 8, "45|36|81|45,00|36,00|81,00", -1},
            {"three boxes: untypable other forms", 8, "45|36|81|45.00|36.00|81.00", -1},
            {"three boxes: one typed only in its other form", 8, "45|36.5|81||36,5|", -1},
            {"three boxes: the second has no typable form", 8, "45|36/5|81|45,00|36 5|", 1},
            {"three boxes: all empty", 8, "||||||", 0},
            // Ranks against sizes, as far as they can be read.
            {"unit ranks: the largest highest", 3, "km|mm|m|2|0|1", -1},
            {"unit ranks: out of order", 3, "km|mm|m|2|1|0", 4},
            {"unit ranks: m2 and dm3 as m² and dm³", 3, "km2|m2|dm²|2|1|0", -1},
            {"unit ranks: m2 out of order", 3, "km2|m2|dm²|2|0|1", 4},
            {"unit ranks: beside an unknown unit, two out of order", 3, "km|mijl|m|0|2|1", 3},
            {"unit ranks: an unknown unit beside ranks that agree", 3, "km|mijl|m|2|0|1", -1},
            {"unit ranks: the measure most of them name", 3, "km|kg|m|2|0|1", -1},
            {"unit ranks: a rank twice", 3, "km|mm|m|2|2|1", 4},
            {"quantity ranks: the largest 0", 4, "7,5 m|85 dam|1 km|2|1|0", -1},
            {"quantity ranks: the largest last", 4, "7,5 m|85 dam|1 km|0|1|2", 3},
            {"quantity ranks: the same size twice", 4, "1 dm³|1000 cm³|1 m³|1|2|0", 0},
            {"quantity ranks: the same size in decimals", 4, "0,7 ha|70 a|1 ha|1|2|0", 0},
            {"quantity ranks: \"dag\" a mass", 4, "5 g|3 dag|1 kg|2|1|0", -1},
            {"quantity ranks: \"dag\" a time", 4, "5 u|3 dag|1 week|2|1|0", -1},
            {"quantity ranks: \"dag\" either way, one agrees", 4, "5 g|3 dag|1 week|1|2|0", -1},
            {"quantity ranks: \"dag\" either way, neither agrees", 4, "5 g|3 dag|1 week|0|1|2", 3},
            {"quantity ranks: a decimal point", 4, "0.70 ha|75 a|1 ha|2|1|0", -1},
            {"quantity ranks: a decimal point out of order", 4, "0.70 ha|65 a|1 ha|2|1|0", 3},
            {"quantity ranks: blanks none, two, no-break", 4, "5g|3  dag|1\u00a0kg|2|1|0", -1},
            {"quantity ranks: dm2 for dm²", 4, "2 dm2|150 cm²|1 m2|1|2|0", -1},
            {"quantity ranks: a thousands point", 4, "1.500 m|2 km|3 m|1|0|2", -1},
            {"quantity ranks: a thousands point out of order", 4, "1.500 m|2 km|3 m|0|1|2", 3},
            {"quantity ranks: a lone 0 before a point", 4, "0.500 m|2 m|3 m|2|1|0", -1},
            {"quantity ranks: one size read compares nothing", 4, "veel|weinig|3 m|0|1|2", -1},
            {"composed: a phrase the buttons give", 5, "plaatje|ja", -1},
            {"composed: one they cannot give", 5, "plaatje|nee", 1},
        };
        for (const auto& c : cases)
            QTest::newRow(c.name) << c.rule << QString::fromUtf8(c.line) << c.fault;
    }

    void answerable() {
        QFETCH(int, rule);
        QFETCH(QString, line);
        QFETCH(int, fault);
        // A box of seven characters behind numberKeyDecision: "1234,56" fits and "12345,67" does
        // not, "4.67" becomes "4,67", and "40.000" drops its thousands point to "40000", while
        // "12.345.600" drops to eight characters and fails.
        static const Rule kTyped[] = {text(0, 0), typed(1, 1, 7, numberKeyDecision)};
        // Without a filter the blank after a sign is not counted: "- 123456" reads as seven
        // characters and passes, "- 1234567" as eight and fails.
        static const Rule kUnfiltered[] = {text(0, 0), typed(1, 1, 7, nullptr)};
        // Field 4 must equal one of fields 0 to 3 exactly, so a trailing blank fails, and an empty
        // answer fails even beside an empty choice.
        static const Rule kChoice[] = {text(0, 3), choice(4, 0, 3)};
        // Ranks in fields 3 to 5 for the units in fields 0 to 2, the largest highest: "km|mm|m"
        // needs 2, 0, 1; only readable pairs are compared, so beside "mijl" the ranks of km and m
        // alone decide.
        static const Rule kUnitRanks[] = {text(0, 2), sizeRanks(3, 5, 0, Largest::Highest)};
        // Here the largest gets rank 0: 7,5 m, 85 dam = 850 m and 1 km = 1000 m take 2, 1, 0;
        // "1.500 m" is 1500 m but "0.500 m" is half a metre, and "0.70 ha" is 70 a, below 75 a but
        // above 65 a.
        static const Rule kQuantityRanks[] = {text(0, 2), sizeRanks(3, 5, 0, Largest::Lowest)};
        // The predicate stands for what the answer buttons can compose; only "ja" passes here.
        static const Rule kComposed[] = {
            text(0, 0), composed(1, [](const QString& a) { return a == QLatin1String("ja"); })};
        // Fields 1 and 2 are forms of one answer and one typable form is enough, so "4/67" beside
        // the eight-character "12345,67" fails at field 1.
        static const Rule kForms[] = {text(0, 0), typedForms(1, 2, 7, numberKeyDecision)};
        static const Rule kFormsUnfiltered[] = {text(0, 0), typedForms(1, 2, 7, nullptr)};
        // Three boxes with answers in fields 0 to 2 and other forms in 3 to 5; a box with no
        // typable form is named at its answer field, so an all-empty line fails at field 0.
        static const Rule kThreeBoxes[] = {typedForms(0, 5, 7, numberKeyDecision, 3)};
        // The order must match the rule numbers in answerable_data.
        const Rules rules[] = {kTyped,    kUnfiltered, kChoice,          kUnitRanks, kQuantityRanks,
                               kComposed, kForms,      kFormsUnfiltered, kThreeBoxes};
        const std::optional<Fault> found = check(line.split(QLatin1Char('|')), rules[rule]);
        if (fault == -1) {
            // The message names the unexpected field counting from one.
            QVERIFY2(!found,
                     found ? qPrintable(QStringLiteral("field %1").arg(found->field + 1)) : "");
            return;
        }
        QVERIFY(found);
        QCOMPARE(found->field, fault);
    }

    // Two blocks of one size can never stand in one right order, whatever their ranks: that is
    // named for the two blocks, before any rank that disagrees with the sizes.
    void equalSizesAreNamedForTheirBlocks_data() {
        QTest::addColumn<bool>("units"); // unit ranks, the largest highest; else quantity ranks
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("otherField");
        // Problems are compared as ints, the same as the fetched column.
        const int equal = int(Problem::EqualSizes), against = int(Problem::RanksAgainstSizes);
        // 1 l = 1 dm³, so blocks 0 and 1 can never both stand in order, whatever ranks follow.
        QTest::newRow("units: l and dm³") << true << "l|dm³|ml|2|1|0" << equal << 0 << 1;
        // A rank fault names one field, so its other field is -1.
        QTest::newRow("units: out of order") << true << "km|mm|m|2|1|0" << against << 4 << -1;
        QTest::newRow("quantities: 1 km and 1000 m")
            << false << "5 m|1 km|1000 m|0|1|2" << equal << 1 << 2;
        // 0,7 ha = 70 a, so the equal pair is named even though the ranks are otherwise right.
        QTest::newRow("quantities: in decimals, ranked well otherwise")
            << false << "0,7 ha|70 a|1 ha|1|2|0" << equal << 0 << 1;
        // An unreadable block does not keep 1 km and 1000 m from being named.
        QTest::newRow("quantities: beside one that cannot be read")
            << false << "veel|1 km|1000 m|0|1|2" << equal << 1 << 2;
        QTest::newRow("quantities: out of order")
            << false << "7,5 m|85 dam|1 km|0|1|2" << against << 3 << -1;
    }
    void equalSizesAreNamedForTheirBlocks() {
        QFETCH(bool, units);
        QFETCH(QString, line);
        QFETCH(int, problem);
        QFETCH(int, field);
        QFETCH(int, otherField);
        static const Rule kUnitRanks[] = {text(0, 2), sizeRanks(3, 5, 0, Largest::Highest)};
        static const Rule kQuantityRanks[] = {text(0, 2), sizeRanks(3, 5, 0, Largest::Lowest)};
        // Rules wraps either static table; the fault must be Unanswerable with the exact problem
        // and both blocks.
        const std::optional<Fault> found =
            check(line.split(QLatin1Char('|')), units ? Rules(kUnitRanks) : Rules(kQuantityRanks));
        QVERIFY(found);
        QCOMPARE(found->kind, Fault::Kind::Unanswerable);
        QCOMPARE(int(found->problem), problem);
        QCOMPARE(found->field, field);
        QCOMPARE(found->otherField, otherField);
    }

    // A child's answer matches an accepted form exactly; an empty form is no form.
    void acceptedForms() {
        const QString empty;
        QVERIFY(
            isAccepted(QStringLiteral("4,67"), {QStringLiteral("4,67"), QStringLiteral("4.67")}));
        QVERIFY(
            isAccepted(QStringLiteral("45,00"), {QStringLiteral("45"), QStringLiteral("45,00")}));
        // "45,0" matches neither form, since forms are compared as text, not as values.
        QVERIFY(
            !isAccepted(QStringLiteral("45,0"), {QStringLiteral("45"), QStringLiteral("45,00")}));
        // A leading blank is not trimmed from the answer.
        QVERIFY(!isAccepted(QStringLiteral(" 45"), {QStringLiteral("45"), empty}));
        // An empty answer never matches, not even an empty form.
        QVERIFY(!isAccepted(empty, {QStringLiteral("45"), empty}));
        QVERIFY(!isAccepted(empty, {empty, empty}));
    }

    // A good line is read as its screen uses it: numbers plain, typed forms as the box shows
    // them, quantities as the program writes them, every other text as written.
    void aLineIsReadAsItsScreenUsesIt() {
        // Each rule says how its field is read: " 010 " becomes "10", " 03,5 " and "015,75" lose
        // blanks and leading zeros, " 0705" keeps its four clock digits, the typed form "3.50"
        // becomes "3,50" and "40dam" as a quantity gains a blank, while text, the second form and
        // the caption stay as written.
        static const Rule kRules[] = {read(0, 0, Role::Question),
                                      integer(1, 0, 99),
                                      amount(2),
                                      fixedAmount(3),
                                      clockTime(4, 5),
                                      typedForms(5, 6, 7, numberKeyDecision),
                                      text(7, 7),
                                      quantities(8, 9, Role::Caption),
                                      read(10, 10, Role::Caption)};
        const QStringList line =
            QStringLiteral(" vraag | 010 | 03,5 |015,75| 0705|3.50|3,5 3| 07 |40dam|3,5 dm|40dam")
                .split(u'|');
        QVERIFY(!check(line, kRules));
        QCOMPARE(asRead(line, kRules).join(u'|'),
                 QStringLiteral(" vraag |10|3,5|15,75|0705|3,50|3,5 3| 07 |40 dam|3,5 dm|40dam"));
        // The form as read is exactly what a child types through the filter.
        QVERIFY(isAccepted(QStringLiteral("3,50"), {asRead(line, kRules).at(5)}));
    }

    // An accepted form of a typed answer as a Dutch teacher writes a number, and as the box then
    // shows it: what a child types to be right.
    void aFormIsReadAsATeacherWritesIt_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("filtered"); // through a key filter that makes "." a ","
        QTest::addColumn<QString>("unfiltered");
        const struct {
            const char* written;
            const char* filtered;
            const char* unfiltered;
        } cases[] = {
            {" 9 ", "9", "9"},
            {"+ 9", "+9", "+9"},
            {" - 09 ", "-9", "-9"},
            {"-\u00a0 1.000", "-1000", "-1000"},
            {"- 9 graden", "- 9 graden", "- 9 graden"},
            {"40.000", "40000", "40000"},
            {"12.345.600", "12345600", "12345600"},
            {"1.000,5", "1000,5", "1000,5"},
            {"3.50", "3,50", "3,50"},
            {"0.034", "0,034", "0,034"},
            {"1.5000", "1,5000", "1,5000"},
            {"064", "64", "64"},
            {"0,5", "0,5", "0,5"},
            {"000", "0", "0"},
            {"4,67 m", "4,67 m", "4,67 m"},
            {"4 500", "4 500", "4 500"},
            {"1.000.5", "1,000,5", "1.000.5"},
        };
        // Blanks around and behind a sign go, leading zeros go, as "000" to "0", a point before
        // three digits is dropped unless a lone 0 stands before it, and any other point becomes a
        // comma; text with a unit or a blank inside stays, and only "1.000.5" differs, left as
        // written without the filter.
        for (const auto& c : cases)
            QTest::newRow(c.written)
                << QString::fromUtf8(c.written) << QString::fromUtf8(c.filtered)
                << QString::fromUtf8(c.unfiltered);
    }

    void aFormIsReadAsATeacherWritesIt() {
        QFETCH(QString, written);
        QFETCH(QString, filtered);
        QFETCH(QString, unfiltered);
        // A box length of 20 keeps every case here clear of the length limit.
        static const Rule kFiltered[] = {typedForms(0, 0, 20, numberKeyDecision)};
        static const Rule kUnfiltered[] = {typedForms(0, 0, 20, nullptr)};
        QCOMPARE(asRead({written}, kFiltered).first(), filtered);
        QCOMPARE(asRead({written}, kUnfiltered).first(), unfiltered);
    }

    // A child's answer as it is judged: in a box without a key filter with the forms' point
    // rule and no blank behind its sign, its sign and leading zeros as typed; through a filter as
    // typed.
    void aChildsAnswerIsReadWithTheFormsPointRule_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("judged");
        const char* const cases[][2] = {
            {"2.5", "2,5"},     {" 2,5 ", "2,5"},   {" 2.5", "2,5"},    {"40.000", "40000"},
            {"0.034", "0,034"}, {"-2.5", "-2,5"},   {"- 2.5", "-2,5"},  {"+ 9", "+9"},
            {" +27 ", "+27"},   {"+ 027", "+027"},  {"- 2 C", "- 2 C"}, {"02.5", "02,5"},
            {"064", "064"},     {"2.5 C", "2.5 C"}, {"12.", "12."},
        };
        // Without a filter the point rule applies and blanks around the answer and behind a sign
        // go, but a "+" and leading zeros stay, as "+ 027" to "+027"; text with a unit and "12."
        // stay as typed.
        for (const auto& c : cases)
            QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
    }
    void aChildsAnswerIsReadWithTheFormsPointRule() {
        QFETCH(QString, typed);
        QFETCH(QString, judged);
        QCOMPARE(answerAsJudged(typed, nullptr), judged);
        // Through a key filter the answer is judged exactly as typed.
        QCOMPARE(answerAsJudged(typed, numberKeyDecision), typed);
    }

    // A typed whole number is judged as the number it is, never as its text.
    void aTypedWholeNumberIsJudgedAsANumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("same");
        const struct {
            const char* typed;
            const char* field;
            bool same;
        } cases[] = {
            {"7", "07", true}, {"07", "7", true},  {"05", " 5 ", true}, {"00", "0", true},
            {"", "0", false},  {"5", "50", false}, {"", "", false},     {"7", "abc", false},
        };
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("'%1' against '%2'").arg(c.typed, c.field)))
                << QString::fromLatin1(c.typed) << QString::fromLatin1(c.field) << c.same;
    }
    void aTypedWholeNumberIsJudgedAsANumber() {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(bool, same);
        // Values are compared as numbers, so "07" equals "7" and "05" equals " 5 "; an empty side
        // or a non-number never matches, not even two empty strings.
        QCOMPARE(sameWholeNumber(typed, field), same);
    }

    // A number that is only shown is shown plain; anything else only shown stays as written.
    void aShownNumberIsPlain() {
        // "007" and " 15" are shown as "7" and "15"; "3 stuks" is no number and passes as written.
        static const Rule kRules[] = {shownNumber(0), shownNumber(1), shownNumber(2)};
        const QStringList line{QStringLiteral("007"), QStringLiteral(" 15"),
                               QStringLiteral("3 stuks")};
        QVERIFY(!check(line, kRules));
        QCOMPARE(asRead(line, kRules), (QStringList{QStringLiteral("7"), QStringLiteral("15"),
                                                    QStringLiteral("3 stuks")}));
    }

    // What is wrong with a field, as the teacher is told it.
    void theProblemOfAField_data() {
        QTest::addColumn<int>("rule"); // index into kRules below
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("problem");
        const struct {
            int rule;
            const char* value;
            Problem problem;
        } cases[] = {
            {0, "", Problem::Empty},
            {0, "  ", Problem::Empty},
            {0, "\u200B", Problem::Empty},
            {0, " \u2060\uFEFF\u00AD ", Problem::Empty},
            {1, "", Problem::Empty},
            {1, "x", Problem::NotANumber},
            {1, "1,5", Problem::NotANumber},
            {1, "100", Problem::OutOfRange},
            {2, "3,50", Problem::NotAnAmount},
            {3, "3,5", Problem::NotAFixedAmount},
            {4, "1", Problem::NotDigits},
            {5, "2400", Problem::NotAClockTime},
            // A sign before a number is named, where the screen cannot read the number with it;
            // a whole number reads its "-" and is held to its range.
            {1, "+53", Problem::PlusSign},
            {1, " + 3 ", Problem::PlusSign},
            {1, "-5", Problem::OutOfRange},
            {1, "+x", Problem::NotANumber},
            {2, "+3,5", Problem::PlusSign},
            {2, "-3,5", Problem::MinusSign},
            {3, "-15,75", Problem::MinusSign},
            {4, "-12", Problem::MinusSign},
            {5, "+0705", Problem::PlusSign},
            {6, "", Problem::Empty},
            {6, "1/2", Problem::NotTypable},
            {6, "4 500", Problem::BlankNotTypable},
            {6, "2 m", Problem::NotTypable},
            {6, "12345678", Problem::TooLongForBox},
            {7, " ", Problem::Empty},
            {7, "nee", Problem::NotComposable},
        };
        // On the range 0..99 "-5" is read as -5 and so is out of range, a "+" before a number is
        // named PlusSign, and "+x" is simply not a number.
        for (const auto& c : cases)
            QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(c.rule).arg(c.value)))
                << c.rule << QString::fromUtf8(c.value) << int(c.problem);
    }

    void theProblemOfAField() {
        QFETCH(int, rule);
        QFETCH(QString, value);
        QFETCH(int, problem);
        // Invisible characters such as the zero-width space, word joiner, byte order mark and soft
        // hyphen count as blank, so a caption of them is Empty.
        static const Rule kRules[] = {
            read(0, 0, Role::Caption),
            integer(0, 0, 99),
            amount(0),
            fixedAmount(0),
            digits(0, 2, 4),
            clockTime(0, 5),
            typed(0, 0, 7, numberKeyDecision),
            composed(0, [](const QString& a) { return a == QLatin1String("ja"); })};
        // Every row expects some problem, so a missing one fails at once.
        const std::optional<Problem> found = problemOf(value, kRules[rule]);
        QVERIFY(found);
        QCOMPARE(int(*found), problem);
    }

    // Where numbers below zero can stand (a temperature), "-5" is read as one.
    void aMinusReadsWhereANumberBelowZeroCanStand() {
        // The range reaches below zero, so " -05" passes and reads as "-5", with blank and leading
        // zero gone.
        static const Rule kTemperature[] = {integer(0, -30, 50)};
        QVERIFY(!check({QStringLiteral(" -05")}, kTemperature));
        QCOMPARE(asRead({QStringLiteral(" -05")}, kTemperature), QStringList{QStringLiteral("-5")});
    }

    // A line that the choices or ranks cannot hold is short before it is unanswerable.
    void comparedFieldsAreNeeded() {
        static const Rule kChoice[] = {choice(0, 1, 4)};
        // choice(0, 1, 4) compares field 0 with fields 1 to 4, so fieldsNeeded reports five
        // fields.
        QCOMPARE(fieldsNeeded(kChoice, 0), 5);
        // Two fields are too few, and that is reported before any comparison.
        QCOMPARE(check({QStringLiteral("m"), QStringLiteral("m")}, kChoice)->kind,
                 Fault::Kind::TooFewFields);
    }

    void minimumFieldsCountBesideTheRules() {
        // With no rules the third argument alone sets the minimum: two fields fail, three pass
        // even though the third is empty.
        QVERIFY(check({QStringLiteral("a"), QStringLiteral("b")}, {}, 3));
        QVERIFY(!check({QStringLiteral("a"), QStringLiteral("b"), QString()}, {}, 3));
    }
};

QTEST_MAIN(TestBankFields)
#include "test_bankfields.moc"
