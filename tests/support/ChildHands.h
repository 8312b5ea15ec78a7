#pragma once
#include <QString>

class ExerciseForm;
class QWidget;

// What a child does with the mouse and the keyboard on a screen: every action is a mouse or key
// event on the real control, as the window system delivers it; an action on a control that is
// hidden, disabled or missing does nothing.
namespace ChildHands {

// The control of the screen by its name, or null.
QWidget* named(ExerciseForm* form, const QString& name);
// The control whose name is `name` with `number` for its %1, or null.
QWidget* numbered(ExerciseForm* form, const char* name, int number);
// What a label or a button shows; empty for other controls.
QString captionOf(const QWidget* control);
// Whether the control is there for the child: shown and enabled.
bool usable(const QWidget* control);

// Pressed and released in its middle.
void click(QWidget* control);
// Clicked twice in its middle, as quickly as a double click.
void doubleClick(QWidget* control);
// The text typed key by key into the named box.
void typeInto(ExerciseForm* form, const char* box, const QString& text);
// Pressed on `from`, carried over the middle of `onto` and let go there.
void dragOnto(QWidget* from, QWidget* onto);
// The button pressed on the control and held there, until it is let go.
void pressOn(QWidget* control);
void letGo(QWidget* control);

} // namespace ChildHands
