#pragma once
#include <QObject>

class QTimer;

// Time in a test is the test's: the program's timers that wait a real while (a countdown's
// second, an animation's frame, the eyes, the menu's title) do not fire by the wall clock while
// one of these lives, however long the machine takes over the test. A test ticks such a timer by
// calling its slot, or with `tick`. Timers that only wait for the event loop to come round (an
// interval of 0) run as ever.
class HeldTimers : public QObject {
  public:
    HeldTimers();
    ~HeldTimers() override;

    // The timer comes round once, as when its interval has passed.
    static void tick(QTimer* timer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
