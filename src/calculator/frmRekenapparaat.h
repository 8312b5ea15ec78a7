#pragma once
#include "calculator/CalculatorLogic.h"
#include "ui/Form.h"

#include <QByteArray>
#include <array>

class ImageControl;
class QLabel;
class QLineEdit;
class QPushButton;

// The one on-screen calculator of the program: a small window beside the exercise, opened
// without blocking and brought to the front when opened again. Its arithmetic is
// CalculatorLogic; this window shows it.
class frmRekenapparaat : public Form {
    Q_OBJECT
  public:
    frmRekenapparaat();
    void Form_Load() override;

    void cmdCijfer_Click(int index);
    void cmdDecimaal_Click();
    void cmdOperator_Click(int index);
    void cmdUitkomst_Click();
    void cmdWissen_Click();
    void cmdSluiten2_Click();

    const CalculatorLogic& logic() const { return logic_; }

  private:
    QPushButton* key(const QString& name, const QString& caption, int left, int top);
    void showLogic();

    ImageControl* imgRekenboom;
    std::array<QPushButton*, 10> cmdCijfer;
    std::array<QPushButton*, 4> cmdOperator;
    QPushButton* cmdDecimaal;
    QPushButton* cmdUitkomst;
    QPushButton* cmdWissen;
    QPushButton* cmdSluiten2;
    QLabel* lblDisplay;
    QLabel* lblOperator;
    QLineEdit* txtDisplay;

    CalculatorLogic logic_;
    QByteArray WhooshSound;
};

// Tells the registry how to make the calculator.
void registerCalculator();

// The calculator button of an exercise screen: opens the calculator in its start state, or
// brings the open one back to the front as the child left it, also when it was minimised.
void showCalculator();
