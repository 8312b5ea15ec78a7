#pragma once
#include "ui/Form.h"

class QLabel;
class QTimer;
class ImageControl;

// The good-bye screen: thanks the child by name and ends the program a moment after it shows.
class frmEinde : public Form {
    Q_OBJECT
  public:
    frmEinde();
    void Form_Load() override;

    void setChildName(const QString& name);
    QString childName() const;
    // Shows the screen and starts the timer that ends the program.
    void showGoodbye();
    bool timerRunning() const;

    void Timer1_Timer();

  private:
    ImageControl* imgKat;
    QLabel* lblNaam;
    QLabel* Label1;
    QTimer* Timer1;
};
