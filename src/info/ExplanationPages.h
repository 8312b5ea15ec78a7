#pragma once
#include "info/ExplanationPage.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;

// The two pages of more explanation about measuring, read one after the other. Both carry the
// ladder screen's own code in txtForm.
class frmSchaal0b : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal0b();

  private:
    QLineEdit* txtForm;
    ImageControl* img01;
};

class frmSchaal0c : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal0c();

  private:
    QLineEdit* txtForm;
    ImageControl* img01;
};

// The four lines that one unit of the time page shows while the pointer rests on it.
using HoverLines = std::array<const char*, 4>;
// By unit label, year first: lblJaar, lblMaand, lblWeek, lblDag, lblUur, lblMinuut, lblSeconde.
const std::array<HoverLines, 7>& timeUnitHoverLines();

// The time units: moving the pointer over a unit shows that unit's four lines in place of the
// clock; moving over the bare page brings the clock back.
class frmSchaal5b : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal5b();
    void Form_Load() override;

    // The pointer moved over unit label `unit` (0 = lblJaar ... 6 = lblSeconde).
    void lblEenheid_MouseMove(int unit);
    // The pointer moved over the page itself.
    void Form_MouseMove();

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showLines(const HoverLines& lines);

    std::array<QLabel*, 7> unitLabels{};
    QLabel* lblMaat1;
    QLabel* lblMaat1b;
    QLabel* lblMaat1c;
    QLabel* lblMaat1d;
    ImageControl* imgTijd;
    ImageControl* imgTijd2;
};

// The parts of a clock.
class frmSchaal5c : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal5c();

  private:
    ImageControl* img1;
    ImageControl* img2;
};

// Temperature.
class frmSchaal7 : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal7();

  private:
    ImageControl* img01;
    ImageControl* img02;
};

// Percentages.
class frmSchaal8 : public ExplanationPage {
    Q_OBJECT
  public:
    frmSchaal8();

  private:
    ImageControl* img01;
    ImageControl* img02;
    ImageControl* img03;
};
