#pragma once
#include <QRect>
#include <QString>
#include <optional>

class QWidget;

// The room a control gives its text, in the control's coordinates, and how the control lays the
// text out there (alignment and wrapping flags of QPainter::drawText), as Qt and its style do.
struct Room {
    QRect rect;
    int flags;
};

// The room of a label, button, check box, option, frame caption or a box the child cannot type
// in (read-only or disabled); nothing for a control that shows no text of ours.
std::optional<Room> roomOf(QWidget* control);

// The text the control shows.
QString textOf(QWidget* control);
