#include "ui/WindowKeeper.h"

#include "ui/AppWatcher.h"
#include "ui/Form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

WindowKeeper::WindowKeeper(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("windowKeeper"));
}

void WindowKeeper::install() {
    AppWatcher::install<WindowKeeper>([](QObject* app) { return new WindowKeeper(app); });
}

bool WindowKeeper::eventFilter(QObject* watched, QEvent* event) {
    // Only a change the window system made: the program's own changes arrive as sent events.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous() &&
        watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            keepOnView(widget);
    }
    return QObject::eventFilter(watched, event);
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
