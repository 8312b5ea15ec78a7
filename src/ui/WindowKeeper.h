#pragma once
#include <QObject>

class QWidget;

// Keeps the program's windows as a child expects them, whatever the window system does.
//
// Every window the program shows stays on view: a window the window manager minimises comes
// straight back where it stood, and a screen that fills the screen is maximised again when it is
// restored.
//
// Where no window manager runs (a bare X server: a kiosk, a plain session) nobody stacks the
// windows or gives them the keys, so the program does it as a click-to-raise window manager
// would: every window it shows comes in front of its other windows with the keys; a press in one
// of its windows that lies behind another, or lacks the keys, brings it in front with the keys
// and still does what it presses; when one of its windows hides, the keys go to its window now
// in front, never to whatever lies under the pointer. A box that is up stays in front of them
// all, with the keys. Where a window manager runs, it does all this, and the keeper leaves it be.
//
// A control that hides takes no key, with a window manager and without: where it had the keys of
// a window that is not active, they leave it.
//
// One keeper watches the whole application, so screens, message boxes (also one shown while no
// screen is on view), the help window and any other window are held alike.
class WindowKeeper : public QObject {
    Q_OBJECT
  public:
    // Puts the one keeper over the application; once it is there, this does nothing.
    static void install();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowKeeper(QObject* parent);
    static void keepOnView(QWidget* window);
    static void cameOnView(QWidget* window);
    static void wentFromView();
    static void pressedIn(QWidget* window);
    // In front of the program's other windows, with the keys; a box that is up stays over it.
    static void toFront(QWidget* window);
    static void controlHidden(QWidget* control);
};
