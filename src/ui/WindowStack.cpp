/*
 * Records the work windows bottom to top, fed by one application-wide event filter that moves a
 * window to the end as it is shown, activated or raised. The queries are static and reach the one
 * record through AppWatcher. Without the record, toTop does nothing and topFirst has only Qt's
 * top-level list. Entries are guarded pointers, so a destroyed window turns to null and is dropped
 * at the next toTop.
 */
#include "ui/WindowStack.h"

#include "ui/AppWatcher.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

WindowStack::WindowStack(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("windowStack"));
}

void WindowStack::install() {
    AppWatcher::install<WindowStack>([](QObject* app) { return new WindowStack(app); });
}

WindowStack* WindowStack::instance() {
    return AppWatcher::find<WindowStack>();
}

bool WindowStack::isWorkWindow(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type != Qt::ToolTip && type != Qt::Popup;
}

QWidget* WindowStack::widgetOf(QWindow* window) {
    QWidget* top = window ? QWidget::find(window->winId()) : nullptr;
    // The handle check refuses a widget found by that id whose own window handle is another one.
    return top && top->windowHandle() == window ? top : nullptr;
}

bool WindowStack::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !isWorkWindow(widget))
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        toTop(widget);
        break;
    case QEvent::ZOrderChange:
        // A hidden window that changes its stacking does not come to the top.
        if (widget->isVisible())
            toTop(widget);
        break;
    default:
        break;
    }
    return false;
}

void WindowStack::toTop(QWidget* window) {
    WindowStack* stack = instance();
    if (!stack)
        return;
    // Removing it first keeps each window in the list once, and the append puts it at the top.
    stack->stack_.removeAll(window);
    stack->stack_.removeAll(nullptr);
    stack->stack_ << window;
}

QList<QWidget*> WindowStack::topFirst() {
    QList<QWidget*> windows;
    // Read from the end, so the top comes first; hidden and destroyed windows are skipped.
    if (const WindowStack* stack = instance())
        for (qsizetype i = stack->stack_.size() - 1; i >= 0; --i)
            if (QWidget* window = stack->stack_[i]; window && window->isVisible())
                windows << window;
    // Windows shown before the record came lie beneath.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isWorkWindow(window) && !windows.contains(window))
            windows << window;
    return windows;
}

QWidget* WindowStack::boxUp() {
    QWidget* box = QApplication::activeModalWidget();
    return box && box->isVisible() ? box : nullptr;
}

QWidget* WindowStack::front() {
    // A modal box that is up counts as in front even where the record has another window on top.
    if (QWidget* box = boxUp())
        return box;
    const QList<QWidget*> windows = topFirst();
    return windows.isEmpty() ? nullptr : windows.front();
}
