#include "ui/PressGuard.h"

#include "ui/Form.h"
#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QWindow>

namespace {

// The windows a child works in; a tool tip or a popup comes and goes with the pointer.
bool isWorkWindow(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type != Qt::ToolTip && type != Qt::Popup;
}

QWidget* widgetOf(QWindow* window) {
    QWidget* top = QWidget::find(window->winId());
    return top && top->windowHandle() == window ? top : nullptr;
}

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

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key held with others, which presses nothing itself.
bool isModifier(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

PressGuard::PressGuard(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("pressGuard"));
}

PressGuard* PressGuard::instance() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<PressGuard*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void PressGuard::install() {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || instance())
        return;
    app->installEventFilter(new PressGuard(app));
}

void PressGuard::windowsUncovered() {
    if (PressGuard* guard = instance())
        guard->markUncovered();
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
        QWidget* window = widgetOf(handle);
        if (!window)
            return false;
        QWidget* target = window->childAt(event->position().toPoint());
        if (takes(event->timestamp(), {target ? target : window}, window, event->globalPosition()))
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
    const int key = event->key();
    if (isModifier(key))
        return false;
    if (event->type() == QEvent::KeyRelease)
        return keysAway_.remove(key);
    QWidget* window = widgetOf(handle);
    if (!window)
        return false;
    QWidget* focus = window->focusWidget();
    QList<QWidget*> targets{focus ? focus : window};
    // Enter lands on the button it presses, wherever the focus is.
    if (isEnter(key))
        if (QWidget* button = enterButton(window))
            targets << button;
    if (takes(event->timestamp(), targets, window, std::nullopt))
        return false;
    keysAway_.insert(key);
    return true;
}

bool PressGuard::takes(quint64 time, const QList<QWidget*>& targets, QWidget* window,
                       std::optional<QPointF> spot) {
    const quint64 interval = static_cast<quint64>(QApplication::doubleClickInterval());
    const bool quick = pressedBefore_ && time >= lastPressTime_ && time - lastPressTime_ < interval;
    pressedBefore_ = true;
    lastPressTime_ = time;
    if (quick) {
        for (const QWidget* target : targets)
            if (changedSinceLastPress(target))
                return false;
        // Pressed again where the last press was, it lands on something else: that took the
        // place of what the last press landed on.
        const int near = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        if (spot && lastSpot_ && targets.front() != lastTarget_ &&
            (*spot - *lastSpot_).manhattanLength() <= near)
            return false;
    }
    changed_.clear();
    rememberFaces();
    lastTarget_ = targets.front();
    lastSpot_ = spot;
    lastWindow_ = window;
    lastWindowWasActive_ = window->isActiveWindow();
    return true;
}

// The control, or anything it lies in up to its window, is not what it was at the last press.
bool PressGuard::changedSinceLastPress(const QWidget* target) const {
    for (const QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (changed_.contains(w))
            return true;
        const auto face = faces_.constFind(w);
        if (face == faces_.constEnd() || !(*face == faceOf(w)))
            return true;
    }
    return false;
}

PressGuard::Face PressGuard::faceOf(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return {button->text(), button->icon().cacheKey()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return {label->text(), label->pixmap().cacheKey()};
    if (const auto* image = qobject_cast<const ImageControl*>(widget))
        return {QString(), image->picture().cacheKey()};
    return {};
}

void PressGuard::rememberFaces() {
    faces_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        faces_.insert(window, faceOf(window));
        for (QWidget* child : window->findChildren<QWidget*>())
            if (child->isVisible())
                faces_.insert(child, faceOf(child));
    }
}

void PressGuard::noteChange(QWidget* widget, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
        changed_.insert(widget);
        break;
    case QEvent::Hide:
        // A window that goes uncovers what lay behind it.
        if (widget->isWindow() && isWorkWindow(widget))
            markUncovered();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ZOrderChange:
        if (!widget->isWindow())
            changed_.insert(widget);
        break;
    case QEvent::EnabledChange:
        if (widget->isEnabled())
            changed_.insert(widget);
        break;
    case QEvent::FocusIn: {
        // A control the child pressed takes the focus from that press, and a window coming to
        // the front gives it to its control: only the focus given otherwise counts here.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason)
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
    // A press in a window that was not active makes it active: that is the press's own doing.
    if (window == lastWindow_ && !lastWindowWasActive_) {
        lastWindowWasActive_ = true;
        return;
    }
    changed_.insert(window);
}

void PressGuard::markUncovered() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && isWorkWindow(window))
            changed_.insert(window);
}
