#pragma once
#include "ui/PressScene.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

// A press counts on what the child saw, and the child sees the screen, not the window system's
// doings.
//
// A mouse press that comes within the double-click interval of the press before goes nowhere
// when what stands under the pointer is not what stood there at that press, on view: it came on
// view, moved, was enabled or changed its caption or picture since, or it lay covered then by
// another window of the program. The window manager raising or activating the window a click
// lands in is that click's own doing, never a change. So the second half of a double click on
// "Starten" never judges the question that took its place, and a double click on a button that
// opens a window beside the screen (the calculator, help) presses it twice: the window comes in
// front again.
//
// A key that presses something (Enter, Escape, Space on a button) and comes that quickly goes
// nowhere when what it lands on changed as above, took the focus other than from a click or the
// child's Tab, or when the keys went elsewhere since: a box closed, a window came to the front
// other than by the child's own click on it, or the key reaches another window than the press
// before (with no window manager, the keys fall to the window under the pointer when the window
// that had them goes). Enter twice after a box or the calculator never answers the screen behind
// it. Such a key presses once however long it is held: the window system's repeats of it press
// nothing, and type nothing where the keys have gone since (Space held on a box's button closes
// the box and types no blanks into the screen beneath). A key that only types into a text box, and
// Tab, are always taken, and land where the keys are now.
//
// A press that reaches a window no longer on view goes nowhere, however late it comes (a slow
// machine hands it over after the window it was meant for has gone); the release, the double
// click and the moves of a press that went nowhere go nowhere with it. A quick second press that
// lands on no window at all (the bare desktop) leaves the program's window in front with the
// keys; a window of another program the child clicked keeps them.
//
// One guard watches the whole application. It judges a press where the window system delivers
// it, at the window, before any control has seen it (or taken the focus for it).
class PressGuard : public QObject {
    Q_OBJECT
  public:
    // Puts the one guard over the application; once it is there, this does nothing.
    static void install();
    // A message box was answered, on view or not: the keys went back to the window beneath it.
    static void boxAnswered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit PressGuard(QObject* parent);
    static PressGuard* instance();

    // True when the input event goes nowhere (or was taken elsewhere).
    bool holdBack(QWindow* window, QEvent* event);
    bool holdBackMouse(QWindow* window, QMouseEvent* event);
    bool holdBackKey(QWindow* window, QKeyEvent* event);
    // Whether a key pressed repeats one held down: the window system's auto-repeat.
    bool repeats(const QKeyEvent* event);
    // A key let go: true where its press went nowhere, so that its release goes nowhere too.
    bool keyLetGo(const QKeyEvent* event);
    // A key that only types, taken where the keys are now; false where it stays where it came.
    bool typeWhereTheKeysAre(QWidget* window, QKeyEvent* event);
    static void sendKey(QWidget* window, const QKeyEvent* event);

    bool quick(quint64 time) const;
    // Whether a mouse press onto `target` in `window` at `spot` is taken.
    bool takesMouse(quint64 time, QWidget* window, QWidget* target, QPoint spot);
    // Whether a key pressing these controls in `window` is taken.
    bool takesKey(quint64 time, QWidget* window, const QList<QWidget*>& targets);
    // What stands at `spot` in `window` is what stood on view there at the last press taken.
    bool standsAsBefore(QWidget* window, QPoint spot) const;
    bool changedSinceLastPress(const QWidget* target) const;
    // Remembers the press as the one the next is measured against: the window it landed in or
    // whose keys pressed.
    void pressTaken(QWidget* window, bool byMouse);

    void noteChange(QWidget* widget, QEvent* event);
    void noteActivated(QWidget* window);
    void keysLost();
    QWidget* keyWindowNow();

    bool pressedBefore_ = false;
    quint64 lastPressTime_ = 0;
    std::optional<qint64> lastPressTaken_; // on the program's own clock
    // What the child saw at the last press taken, and the window a mouse press then landed in.
    PressScene scene_;
    QPointer<QWidget> lastPressWindow_;
    QPointer<QWidget> lastMouseWindow_;
    // What came on view, was enabled, moved or took the focus since the last press taken.
    QSet<const QWidget*> changed_;
    // Whether the window that has the keys changed since the last press taken.
    bool keysMoved_ = false;
    // The buttons and keys whose press went nowhere, until they are let go.
    Qt::MouseButtons buttonsAway_;
    QSet<int> keysAway_;
    // The keys that pressed something and have not been let go since.
    QSet<int> keysPressing_;
    // When each key was last let go, as the program's windows heard it.
    QHash<int, quint64> keysLetGo_;
};
