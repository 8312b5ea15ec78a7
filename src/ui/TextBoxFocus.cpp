#include "ui/TextBoxFocus.h"

#include "ui/AppWatcher.h"
#include "ui/KeyKinds.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// A text box selects all it holds when it gets the keys for one of these reasons.
bool selectsOnFocus(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

bool isPress(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

TextBoxFocus::TextBoxFocus(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("textBoxFocus"));
}

void TextBoxFocus::install() {
    AppWatcher::install<TextBoxFocus>([](QObject* app) { return new TextBoxFocus(app); });
}

bool TextBoxFocus::childTabbing() {
    const TextBoxFocus* watcher = AppWatcher::find<TextBoxFocus>();
    return watcher && watcher->childTab_;
}

// The child's Tab lasts from its press to its release, and a press in a box until other input;
// any other input ends them.
void TextBoxFocus::noteInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        childTab_ = KeyKinds::movesFocus(static_cast<const QKeyEvent*>(event));
        pressedBox_ = nullptr;
        break;
    case QEvent::KeyRelease:
        if (KeyKinds::movesFocus(static_cast<const QKeyEvent*>(event)))
            childTab_ = false;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        childTab_ = false;
        pressedBox_ = nullptr;
        break;
    default:
        break;
    }
}

bool TextBoxFocus::eventFilter(QObject* watched, QEvent* event) {
    // Input from the window system arrives at the window first.
    if (watched->isWindowType() && event->spontaneous()) {
        noteInput(event);
        return false;
    }
    if (isPress(event)) {
        if (auto* pressed = qobject_cast<QLineEdit*>(watched))
            pressedBox_ = pressed;
        return false;
    }
    if (event->type() != QEvent::FocusIn || givingKeys_)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (!box || reason == Qt::MouseFocusReason || (childTab_ && selectsOnFocus(reason)))
        return false;
    // The window the child pressed in gets the keys after the press: the box keeps its cursor
    // where the press put it.
    if (reason == Qt::ActiveWindowFocusReason && box == pressedBox_)
        return false;
    // The program gives the box the keys: it takes them as it does from the program's own hand,
    // and what it holds stays as the child typed it, with the cursor after it.
    QFocusEvent given(QEvent::FocusIn, selectsOnFocus(reason) ? Qt::OtherFocusReason : reason);
    givingKeys_ = true;
    QCoreApplication::sendEvent(box, &given);
    givingKeys_ = false;
    box->deselect();
    box->end(false);
    return true;
}
