#pragma once
#include <QString>

// The four-function calculator without its window: it works from left to right, with no
// precedence and no memory, and keeps its operands as texts in its own number form.
class CalculatorLogic {
  public:
    static constexpr int kLargeFont = 24;
    static constexpr int kSmallFont = 18;

    // The keys. Digits 0 to 9; operators 0 to 3 are "+", "-", "x" and ":".
    void digitKey(int digit);
    void decimalKey();
    void operatorKey(int index);
    void resultKey();
    void clearKey();

    // What the window shows: the display, its font size, the operator sign, and the copy of
    // every text written to the display except the "-E-" of a text too long to show.
    QString display() const { return display_; }
    int displayPoints() const { return displayPoints_; }
    QString operatorSign() const { return sign_; }
    QString displayCopy() const { return copy_; }

    QString firstOperand() const { return FirstOperand; }
    QString secondOperand() const { return SecondOperand; }
    QString pendingOperator() const { return PendingOperator; }
    bool resultShown() const { return ResultShown; }

  private:
    QString& currentOperand();
    bool compute();
    void write(const QString& text);
    void fitDisplayFont();
    void clearOperands();
    void fail();

    QString FirstOperand;
    QString SecondOperand;
    QString PendingOperator; // "", "+", "-", "*" or "/"
    bool ResultShown = false;

    QString display_ = QStringLiteral("0");
    QString copy_ = QStringLiteral("0");
    QString sign_;
    int displayPoints_ = kLargeFont;
};
