#pragma once

class QLineEdit;
struct KeyRule;

// The key filter of the boxes in which the child types a number: takes the character code of
// a key press and returns the code to use instead, 0 meaning the key is dropped. Digits and
// backspace pass, a point becomes a comma, anything else is refused with a message box. What the
// child types on while that box is up is kept, and lands in the text box that has the keys once
// the box has gone; a further refused key meanwhile brings no second box.
int FilterNumberKey(int keyCode);

// What FilterNumberKey decides for a key, without its message: the code to use instead, 0 for a
// key it refuses. Pure, so the check of a bank's typed answers can ask it too.
int numberKeyDecision(int keyCode);

// The number boxes' rule, for the one key filter (KeyFilter.h).
const KeyRule& numberKeys();

// Runs every key press on the box that types text through the number boxes' rule: a point is
// typed as a comma, a refused key leaves the box as it was, and what is typed on past its message
// lands in this box.
void installNumberKeyFilter(QLineEdit* box);
