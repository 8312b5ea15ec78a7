#include "WindowSystem.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <utility>

namespace {

bool isWorkWindow(const QWidget* window) {
    return window->windowType() != Qt::ToolTip && window->windowType() != Qt::Popup;
}

} // namespace

WindowSystem::WindowSystem() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            stack_ << window;
    qApp->installEventFilter(this);
}

WindowSystem::~WindowSystem() {
    qApp->removeEventFilter(this);
}

bool WindowSystem::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate || type == QEvent::ZOrderChange) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        toTop(static_cast<QWidget*>(watched));
    return false;
}

void WindowSystem::toTop(QWidget* window) {
    stack_.removeAll(window);
    stack_.removeAll(nullptr);
    stack_ << window;
}

QWidget* WindowSystem::windowAt(QPoint global) const {
    for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
        QWidget* window = stack_[i];
        if (window && window->isVisible() && isWorkWindow(window) &&
            window->frameGeometry().contains(global))
            return window;
    }
    return nullptr;
}

QWidget* WindowSystem::keyWindow() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (qsizetype i = stack_.size() - 1; i >= 0; --i)
        if (stack_[i] && stack_[i]->isVisible() && isWorkWindow(stack_[i]))
            return stack_[i];
    return nullptr;
}

QPoint WindowSystem::middleOf(const QWidget* control) {
    return control->mapToGlobal(control->rect().center());
}

namespace {

// The left button pressed or let go at the middle of a control, told to its window.
void atMiddleOf(const QWidget* control, QEvent::Type type, unsigned long time) {
    const QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QPoint middle = control->rect().center();
    const bool press = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(handle, control->mapTo(window, middle), control->mapToGlobal(middle),
                        press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type, Qt::NoModifier,
                        int(time));
}

} // namespace

void WindowSystem::pressOn(const QWidget* control) {
    now_ += kApart;
    atMiddleOf(control, QEvent::MouseButtonPress, now_);
}

void WindowSystem::releaseOn(const QWidget* control) {
    now_ += kHeld;
    atMiddleOf(control, QEvent::MouseButtonRelease, now_);
}

void WindowSystem::clickOn(const QWidget* control) {
    pressOn(control);
    releaseOn(control);
}

void WindowSystem::mouse(QWidget* window, QPoint global, int type, Qt::MouseButtons buttons) {
    if (!window || !window->windowHandle())
        return;
    QWindow* handle = window->windowHandle();
    qt_handleMouseEvent(handle, handle->mapFromGlobal(global), global, buttons, Qt::LeftButton,
                        QEvent::Type(type), Qt::NoModifier, int(now_));
    QCoreApplication::processEvents();
}

void WindowSystem::press(QPoint global, int after) {
    now_ += unsigned(after);
    pointer_ = global;
    grab_ = windowAt(global);
    mouse(grab_, global, QEvent::MouseButtonPress, Qt::LeftButton);
}

void WindowSystem::release() {
    now_ += kHeld;
    // The window that took the press takes its release, while it is there.
    QWidget* window = grab_ && grab_->isVisible() ? grab_.data() : windowAt(pointer_);
    grab_ = nullptr;
    mouse(window, pointer_, QEvent::MouseButtonRelease, Qt::NoButton);
}

void WindowSystem::click(QPoint global, int after) {
    press(global, after);
    release();
}

void WindowSystem::clicks(QPoint global, int times, int gap) {
    click(global);
    for (int n = 1; n < times; ++n)
        click(global, gap - kHeld);
}

void WindowSystem::key(int key, const QString& text, int after) {
    now_ += unsigned(after);
    const QString typed = text.isEmpty() && key == Qt::Key_Return ? QStringLiteral("\r") : text;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        if (type == QEvent::KeyRelease)
            now_ += kHeld;
        QWidget* window = keyWindow();
        if (!window || !window->windowHandle())
            return;
        QKeyEvent event(type, key, Qt::NoModifier, typed);
        event.setTimestamp(now_);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(window->windowHandle(), &event); // sent as it came, spontaneous
        QCoreApplication::processEvents();
    }
}

void WindowSystem::keys(int key, int times, int gap) {
    this->key(key);
    for (int n = 1; n < times; ++n)
        this->key(key, QString(), gap - kHeld);
}

void WindowSystem::clickAgain() {
    click(pointer_, kDoubleClickGap - kHeld);
}

void WindowSystem::keyAgain(int key) {
    this->key(key, QString(), kDoubleClickGap - kHeld);
}

void WindowSystem::answerBoxesWithEnter() {
    boxes_.setInterval(0);
    QObject::connect(&boxes_, &QTimer::timeout, this, &WindowSystem::answerBoxUp,
                     Qt::UniqueConnection);
    boxes_.start();
}

void WindowSystem::answerBoxUp() {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || answering_)
        return;
    answering_ = true;
    if (auto meanwhile = std::exchange(meanwhile_, nullptr))
        meanwhile();
    if (box && box == QApplication::activeModalWidget()) {
        boxesAnswered << box->windowTitle();
        key(Qt::Key_Return);
    }
    answering_ = false;
}
