#pragma once
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

// A press counts on what the child saw. A press of a mouse button or a key that comes within the
// double-click interval of the press before it goes nowhere when what it would land on came on
// view, changed what it does (its caption, its picture, its place, from disabled to enabled),
// came to the front or took the focus since that press: the second half of a double click on
// "Starten" never judges the question that took its place, Enter pressed twice never answers the
// screen behind the box the first Enter closed. A press on what stayed as it was is taken as
// always, so a button that means something each time it is pressed takes both presses.
//
// One guard watches the whole application. It judges a press where the window system delivers
// it, at the window, before any control has seen it (or taken the focus for it); the release,
// the double click and the moves of a press that went nowhere go nowhere with it.
class PressGuard : public QObject {
    Q_OBJECT
  public:
    // Puts the one guard over the application; once it is there, this does nothing.
    static void install();
    // A window that covered the others has gone, though no window told of it (a message box
    // answered without ever being on view): every window came to the front again.
    static void windowsUncovered();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What a control shows, told apart from what it showed before.
    struct Face {
        QString text;
        qint64 picture = 0;
        bool operator==(const Face&) const = default;
    };

    explicit PressGuard(QObject* parent);
    static PressGuard* instance();

    // True when the input event goes nowhere.
    bool holdBack(QWindow* window, QEvent* event);
    bool holdBackMouse(QWindow* window, QMouseEvent* event);
    bool holdBackKey(QWindow* window, QKeyEvent* event);
    // Whether a press at `time` onto these controls is taken, and if so remembers it as the press
    // the next one is measured against.
    bool takes(quint64 time, const QList<QWidget*>& targets, QWidget* window,
               std::optional<QPointF> spot);
    bool changedSinceLastPress(const QWidget* target) const;
    static Face faceOf(const QWidget* widget);
    void rememberFaces();

    void noteChange(QWidget* widget, QEvent* event);
    void noteActivated(QWidget* window);
    void markUncovered();

    bool pressedBefore_ = false;
    quint64 lastPressTime_ = 0;
    // Of the last press taken: what it landed on, where, in which window, and whether that
    // window was active then (if not, the press itself makes it active).
    QPointer<QWidget> lastTarget_;
    std::optional<QPointF> lastSpot_;
    QPointer<QWidget> lastWindow_;
    bool lastWindowWasActive_ = false;
    // What came on view, moved, came to the front or took the focus since the last press taken.
    QSet<const QWidget*> changed_;
    // What the controls on view showed at the last press taken.
    QHash<const QWidget*, Face> faces_;
    // The buttons and keys whose press went nowhere, until they are let go.
    Qt::MouseButtons buttonsAway_;
    QSet<int> keysAway_;
};
