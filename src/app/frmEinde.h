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
    // Shows the screen and starts the timer that ends the program when the screen has been shown
    // for its whole time.
    void showGoodbye();
    bool timerRunning() const;

    void Timer1_Timer();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // How long the screen is still to be shown, in milliseconds; nothing without a clock to tell.
    qint64 timeLeft() const;

    ImageControl* imgKat;
    QLabel* lblNaam;
    QLabel* Label1;
    QTimer* Timer1;
    qint64 shownAt_ = 0;          // on the steady clock
    bool waitingForView_ = false; // shown, but not yet drawn on the screen
};
