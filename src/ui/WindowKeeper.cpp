#include "ui/WindowKeeper.h"

#include "platform/Desktop.h"
#include "ui/AppWatcher.h"
#include "ui/Form.h"
#include "ui/WindowStack.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

bool keptByTheProgram() {
    return !desktop().windowManagerRuns();
}

} // namespace

WindowKeeper::WindowKeeper(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("windowKeeper"));
}

void WindowKeeper::install() {
    WindowStack::install();
    AppWatcher::install<WindowKeeper>([](QObject* app) { return new WindowKeeper(app); });
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    // A press from the window system arrives at the window first, before anything judges it.
    if (watched->isWindowType()) {
        if (event->type() == QEvent::MouseButtonPress && event->spontaneous())
            if (QWidget* window = WindowStack::widgetOf(static_cast<QWindow*>(watched)))
                pressedIn(window);
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool workWindow = widget->isWindow() && WindowStack::isWorkWindow(widget);
    switch (event->type()) {
    case QEvent::WindowStateChange:
        // Only a change the window system made: the program's own arrive as sent events.
        if (event->spontaneous() && widget->isWindow())
            keepOnView(widget);
        break;
    case QEvent::ShowToParent: // the window is on the window system's screen by now
        if (workWindow)
            cameOnView(widget);
        break;
    case QEvent::Hide:
        if (workWindow)
            wentFromView();
        else if (!widget->isWindow())
            controlHidden(widget);
        break;
    default:
        break;
    }
    return false;
}

void WindowKeeper::keepOnView(QWidget* window) {
    const auto* form = qobject_cast<const Form*>(window);
    if (!window->isVisible() || (form && form->isClosing()))
        return;
    Qt::WindowStates kept = window->windowState() & ~Qt::WindowMinimized;
    if (form && form->placement() == Form::Placement::Maximised)
        kept |= Qt::WindowMaximized;
    if (kept == window->windowState())
        return;
    const bool wasMinimised = window->isMinimized();
    window->setWindowState(kept);
    // A window that comes back from the task bar takes the keys again: Return answers a box.
    if (wasMinimised)
        window->activateWindow();
}

void WindowKeeper::cameOnView(QWidget* window) {
    if (keptByTheProgram())
        toFront(window);
}

void WindowKeeper::wentFromView() {
    if (!keptByTheProgram())
        return;
    // The keys would fall to whatever lies under the pointer.
    if (QWidget* front = WindowStack::front())
        front->activateWindow();
}

void WindowKeeper::pressedIn(QWidget* window) {
    if (!window->isVisible() || (window == WindowStack::front() && window->isActiveWindow()))
        return;
    // As a window manager raises the window a click lands in before the click reaches it.
    if (keptByTheProgram())
        toFront(window);
}

void WindowKeeper::toFront(QWidget* window) {
    window->raise();
    if (QWidget* box = WindowStack::boxUp(); box && box != window) {
        box->raise();
        box->activateWindow();
        return;
    }
    window->activateWindow();
}

void WindowKeeper::controlHidden(QWidget* control) {
    // Where its window is active, the window system's own rule moves the keys on; a window that
    // hides keeps its control with the keys for when it comes back.
    QWidget* window = control->window();
    if (!window->isVisible() || window->isActiveWindow())
        return;
    QWidget* focus = window->focusWidget();
    if (focus && (focus == control || control->isAncestorOf(focus)))
        focus->clearFocus();
}
