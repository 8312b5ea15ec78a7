#include "ui/PressGuard.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/KeyReleases.h"
#include "platform/KeysToTheBox.h"
#include "platform/Seams.h"
#include "ui/AppWatcher.h"
#include "ui/Form.h"
#include "ui/KeyKinds.h"
#include "ui/TextBoxFocus.h"
#include "ui/WindowStack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace {

// How long after a press the window system may still tell that the keys went elsewhere: X tells
// a window that lost the keys to no other window only after waiting 400 ms for one.
constexpr qint64 kWindowSystemDelay = 600;
// No hand lets go of a key and presses it again within this many milliseconds.
constexpr quint64 kSameMoment = 1;

// The button that Enter presses in a window: a screen's default button while it takes it, or a
// dialog's default button.
QWidget* enterButton(QWidget* window) {
    if (auto* form = qobject_cast<Form*>(window)) {
        QAbstractButton* button = form->defaultButton();
        return button && button->isEnabled() && !button->isHidden() ? button : nullptr;
    }
    if (qobject_cast<QDialog*>(window))
        for (QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isDefault() && button->isVisible())
                return button;
    return nullptr;
}

// The program's own steady clock, in milliseconds.
qint64 steadyNow() {
    if (const Clock* clock = seams().clock)
        return clock->steadyMsecs();
    static QElapsedTimer running;
    if (!running.isValid())
        running.start();
    return running.elapsed();
}

} // namespace

PressGuard::PressGuard(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("pressGuard"));
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
        // The keys went to no window of the program.
        if (!window || !WindowStack::widgetOf(window))
            keysLost();
    });
}

PressGuard* PressGuard::instance() {
    return AppWatcher::find<PressGuard>();
}

void PressGuard::install() {
    WindowStack::install();
    KeyReleases::listen();
    KeysToTheBox::handOver();
    AppWatcher::install<PressGuard>([](QObject* app) { return new PressGuard(app); });
}

void PressGuard::boxAnswered() {
    if (PressGuard* guard = instance())
        guard->keysMoved_ = true;
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event) {
    // Input from the window system arrives at the window first; the controls hear of it after.
    if (watched->isWindowType() && event->spontaneous())
        return holdBack(static_cast<QWindow*>(watched), event);
    if (watched->isWidgetType())
        noteChange(static_cast<QWidget*>(watched), event);
    return QObject::eventFilter(watched, event);
}

bool PressGuard::holdBack(QWindow* window, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return holdBackMouse(window, static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return holdBackKey(window, static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool PressGuard::holdBackMouse(QWindow* handle, QMouseEvent* event) {
    const Qt::MouseButton button = event->button();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        QWidget* window = WindowStack::widgetOf(handle);
        if (!window)
            return false;
        QWidget* target = window->childAt(event->position().toPoint());
        if (takesMouse(event->timestamp(), window, target ? target : window,
                       event->globalPosition().toPoint()))
            return false;
        buttonsAway_ |= button;
        return true;
    }
    case QEvent::MouseButtonDblClick: // the second press of a double click, told again
        return buttonsAway_.testFlag(button);
    case QEvent::MouseButtonRelease:
        if (!buttonsAway_.testFlag(button))
            return false;
        buttonsAway_.setFlag(button, false);
        return true;
    default: // a move with a button held whose press went nowhere drags nothing
        return (event->buttons() & buttonsAway_) != 0;
    }
}

bool PressGuard::holdBackKey(QWindow* handle, QKeyEvent* event) {
    using namespace KeyKinds;
    const int key = event->key();
    if (isModifier(key))
        return false;
    if (event->type() == QEvent::KeyRelease)
        return keyLetGo(event);
    const bool repeated = repeats(event);
    // A key held since it pressed something presses nothing more, and types nothing either where
    // the keys have gone since (a box it closed at its first repeat).
    if (repeated && keysPressing_.contains(key))
        return true;
    if (!repeated)
        keysPressing_.remove(key);
    QWidget* window = WindowStack::widgetOf(handle);
    if (!window)
        return false;
    if (typeWhereTheKeysAre(window, event))
        return true;
    if (onlyTypes(event, window->focusWidget()) || movesFocus(event))
        return false;
    // A key that presses something presses once, however long it is held.
    if (repeated)
        return true;
    keysPressing_.insert(key);
    // A key meant for a window that a box blocks reaches the box (KeysToTheBox): it is judged
    // there, as a key the child pressed at the box.
    QWidget* focus = window->focusWidget();
    QList<QWidget*> targets{focus ? focus : window};
    // Enter lands on the button it presses, wherever the focus is.
    if (isEnter(key))
        if (QWidget* button = enterButton(window))
            targets << button;
    if (takesKey(event->timestamp(), window, targets))
        return false;
    keysAway_.insert(key);
    return true;
}

bool PressGuard::repeats(const QKeyEvent* event) {
    if (event->isAutoRepeat())
        return true;
    // X may tell a repeat as a release and a press at one moment, not always marked as such; the
    // release may have gone to a window a box blocks, which no window of the program heard.
    const quint64 time = event->timestamp();
    const auto atThisMoment = [time](std::optional<quint64> letGo) {
        return letGo && time >= *letGo && time - *letGo <= kSameMoment;
    };
    const auto here = keysLetGo_.constFind(event->key());
    return (here != keysLetGo_.cend() && atThisMoment(*here)) ||
           atThisMoment(KeyReleases::lastAt(event->nativeScanCode()));
}

bool PressGuard::keyLetGo(const QKeyEvent* event) {
    const int key = event->key();
    keysLetGo_.insert(key, event->timestamp());
    // A window system that tells a repeat as a release and a press lets go of nothing yet.
    if (event->isAutoRepeat())
        return keysAway_.contains(key);
    return keysAway_.remove(key);
}

bool PressGuard::typeWhereTheKeysAre(QWidget* window, QKeyEvent* event) {
    if (window->isVisible())
        return false;
    // The window it was meant for has gone (a box closed before the key was handled).
    QWidget* keys = keyWindowNow();
    if (!keys || !KeyKinds::onlyTypes(event, keys->focusWidget()))
        return false;
    sendKey(keys, event);
    return true;
}

// A key that came at one window, handed to another as it came.
void PressGuard::sendKey(QWidget* window, const QKeyEvent* event) {
    QKeyEvent again(event->type(), event->key(), event->modifiers(), event->text(),
                    event->isAutoRepeat(), ushort(event->count()));
    again.setTimestamp(event->timestamp());
    if (QWindow* handle = window->windowHandle())
        QCoreApplication::sendEvent(handle, &again);
}

bool PressGuard::quick(quint64 time) const {
    const quint64 interval = static_cast<quint64>(QApplication::doubleClickInterval());
    return pressedBefore_ && time >= lastPressTime_ && time - lastPressTime_ < interval;
}

bool PressGuard::takesMouse(quint64 time, QWidget* window, QWidget* target, QPoint spot) {
    const bool isQuick = quick(time);
    pressedBefore_ = true;
    lastPressTime_ = time;
    // A press meant for a window that has gone from view since goes nowhere, however late.
    if (!window->isVisible())
        return false;
    if (isQuick && (!standsAsBefore(window, spot) || changedSinceLastPress(target)))
        return false;
    // The window manager raised the window for this press before it came.
    WindowStack::toTop(window);
    pressTaken(window, true);
    return true;
}

bool PressGuard::takesKey(quint64 time, QWidget* window, const QList<QWidget*>& targets) {
    const bool isQuick = quick(time);
    pressedBefore_ = true;
    lastPressTime_ = time;
    if (!window->isVisible())
        return false;
    if (isQuick) {
        // The keys went elsewhere since the press before: a box closed, another window came to
        // the front, or they fell to another window when the one that had them went.
        if (keysMoved_ || window != lastPressWindow_)
            return false;
        for (const QWidget* target : targets) {
            const PressScene::Control* then = scene_.find(target);
            if (!then || !(then->face == PressScene::faceOf(target)) ||
                changedSinceLastPress(target))
                return false;
        }
    }
    pressTaken(window, false);
    return true;
}

// What stands at the spot is what stood there on view at the last press: the same control, in
// the same place, showing the same, in a window that lay on top there.
bool PressGuard::standsAsBefore(QWidget* window, QPoint spot) const {
    const PressScene::Control* then = scene_.at(spot);
    const PressScene now = PressScene::of({window});
    const PressScene::Control* there = now.inWindowAt(window, spot);
    return then && there && then->widget == there->widget && then->area == there->area &&
           then->face == there->face && (then->enabled || !there->enabled);
}

// The control, or anything it lies in up to its window, came on view, was enabled, moved or took
// the focus other than from a click since the last press.
bool PressGuard::changedSinceLastPress(const QWidget* target) const {
    for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (changed_.contains(w))
            return true;
    return false;
}

void PressGuard::pressTaken(QWidget* window, bool byMouse) {
    changed_.clear();
    keysMoved_ = false;
    scene_ = PressScene::of(WindowStack::topFirst());
    lastPressWindow_ = window;
    lastMouseWindow_ = byMouse ? window : nullptr;
    lastPressTaken_ = steadyNow();
}

void PressGuard::noteChange(QWidget* widget, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        changed_.insert(widget);
        break;
    case QEvent::Hide:
        // A window that had the keys gives them back to another.
        if (widget->isWindow() && (widget->isActiveWindow() || widget->isModal()))
            keysMoved_ = true;
        break;
    case QEvent::ZOrderChange:
        // A window raised on view is told by the windows' stack.
        if (!widget->isWindow() || !WindowStack::isWorkWindow(widget) || !widget->isVisible())
            changed_.insert(widget);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (!widget->isWindow())
            changed_.insert(widget);
        break;
    case QEvent::EnabledChange:
        if (widget->isEnabled())
            changed_.insert(widget);
        break;
    case QEvent::FocusIn: {
        // A control the child pressed takes the focus from that press, the child's Tab moves it
        // on, and a window coming to the front gives it to its control: only the focus given
        // otherwise counts here.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
            !TextBoxFocus::childTabbing())
            changed_.insert(widget);
        break;
    }
    case QEvent::WindowActivate:
        if (widget->isWindow())
            noteActivated(widget);
        break;
    default:
        break;
    }
}

void PressGuard::noteActivated(QWidget* window) {
    // A click in a window makes it active: that is the click's own doing.
    if (window != lastMouseWindow_)
        keysMoved_ = true;
}

void PressGuard::keysLost() {
    // A quick second press landed on no window at all (between two screens, beside a box): the
    // window in front keeps the keys. A window of another program the child clicked keeps them.
    const qint64 within = QApplication::doubleClickInterval() + kWindowSystemDelay;
    if (!lastPressTaken_ || steadyNow() - *lastPressTaken_ > within ||
        !desktop().pointerOnBareDesktop())
        return;
    if (QWidget* keys = keyWindowNow())
        keys->activateWindow();
}

// The window that has the keys, or is about to get them: a box while one is up, else the active
// window, else the one on top.
QWidget* PressGuard::keyWindowNow() {
    if (QWidget* box = WindowStack::boxUp())
        return box;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return WindowStack::front();
}
