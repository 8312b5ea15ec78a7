#pragma once
#include "ui/Form.h"

class QTimer;
class ImageControl;

// The start-up screen: the program's name, version and a few notices, shown for three seconds.
class frmIntro : public Form {
    Q_OBJECT
  public:
    frmIntro();
    void Form_Load() override;

    void Timer1_Timer();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ImageControl* imgZiobra;
    QTimer* Timer1;
};
