/*
 * Carries out the calculator's keys on texts. Digits build the current operand through the number
 * form. An operator first computes any pending operation, so a chain works left to right, and "="
 * computes and marks the result so the next digit starts afresh. Each key then writes the display
 * and its copy and picks the font; a failure resets the operands and shows "-E-".
 */
#include "calculator/CalculatorLogic.h"

#include "calculator/CalculatorNumbers.h"

#include <cmath>

namespace {
const QString kError = QStringLiteral("-E-");
constexpr int kLongText = 12; // more characters than this take the small font
constexpr int kTooLong = 20;  // more than this cannot be shown at all
// These are indexed together: operator 2 computes with "*" and shows "x".
constexpr const char* kOperators[] = {"+", "-", "*", "/"};
constexpr const char* kSigns[] = {"+", "-", "x", ":"};
} // namespace

QString& CalculatorLogic::currentOperand() {
    return PendingOperator.isEmpty() ? FirstOperand : SecondOperand;
}

void CalculatorLogic::digitKey(int digit) {
    if (digit < 0 || digit > 9)
        return;
    sign_.clear();
    if (ResultShown) {
        clearOperands();
        ResultShown = false;
    }
    QString& operand = currentOperand();
    // Without this, " 1.0" would read back as " 1"; the next digit 5 then gives " 1.05".
    if (digit == 0 && operand.contains(QLatin1Char('.'))) {
        operand += QLatin1Char('0'); // keeps the zeros typed after the point
    } else {
        // Reading back through the number form drops blanks and leading zeros: operand " 5" and
        // digit 2 read as "52" and become " 52".
        const auto value = NumberFromText(operand + TextFromNumber(digit));
        if (!value)
            return fail();
        operand = TextFromNumber(*value);
    }
    write(operand);
    fitDisplayFont();
}

void CalculatorLogic::decimalKey() {
    QString& operand = currentOperand();
    operand += QLatin1Char('.');
    write(operand);
}

void CalculatorLogic::operatorKey(int index) {
    if (index < 0 || index > 3)
        return;
    sign_.clear();
    if (!compute())
        return fail();
    write(FirstOperand);
    // After "=" and then an operator, the result stays as the first operand and the next digit
    // goes into the second.
    ResultShown = false;
    PendingOperator = QLatin1String(kOperators[index]);
    sign_ = QLatin1String(kSigns[index]);
    fitDisplayFont();
}

void CalculatorLogic::resultKey() {
    sign_ = QStringLiteral("=");
    if (!compute())
        return fail();
    write(FirstOperand);
    PendingOperator.clear();
    ResultShown = true;
    fitDisplayFont();
}

void CalculatorLogic::clearKey() {
    sign_.clear();
    clearOperands();
    ResultShown = false;
    write(QStringLiteral("0"));
}

// The pending operator takes both operands; the result becomes the first one.
bool CalculatorLogic::compute() {
    if (PendingOperator.isEmpty())
        return true;
    const auto left = NumberFromText(FirstOperand);
    // An empty second operand reads 0: "5 + =" gives " 5", while "5 : =" divides by zero and
    // fails.
    const auto right = NumberFromText(SecondOperand);
    if (!left || !right)
        return false;
    double result = 0.0;
    switch (PendingOperator.front().toLatin1()) {
    case '+':
        result = *left + *right;
        break;
    case '-':
        result = *left - *right;
        break;
    case '*':
        result = *left * *right;
        break;
    default:
        if (*right == 0.0)
            return false;
        result = *left / *right;
        break;
    }
    if (!std::isfinite(result))
        return false;
    FirstOperand = TextFromNumber(result);
    SecondOperand.clear();
    return true;
}

void CalculatorLogic::write(const QString& text) {
    display_ = text;
    copy_ = text;
}

void CalculatorLogic::fitDisplayFont() {
    // " 1.23456789012346E+15" has 21 characters, so it takes the small font and is shown as "-E-".
    displayPoints_ = display_.size() > kLongText ? kSmallFont : kLargeFont;
    if (display_.size() > kTooLong)
        display_ = kError; // the operands and the copy keep their texts
}

void CalculatorLogic::clearOperands() {
    FirstOperand.clear();
    SecondOperand.clear();
    PendingOperator.clear();
}

// Any failure while reading, computing or writing a number: an empty start showing "-E-".
void CalculatorLogic::fail() {
    write(kError);
    clearOperands();
    ResultShown = false;
}
