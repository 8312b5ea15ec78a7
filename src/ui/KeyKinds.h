#pragma once

class QKeyEvent;
class QWidget;

// What a key the child presses does, told apart from what it only seems to do.
namespace KeyKinds {

// Return or the keypad's Enter.
bool isEnter(int key);
// Held with Control, Alt or Meta: a command, not typing.
bool withCommandKey(const QKeyEvent* event);
// A key held with others, which presses nothing itself.
bool isModifier(int key);
// Tab or Shift+Tab: it moves the keys on between the controls of a window and presses nothing.
bool movesFocus(const QKeyEvent* event);
// A key that only types into the text box that has the keys (a digit, a sign, a letter, a blank,
// Backspace, Delete): it presses nothing. Elsewhere a letter may press a box's button.
bool onlyTypes(const QKeyEvent* event, const QWidget* focus);

} // namespace KeyKinds
