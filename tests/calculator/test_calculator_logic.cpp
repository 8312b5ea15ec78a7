/*
 * Checks the calculator's key logic without any window. NumberFromText and TextFromNumber are
 * tested on their own with data rows. Whole key sequences are replayed through the pressed helper,
 * which turns a string of key letters into CalculatorLogic calls and returns the calculator in its
 * final state. Each keySequences row then compares three outputs side by side: the display text,
 * the operator sign and the font point size. Two further tests look at the operands and the copy
 * after too-long input and after the error path.
 */
#include "calculator/CalculatorLogic.h"
#include "calculator/CalculatorNumbers.h"

#include <QTest>

namespace {

// Presses keys as the child would: digits, "," "+" "-" "x" ":" "=" and "W" for "Wissen".
CalculatorLogic pressed(const QString& keys) {
    // A fresh calculator per call, so no row can inherit state from another; every sequence starts
    // from the state the "just opened" row describes.
    CalculatorLogic calculator;
    for (const QChar key : keys) {
        // The key's place in "+-x:" is the operator index: '+' is 0, '-' is 1, 'x' is 2 and ':' is
        // 3. The window test's press helper uses the same string to name its buttons, keeping both
        // helpers in step.
        const int operatorIndex = QStringLiteral("+-x:").indexOf(key);
        // A character outside the listed keys falls through every branch and is skipped, so a typo
        // in a row's key string gives a shorter sequence rather than a failure.
        if (key.isDigit())
            calculator.digitKey(key.digitValue());
        else if (key == u',')
            calculator.decimalKey();
        else if (operatorIndex >= 0)
            calculator.operatorKey(operatorIndex);
        else if (key == u'=')
            calculator.resultKey();
        else if (key == u'W')
            calculator.clearKey();
    }
    return calculator;
}

} // namespace

class TestCalculatorLogic : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Among these rows, only an exponent past a double's range and a run of 400 nines make the
    // text unreadable. Blanks, tabs and line feeds are skipped, a second point or a comma stops
    // reading, and a lone sign or point reads as 0.
    void numberFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<double>("value");
        QTest::newRow("blanks inside are skipped") << " 5 3" << true << 53.0;
        QTest::newRow("point without digits") << " 5." << true << 5.0;
        QTest::newRow("blank after the point") << ". 5" << true << 0.5;
        // " 5.. 3" reads 5 because the second point stops reading, so the " 3" after it is never
        // joined on, unlike the blank inside " 5 3".
        QTest::newRow("a second point ends it") << " 5.. 3" << true << 5.0;
        QTest::newRow("a comma ends it") << "5,3" << true << 5.0;
        QTest::newRow("tabs and line feeds") << "\t7\n" << true << 7.0;
        // Empty text is readable and gives 0, so has_value cannot tell an empty operand from a
        // typed zero; the key sequences rely on this.
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("no digits") << "-." << true << 0.0;
        QTest::newRow("negative fraction") << "-.25" << true << -0.25;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("exponent") << " 1.23456789012346E+15" << true << 1.23456789012346e15;
        // The blank is skipped and the 9 joins the exponent, giving E+169. That is still within a
        // double, so 1e169 is expected.
        QTest::newRow("digit after the exponent") << " 1E+16 9" << true << 1e169;
        QTest::newRow("E without digits") << "1E" << true << 1.0;
        // An exponent of 1578 is past a double's largest value of about 1.8e308, so nothing is
        // returned; the 0.0 is never compared because readable is false.
        QTest::newRow("beyond a double") << " 1.23456789012346E+1578" << false << 0.0;
        // Underflow is handled unlike overflow: 1E-400 reads as 0 and stays readable.
        QTest::newRow("too small reads 0") << "1E-400" << true << 0.0;
        // Four hundred nines are about 1e400, beyond a double, so this row fails to read just like
        // the large exponent above.
        QTest::newRow("many digits") << QString(400, u'9') << false << 0.0;
    }
    void numberFromText() {
        QFETCH(QString, text);
        QFETCH(bool, readable);
        QFETCH(double, value);
        const auto read = NumberFromText(text);
        // Checking has_value first means a missing value fails on this line rather than on the
        // dereference below.
        QCOMPARE(read.has_value(), readable);
        if (readable)
            QCOMPARE(*read, value);
    }

    // The expected texts show the format. A leading blank stands where a minus would go, and a
    // zero before the point is dropped. At most 15 significant digits are kept. From 10^15 up, or
    // below 0.0001, the text switches to a mantissa with E and a signed exponent of at least two
    // digits.
    void textFromNumber_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7.0 << " 7";
        QTest::newRow("0") << 0.0 << " 0";
        // Minus zero shows a blank sign like plain zero, so the sign column follows the shown
        // value rather than the sign bit.
        QTest::newRow("minus zero") << -0.0 << " 0";
        QTest::newRow("-2") << -2.0 << "-2";
        QTest::newRow("0.5") << 0.5 << " .5";
        QTest::newRow("-0.25") << -0.25 << "-.25";
        QTest::newRow("1/3") << 1.0 / 3 << " .333333333333333";
        QTest::newRow("10/3") << 10.0 / 3 << " 3.33333333333333";
        // 0.1 + 0.2 is 0.30000000000000004 as a double. Rounded to 15 significant digits it is
        // .300000000000000, and dropping the trailing zeros leaves .3.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << " .3";
        QTest::newRow("trailing zeros") << 1200.0 << " 1200";
        QTest::newRow("15 digits") << 999999999999999.0 << " 999999999999999";
        // Sixteen digits no longer fit, so the mantissa is rounded to 15 digits, 1.23456789012346,
        // and the exponent follows.
        QTest::newRow("16 digits") << 1234567890123456.0 << " 1.23456789012346E+15";
        // 999999999999999.9 rounds at 15 digits to 1000000000000000, which has 16 digits, so it
        // shows as 1E+15 instead of a plain number.
        QTest::newRow("rounds up to 10^15") << 999999999999999.9 << " 1E+15";
        QTest::newRow("large") << -1e100 << "-1E+100";
        QTest::newRow("0.0001 plain") << 0.0001 << " .0001";
        // 0.000015 is below 0.0001, so it shows as 1.5E-05, with the exponent padded to two
        // digits.
        QTest::newRow("below 0.0001") << 0.000015 << " 1.5E-05";
    }
    void textFromNumber() {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(TextFromNumber(number), text);
    }

    void keySequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("points");
        // An opened calculator shows "0" with no sign blank, while a typed 1 shows " 1". The
        // points column is 24 until a text outgrows it: " 12345678901" (12 characters) stays at
        // 24, " 123456789012" (13) drops to 18.
        QTest::newRow("just opened") << ""
                                     << "0"
                                     << "" << 24;
        QTest::newRow("1") << "1"
                           << " 1"
                           << "" << 24;
        QTest::newRow("12") << "12"
                            << " 12"
                            << "" << 24;
        QTest::newRow("12+") << "12+"
                             << " 12"
                             << "+" << 24;
        // Typing after an operator starts the second number and clears the sign, which comes back
        // only as '=' with the result.
        QTest::newRow("12+3") << "12+3"
                              << " 3"
                              << "" << 24;
        QTest::newRow("12+3=") << "12+3="
                               << " 15"
                               << "=" << 24;
        QTest::newRow("leading zero dropped") << "07"
                                              << " 7"
                                              << "" << 24;
        // While typing, the display keeps what was typed: "0," shows " 0." and "1,50" keeps its
        // trailing zero, though TextFromNumber would drop both.
        QTest::newRow("0,") << "0,"
                            << " 0."
                            << "" << 24;
        // Once a digit follows the point, the leading zero goes, as in TextFromNumber's " .5".
        QTest::newRow("0,5") << "0,5"
                             << " .5"
                             << "" << 24;
        QTest::newRow("5,0") << "5,0"
                             << " 5.0"
                             << "" << 24;
        QTest::newRow("5,05") << "5,05"
                              << " 5.05"
                              << "" << 24;
        QTest::newRow("2,001") << "2,001"
                               << " 2.001"
                               << "" << 24;
        QTest::newRow("1,50") << "1,50"
                              << " 1.50"
                              << "" << 24;
        QTest::newRow("second point ends the number") << "5,,3"
                                                      << " 5"
                                                      << "" << 24;
        QTest::newRow("3-5=") << "3-5="
                              << "-2"
                              << "=" << 24;
        // 1:3= gives the 17-character " .333333333333333", which takes the 18-point font.
        QTest::newRow("1:3=") << "1:3="
                              << " .333333333333333"
                              << "=" << 18;
        // There is no precedence: pressing x works out 7+5 to 12 first, and 12x2 then gives 24.
        QTest::newRow("left to right") << "7+5x2="
                                       << " 24"
                                       << "=" << 24;
        // The empty operand between two operators reads as 0: '-' works out 5+0 = 5 and stores
        // '-', so 5-3 gives 2.
        QTest::newRow("operator after operator") << "5+-3="
                                                 << " 2"
                                                 << "=" << 24;
        // Here the same rule shows plainly: ':' works out 5x0 = 0 before it is stored, and 0:3
        // gives 0 rather than 5:3.
        QTest::newRow("empty right operand") << "5x:3="
                                             << " 0"
                                             << "=" << 24;
        // Division by zero, 0:0 included, shows "-E-", and the sign stays '='.
        QTest::newRow("8:0=") << "8:0="
                              << "-E-"
                              << "=" << 24;
        QTest::newRow("0:0=") << "0:0="
                              << "-E-"
                              << "=" << 24;
        // 8:= divides by the empty operand, read as 0, so it errors as well.
        QTest::newRow("divide by nothing") << "8:="
                                           << "-E-"
                                           << "=" << 24;
        // When '+' works out 8 divided by the empty operand, the error shows with no sign: the
        // error path clears the pending operator.
        QTest::newRow("divide by nothing, operator") << "8:+"
                                                     << "-E-"
                                                     << "" << 24;
        QTest::newRow("after -E- a new number") << "8:0=2"
                                                << " 2"
                                                << "" << 24;
        // After an error, an operator leaves the display empty and shows its sign, because the
        // error path has cleared the first operand.
        QTest::newRow("after -E- an operator") << "8:0=+"
                                               << ""
                                               << "+" << 24;
        // '+' alone stores an empty first operand, so +4= works out 0+4 and shows 4.
        QTest::newRow("+ at the start") << "+"
                                        << ""
                                        << "+" << 24;
        QTest::newRow("+4=") << "+4="
                             << " 4"
                             << "=" << 24;
        // A digit after '=' starts a fresh number, while an operator after '=' carries the result
        // on: 4x3 gives 12.
        QTest::newRow("digit after =") << "2+2=7"
                                       << " 7"
                                       << "" << 24;
        QTest::newRow("operator after =") << "2+2=x3="
                                          << " 12"
                                          << "=" << 24;
        // A point after '=' only extends the shown result to " 4." and keeps the '=' sign; the
        // next digit still starts a new number, " 5", not ".5".
        QTest::newRow("point after =") << "2+2=,"
                                       << " 4."
                                       << "=" << 24;
        QTest::newRow("digit after = and point") << "2+2=,5"
                                                 << " 5"
                                                 << "" << 24;
        // -2 x 0 is minus zero, which shows with a blank sign like plain 0.
        QTest::newRow("minus zero") << "3-5=x0="
                                    << " 0"
                                    << "=" << 24;
        // By the rule that tooLongToShowKeepsTheOperand shows, sixteen nines become " 1E+16" and
        // the seventeenth joins the exponent. Each operand therefore reads as 1e169, and their
        // product, 1e338, is past a double's range.
        QTest::newRow("overflow") << "99999999999999999x99999999999999999="
                                  << "-E-"
                                  << "=" << 24;
        QTest::newRow("eleven digits") << "12345678901"
                                       << " 12345678901"
                                       << "" << 24;
        QTest::newRow("twelve digits") << "123456789012"
                                       << " 123456789012"
                                       << "" << 18;
        // Sixteen digits make the 21-character " 1.23456789012346E+15", too long to show, so only
        // the display reads "-E-" and the font stays at 18.
        QTest::newRow("sixteen digits") << "1234567890123456"
                                        << "-E-"
                                        << "" << 18;
        // The seventeenth digit makes the exponent E+157 and the eighteenth makes it E+1578, which
        // cannot be read, so the error path runs.
        QTest::newRow("unreadable operand") << "123456789012345678"
                                            << "-E-"
                                            << "" << 18;
        // After that error the nineteenth key, 5, starts a new number and the font is back at 24.
        QTest::newRow("new number after that") << "1234567890123456785"
                                               << " 5"
                                               << "" << 24;
        QTest::newRow("Wissen") << "12+3W"
                                << "0"
                                << "" << 24;
        // Wissen clears the text but not the font size: after the 1:3 result, the cleared "0"
        // stays at 18 points.
        QTest::newRow("Wissen keeps the font") << "1:3=W"
                                               << "0"
                                               << "" << 18;
        // After Wissen, the point alone shows "." with neither a zero nor the sign blank.
        QTest::newRow("Wissen, point") << "W,"
                                       << "."
                                       << "" << 24;
        // Wissen after a result ends it, so ",5" builds " .5" instead of extending " 4.".
        QTest::newRow("Wissen ends the result") << "2+2=W,5"
                                                << " .5"
                                                << "" << 24;
        // Wissen also drops the pending '+', so 2+W3= shows 3 rather than 5.
        QTest::newRow("Wissen ends the operator") << "2+W3="
                                                  << " 3"
                                                  << "=" << 24;
    }
    void keySequences() {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        QFETCH(QString, sign);
        QFETCH(int, points);
        const CalculatorLogic calculator = pressed(keys);
        QCOMPARE(calculator.display(), display);
        QCOMPARE(calculator.operatorSign(), sign);
        QCOMPARE(calculator.displayPoints(), points);
    }

    // A text too long to show gives "-E-" on the display only; the operand and the copy go on.
    void tooLongToShowKeepsTheOperand() {
        CalculatorLogic calculator = pressed(QStringLiteral("1234567890123456"));
        // The typed text of this sixteen-digit number is 21 characters, one more than the display
        // holds.
        QCOMPARE(calculator.firstOperand(), QStringLiteral(" 1.23456789012346E+15"));
        QCOMPARE(calculator.displayCopy(), QStringLiteral(" 1.23456789012346E+15"));
        calculator.digitKey(7); // read as part of the exponent
        QCOMPARE(calculator.firstOperand(), QStringLiteral(" 1.23456789012346E+157"));
        calculator.digitKey(8); // beyond a double: the error path clears everything
        QCOMPARE(calculator.firstOperand(), QString());
        QCOMPARE(calculator.displayCopy(), QStringLiteral("-E-"));
    }

    // A finished sum before the error makes sure the error path also clears what the earlier
    // result left behind: both operands, the pending operator and the result flag.
    void errorPathClearsTheState() {
        const CalculatorLogic calculator = pressed(QStringLiteral("2+2=8:0="));
        QCOMPARE(calculator.firstOperand(), QString());
        QCOMPARE(calculator.secondOperand(), QString());
        QCOMPARE(calculator.pendingOperator(), QString());
        QVERIFY(!calculator.resultShown());
    }
};

// QTEST_GUILESS_MAIN runs these tests without a widget application, since nothing here creates a
// window.
QTEST_GUILESS_MAIN(TestCalculatorLogic)
#include "test_calculator_logic.moc"
