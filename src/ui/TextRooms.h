#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

// The room a control gives its text, in the control's coordinates, and how the control lays the
// text out there (alignment and wrapping flags of QPainter::drawText), as Qt and its style do.
struct TextRoom {
    QRect rect;
    int flags;
};

// The room of a label, button, check box, option, frame caption or a box the child cannot type
// in (read-only or disabled); nothing for a control that shows no text of ours.
std::optional<TextRoom> textRoomOf(const QWidget* control);
// The room of a label were it set in `font`: a framed label's automatic indent follows its font.
TextRoom labelTextRoom(const QLabel* label, const QFont& font);

// The text the control shows.
QString shownTextOf(const QWidget* control);
