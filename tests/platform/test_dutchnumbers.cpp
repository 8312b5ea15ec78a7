/*
 * Checks how DutchNumbers turns numbers into Dutch text and back: text writes a decimal comma with
 * no thousands point, rounds to the decimals asked for and never shows a minus zero; parse takes a
 * comma or a point but only one separator and no exponent; plainNumber reads a number as a teacher
 * writes it; leadingValue reads whatever number a text starts with; and keepMeasuresWhole joins
 * measures with no-break spaces. Each _data slot fills rows whose column names its test slot
 * fetches with QFETCH.
 */
#include "platform/DutchNumbers.h"

#include <QtTest>

class TestDutchNumbers : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void text_data();
    void text();
    void wholeNumbers();
    void parse_data();
    void parse();
    void plainNumber_data();
    void plainNumber();
    void leadingValue_data();
    void leadingValue();
    void keepMeasuresWhole_data();
    void keepMeasuresWhole();
};

void TestDutchNumbers::text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << 3.5 << 10 << "3,5";
    QTest::newRow("whole") << 42.0 << 10 << "42";
    QTest::newRow("below one") << 0.25 << 10 << "0,25";
    QTest::newRow("negative") << -7.0 << 10 << "-7";
    QTest::newRow("no thousands point") << 1234567.5 << 10 << "1234567,5";
    // With two decimals, 2/3 rounds to 0,67; with none, 2.5 gives 3, so a half rounds up here.
    QTest::newRow("rounded to the decimals") << 2.0 / 3.0 << 2 << "0,67";
    // The sum is 0.30000000000000004 in binary; at ten decimals that is 0.3000000000, and the
    // trailing zeros are dropped.
    QTest::newRow("binary noise dropped") << 0.1 + 0.2 << 10 << "0,3";
    QTest::newRow("no decimals") << 2.5 << 0 << "3";
    // Both rows must print "0" with no sign: -0.0 as it is, and -0.001, which rounds to -0,00 at
    // two decimals.
    QTest::newRow("minus zero") << -0.0 << 10 << "0";
    QTest::newRow("rounds to minus zero") << -0.001 << 2 << "0";
}

void TestDutchNumbers::text() {
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(QString, text);
    QCOMPARE(DutchNumbers::text(value, maxDecimals), text);
}

// The long long overload, with no decimals and no thousands point either.
void TestDutchNumbers::wholeNumbers() {
    QCOMPARE(DutchNumbers::text(42LL), QStringLiteral("42"));
    QCOMPARE(DutchNumbers::text(-1000000LL), QStringLiteral("-1000000"));
}

void TestDutchNumbers::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "3,5" << true << 3.5;
    QTest::newRow("point") << "3.5" << true << 3.5;
    QTest::newRow("blanks around") << " 42 " << true << 42.0;
    QTest::newRow("negative") << "-0,25" << true << -0.25;
    QTest::newRow("no leading digit") << ",5" << true << 0.5;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only blanks") << "  " << false << 0.0;
    QTest::newRow("two separators") << "1,2,3" << false << 0.0;
    // Unlike plainNumber, parse refuses a point used as a thousands point.
    QTest::newRow("comma and point") << "1.000,5" << false << 0.0;
    QTest::newRow("only a sign") << "-" << false << 0.0;
    QTest::newRow("trailing letters") << "12abc" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
}

void TestDutchNumbers::parse() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const std::optional<double> parsed = DutchNumbers::parse(text);
    QCOMPARE(parsed.has_value(), ok);
    // Only rows that parse compare a value; the 0.0 in refused rows is never read.
    if (ok)
        QCOMPARE(*parsed, value);
}

// A number as a Dutch teacher writes it, in its plain form; "-" where it is no such number.
void TestDutchNumbers::plainNumber_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("plain");
    // A point before three digits is a thousands point ("40.000"), other points become a decimal
    // comma ("3.50", "0.034", "1234.567"), leading zeros are dropped ("064", "00,5"), and blanks,
    // signs, units or a stray separator refuse the text.
    const char* const cases[][2] = {
        {"40000", "40000"},
        {"40.000", "40000"},
        {"12.345.600", "12345600"},
        {"1.000", "1000"},
        {"1.000,5", "1000,5"},
        {"012.345", "12345"},
        {"3.50", "3,50"},
        {"0.034", "0,034"},
        {"1.5000", "1,5000"},
        {"12.34", "12,34"},
        {"1234.567", "1234,567"},
        {"064", "64"},
        {"0,5", "0,5"},
        {"00,5", "0,5"},
        {"000", "0"},
        {"7", "7"},
        {"1.000.5", "-"},
        {"1.000,5,5", "-"},
        {"3,", "-"},
        {",5", "-"},
        {" 7", "-"},
        {"-7", "-"},
        {"7 m", "-"},
        {"", "-"},
    };
    // Each row is named by its written text, so the last row's name is empty.
    for (const auto& c : cases)
        QTest::newRow(c[0]) << QString::fromLatin1(c[0]) << QString::fromLatin1(c[1]);
}

void TestDutchNumbers::plainNumber() {
    QFETCH(QString, written);
    QFETCH(QString, plain);
    // value_or maps a refused text to "-", the plain value those rows expect.
    QCOMPARE(DutchNumbers::plainNumber(written).value_or(QStringLiteral("-")), plain);
}

void TestDutchNumbers::leadingValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("digits then letters") << "12abc" << 12.0;
    QTest::newRow("leading blanks") << "   7" << 7.0;
    QTest::newRow("point is the separator") << "3.75 m" << 3.75;
    // Only a point is a separator here, so a comma stops the number: "3,75" gives 3, and a second
    // point stops "1.2.3" at 1.2.
    QTest::newRow("comma ends the number") << "3,75" << 3.0;
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("sign") << "-4.5" << -4.5;
    QTest::newRow("plus sign") << "+8" << 8.0;
    // A text with no leading number gives 0 instead of failing, so it cannot be told apart from a
    // written "0".
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("sign alone") << "-x" << 0.0;
}

void TestDutchNumbers::leadingValue() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(DutchNumbers::leadingValue(text), value);
}

// "_" stands for a no-break space.
void TestDutchNumbers::keepMeasuresWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    // Spaces inside a product of measures and between a number and its unit become no-break
    // spaces; those around + and = stay.
    QTest::newRow("product of measures") << "(4 cm x 8 cm) + (2 cm x 3 cm)"
                                         << "(4_cm_x_8_cm) + (2_cm_x_3_cm)";
    QTest::newRow("result with its unit") << "6 + 8 + 3 = 17 cm²"
                                          << "6 + 8 + 3 = 17_cm²";
    QTest::newRow("decimal comma, three factors") << "2,5 dm x 4 dm x 2 dm = 20 dm³"
                                                  << "2,5_dm_x_4_dm_x_2_dm = 20_dm³";
    QTest::newRow("bare numbers") << "4 x 5 = 20"
                                  << "4_x_5 = 20";
    QTest::newRow("degrees, two blanks") << "het is 20  °C"
                                         << "het is 20__°C";
    // An x inside a word, or one with no number before it, is left alone.
    QTest::newRow("x inside words") << "extra max x"
                                    << "extra max x";
    QTest::newRow("no measure") << "900 + 1350 = 2250"
                                << "900 + 1350 = 2250";
}

void TestDutchNumbers::keepMeasuresWhole() {
    QFETCH(QString, text);
    QFETCH(QString, kept);
    // replace changes kept in place, turning each '_' into U+00A0 before the comparison.
    QCOMPARE(DutchNumbers::keepMeasuresWhole(text), kept.replace(QLatin1Char('_'), QChar::Nbsp));
}

// A QCoreApplication is enough, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestDutchNumbers)
#include "test_dutchnumbers.moc"
