#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// Delivers the child's presses as a window system does: a mouse button to the window under the
// pointer when it arrives, a key to the window that has the keys, each stamped with the time it
// came. Presses come a second apart unless told otherwise, so two can come as quickly as a
// double click and the second lands on whatever stands there once the first has been handled.
// Windows stack as a window manager stacks them: the one shown, raised or made active last lies
// on top.
class WindowSystem : public QObject {
  public:
    WindowSystem();
    ~WindowSystem() override;

    // Apart, as a child presses with a pause between.
    static constexpr int kApart = 1000;
    // Between the two presses of a quick double click, and a press and its release.
    static constexpr int kDoubleClickGap = 120;
    static constexpr int kHeld = 40;

    // The left button pressed at a place on the screen `after` ms after the press before, and
    // let go where it is kHeld ms later.
    void click(QPoint global, int after = kApart);
    // Clicked twice (or `times` times), each press `gap` ms after the one before.
    void clicks(QPoint global, int times = 2, int gap = kDoubleClickGap);
    void press(QPoint global, int after = kApart);
    void release();
    // A key pressed and let go, in the window that has the keys.
    void key(int key, const QString& text = QString(), int after = kApart);
    void keys(int key, int times = 2, int gap = kDoubleClickGap);
    // The same press again, as quickly as the second press of a double click: the click where
    // the pointer is, or the key.
    void clickAgain();
    void keyAgain(int key);

    // Answers every real message box with Enter as it comes up, a second after the press before;
    // `meanwhile`, when given, runs first, once, while the next box is up.
    void answerBoxesWithEnter();
    void whileNextBoxIsUp(std::function<void()> meanwhile) { meanwhile_ = std::move(meanwhile); }
    QStringList boxesAnswered; // their titles

    // The middle of a control, on the screen.
    static QPoint middleOf(const QWidget* control);

    // The left button pressed (and let go) on a control, a second after the press before, and
    // delivered to the control's window where the control lies: whatever stands there in the
    // window takes it, as when a child clicks. For tests that need no other window on top.
    static void clickOn(const QWidget* control);
    static void pressOn(const QWidget* control);
    static void releaseOn(const QWidget* control);
    // The window on top at a place on the screen, and the window that has the keys: a modal box
    // while one is up, else the window on top.
    QWidget* windowAt(QPoint global) const;
    QWidget* keyWindow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void toTop(QWidget* window);
    void mouse(QWidget* window, QPoint global, int type, Qt::MouseButtons buttons);
    void answerBoxUp();

    // The window system's clock, one for the whole test program, as the window system has one.
    inline static unsigned long now_ = 1'000'000;
    QPoint pointer_;
    QPointer<QWidget> grab_;         // the window that took the press, which takes its release
    QList<QPointer<QWidget>> stack_; // bottom to top
    QTimer boxes_;
    std::function<void()> meanwhile_;
    bool answering_ = false;
};
