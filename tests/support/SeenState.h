#pragma once
#include <QString>

class FakeSeams;

// What the child has before it, told as text so that two moments can be compared: the windows on
// view with what their buttons, labels and boxes say and which of them are there to press, the
// hidden values of the screens (a series running, its level), the score and the question open on
// each exercise screen, the focus, and what the seams were asked (boxes, help, music, the end).
// The countdowns are told too: a test's timers wait for the test (HeldTimers), so a countdown
// shows what the presses made of it and nothing of how long the machine took.
QString seenState(const FakeSeams& fakes);
// The lines of what was seen that are in only one of two moments, each said with its moment, for
// a failure to show whole where the two long texts would be cut short.
QString seenDifference(const QString& once, const QString& twice);
