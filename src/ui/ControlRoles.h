#pragma once

class QObject;
class QWidget;

// What a control is to the child beyond its kind, for anyone who lays texts and pictures out:
// whether a picture is drawn to hold texts, and whether a control takes the child's clicks.

// Declares a picture a background or a panel drawn to hold texts: texts may lie on it. Any other
// picture is a figure (a child, an animal, a speech bubble, an arrow), which no text may cover.
void markHoldsText(QWidget* picture);
bool holdsText(const QWidget* picture);

// Declares a control that the screen listens to for clicks of its own, such as a label that
// serves as a button through an event filter.
void markTakesClicks(QWidget* control);
// Lets `listener`'s event filter take the control's clicks, and declares that it takes them.
void listenForClicks(QWidget* control, QObject* listener);

// Declares a control the child picks up and carries elsewhere (a block, a piece of money, an
// object to sort): it is what the question is about, never the face of a button, so it has no
// stand-in: what the child cannot see cannot be picked up.
void markPickedUp(QWidget* control);
bool isPickedUp(const QWidget* control);

// Declares a text the caption of a control that takes clicks, such as the number on a vat the
// child picks: it may stand on the control, as long as it leaves the control its clicks or
// takes them for the same choice.
void markCaption(QWidget* text, QWidget* control);
bool isCaptionOf(const QWidget* text, const QWidget* control);

// Whether the control takes the child's clicks: a button, a box the child can type in, a picture
// with a click or mouse-down handler, or a control declared so. Its state (enabled, shown) is the
// caller's to ask.
bool takesClicks(const QWidget* control);
