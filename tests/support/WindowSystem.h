#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class QWindow;

// Delivers the child's presses as a window system does. With a click-to-raise window manager, as
// most school desktops have: a window that comes on view gets the keys; a click first raises and
// activates the window under the pointer (a box that is up keeps the keys), then the press
// reaches it; a click on no window of the program leaves the program without an active window;
// when the window that has the keys hides, the window on top gets them. On a bare X server, with no
// window manager (a kiosk, a plain session), nothing is stacked and no keys are given unless the
// program asks: a window made comes on top, one shown again comes back where it lay, no click
// raises or activates a window, and the keys fall to the window under the pointer until the
// program gives them to one of its windows (and again as a window comes on view, or as the one
// that has them hides). The program is told which desktop it runs on. A key goes to the window
// that has the keys, and is held a while before it is let go; one held longer repeats as X
// repeats it. Every press is stamped with the time it came. Presses come a second apart unless
// told otherwise, so two can come as quickly as a double click, and the second lands on whatever
// stands there once the first has been handled; on a busy machine (`whileBusy`) they all wait
// until the program gets to them, each still meant for the window it was made on, even when that
// window has gone from view since.
//
// Made after the program's watchers, it hears of a window on view before they do.
class WindowSystem : public QObject {
  public:
    enum class Desktop { WindowManager, Bare };
    explicit WindowSystem(Desktop desktop = Desktop::WindowManager);
    ~WindowSystem() override;

    // Apart, as a child presses with a pause between.
    static constexpr int kApart = 1000;
    // Between the two presses of a quick double click, and a press and its release.
    static constexpr int kDoubleClickGap = 120;
    static constexpr int kHeld = 40;
    // A key pressed twice as a child presses it: held 80 ms, let go, pressed again 150 ms later.
    static constexpr int kChildHolds = 80;
    static constexpr int kChildPausesBetween = 150;
    // A key held down repeats after this long, then every kRepeatEvery ms, as X repeats it: a
    // release and a press at one moment.
    static constexpr int kRepeatDelay = 660;
    static constexpr int kRepeatEvery = 40;

    // The left button pressed at a place on the screen `after` ms after the press before, and
    // let go where it is kHeld ms later.
    void click(QPoint global, int after = kApart);
    // Clicked twice (or `times` times), each press `gap` ms after the one before.
    void clicks(QPoint global, int times = 2, int gap = kDoubleClickGap);
    void press(QPoint global, int after = kApart);
    void release();
    // A key pressed, held `held` ms and let go, in the window that has the keys.
    void key(int key, const QString& text = QString(), int after = kApart, int held = kHeld);
    // A key held down `held` ms: the window system repeats it while it is down, each repeat to
    // the window that has the keys then.
    void keyHeld(int key, int held, const QString& text = QString(), int after = kApart);
    void keys(int key, int times = 2, int gap = kDoubleClickGap);
    // Typed, a key each `gap` ms, the first `after` ms after the press before; "\b" is Backspace.
    void type(const QString& text, int after = kApart, int gap = kDoubleClickGap);
    // The same press again, as quickly as a child presses twice: the click where the pointer
    // is as the second press of a double click, or the key as a child holds it, the first
    // having been held as long.
    void clickAgain();
    void keyAgain(int key);
    // Enter pressed `times` times as a child holds it.
    void enterHeld(int times = 2);
    // The program is busy while `presses` are made: they wait, each meant for the window it was
    // made on, and come all at once when it is done.
    void whileBusy(const std::function<void()>& presses);

    // Answers every real message box with Enter as it comes up, a second after the press before,
    // held as a child holds it;
    // `meanwhile`, when given, runs first, once, while the next box is up.
    void answerBoxesWithEnter();
    // From now on Enter is held `held` ms on each box: past kRepeatDelay it repeats once the
    // program has gone on from the box, as the program's time runs while the child holds it.
    void answerBoxesHolding(int held) { boxHold_ = held; }
    void whileNextBoxIsUp(std::function<void()> meanwhile) { meanwhile_ = std::move(meanwhile); }
    QStringList boxesAnswered; // their titles

    // A window of another program, kept on top of the program's windows at `place`.
    void otherProgramAt(const QRect& place);
    QWindow* otherProgram() const { return other_.get(); }

    Desktop desktop() const { return desktop_; }
    QPoint pointer() const { return pointer_; }
    // The middle of a control, on the screen.
    static QPoint middleOf(const QWidget* control);

    // The left button pressed (and let go) on a control, a second after the press before, and
    // delivered to the control's window where the control lies, once the window manager has
    // raised and activated that window: whatever stands there in the window takes it, as when a
    // child clicks. For tests that need no other window on top.
    static void clickOn(const QWidget* control);
    static void pressOn(const QWidget* control);
    static void releaseOn(const QWidget* control);
    // The program's window on top at a place on the screen, and the window of the program that
    // has the keys: the active window (a box that is up gets them once the window manager gets
    // to it), on a bare X server else the window under the pointer; none while another program
    // or the desktop has them.
    QWidget* windowAt(QPoint global) const;
    QWidget* keyWindow() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // As the window manager does at a click: the window raised and given the keys (or the box
    // that is up), or, on no window of the program, the keys given to none of its windows.
    void clickedOn(QWidget* window);
    static void activate(QWidget* window);
    void toTop(QWidget* window);
    void mouse(QWidget* window, QPoint global, int type, Qt::MouseButtons buttons);
    void keyEvent(int type, int key, const QString& text, bool repeat = false);
    bool onOtherProgram(QPoint global) const;
    void caughtUp();
    // Runs what the window system delivers now, or later when the program is busy.
    void deliver(std::function<void()> delivery);
    void answerBoxUp();
    // The key, down already, held on for `held` ms in all: repeated, then let go.
    void keepHolding(int key, const QString& text, int held);
    // Holds Enter on, once the program has gone on from the box whose loop runs now.
    void holdOnAfterTheBox();
    // Undoes what the test platform does as it shows a window: give it the keys.
    void shownWithoutTheKeys(QWindow* handle);
    // The keys go to no window: with no window manager, to the window under the pointer.
    void keysToNone();

    // The window system's clock, one for the whole test program, as the window system has one.
    inline static unsigned long now_ = 1'000'000;
    Desktop desktop_;
    // What the program learns of this desktop, in place of what it was told before.
    struct Told;
    std::unique_ptr<Told> told_;
    QPoint pointer_;
    QPointer<QWidget> grab_;         // the window that took the press, which takes its release
    QList<QPointer<QWidget>> stack_; // bottom to top
    std::unique_ptr<QWindow> desktopWindow_; // takes the keys when a click lands on no window
    std::unique_ptr<QWindow> other_;         // another program's window
    std::vector<std::function<void()>> waiting_;
    bool busy_ = false;
    QTimer boxes_;
    std::function<void()> meanwhile_;
    int boxHold_ = kChildHolds;
    bool answering_ = false;
};

Q_DECLARE_METATYPE(WindowSystem::Desktop)

// The desktops a test row runs on, each with its name.
inline constexpr std::pair<const char*, WindowSystem::Desktop> kDesktops[] = {
    {"window manager", WindowSystem::Desktop::WindowManager},
    {"bare X", WindowSystem::Desktop::Bare}};
