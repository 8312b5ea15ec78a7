#pragma once
#include "ui/Form.h"

class ImageControl;
class QPushButton;

// The about page: who makes the program, how to reach them and the usage agreement.
class frmGebruik : public Form {
    Q_OBJECT
  public:
    frmGebruik();
    void Form_Load() override;

    void cmdSluit_Click();

  private:
    ImageControl* imgZibora;
    QPushButton* cmdSluit;
};
