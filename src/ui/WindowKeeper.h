#pragma once
#include <QObject>

class QWidget;

// Keeps every window the program shows on view, whatever the window manager does with it: a
// window it minimises comes straight back where it stood, and a screen that fills the screen is
// maximised again when it is restored. One keeper watches the whole application, so screens,
// message boxes (also one shown while no screen is on view), the help window and any other
// window are held alike.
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
};
