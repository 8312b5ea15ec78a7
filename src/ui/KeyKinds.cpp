/*
 * Small tests that key handlers share: command modifiers, Enter, modifier keys alone, Tab moves
 * and keys that only edit a line edit's text.
 */
#include "ui/KeyKinds.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace KeyKinds {

bool withCommandKey(const QKeyEvent* event) {
    // Shift is left out, so a shifted letter still counts as typing.
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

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

bool movesFocus(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
           !withCommandKey(event);
}

bool onlyTypes(const QKeyEvent* event, const QWidget* focus) {
    if (!qobject_cast<const QLineEdit*>(focus) || withCommandKey(event))
        return false;
    // These edit the text although they carry no printable character.
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    const QString text = event->text();
    // Every character must be printable, so a control code such as Enter's fails.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace KeyKinds
