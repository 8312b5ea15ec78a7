#pragma once
#include "platform/MessageBoxes.h"

class QLineEdit;

// A text box's key filter: which typed characters the box takes, and the box that says so when
// it refuses one.
struct KeyRule {
    // The character code the box takes a key's character as; 0 for one it refuses.
    int (*decide)(int code);
    // What the box that refuses a key says.
    const char* text;
    const char* title;
    BoxIcon icon;
};

// The rule's decision for a key typed in `box`: a refused key brings the rule's box. What the
// child types on while that box is up or coming is kept, and lands in `box` once the box has
// gone, in order, through its own filter; a further refused key meanwhile brings no second box.
// The refused key counts as typed while the box is up: a Backspace first takes it back.
int filterKey(const KeyRule& rule, QLineEdit* box, int code);

// Runs every key press on the box that types text through the rule: a key it turns into
// another is typed as that one, a refused key leaves the box as it was. Editing and moving keys
// (arrows, Delete, Home, End, Tab, Enter …) pass untouched. Pasting by the keyboard brings the
// rule's box; by the context menu, the middle mouse button or a drop it is disabled on the box.
// The filter lives as long as the box.
void installKeyFilter(QLineEdit* box, const KeyRule& rule);
