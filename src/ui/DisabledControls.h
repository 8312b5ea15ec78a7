#pragma once
#include <QEvent>

class QWidget;

// Whether an event is the mouse's: a press, release, double click, move, hover, enter or drop.
bool isPointerEvent(QEvent::Type type);

// A control takes the mouse only while it is enabled and shown: no press, release, double click,
// move, hover, enter or drop reaches a disabled or hidden control or anything that watches it.
// Every screen gets this rule when it is made; calling it again does nothing.
void guardDisabledControls();

// Whether the control takes the mouse: enabled, and not hidden on its window.
bool takesPointer(const QWidget* control);
