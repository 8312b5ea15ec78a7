#pragma once
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

// Whether a text fits the room a control gives it, measured as Qt lays the text out there: the
// font, the room (in pixels), the alignment and wrapping flags of QPainter::drawText.
struct TextFit {
    QRect room;
    // Where the text lies in the room's coordinates: its widest line across, from the ink of the
    // first line down to the ink of the last one.
    QRect ink;
    bool fits() const { return room.contains(ink); }
};

TextFit measureText(const QFont& font, const QRect& room, int flags, const QString& text);

// Whether two texts' boxes touch or cover each other: they share rows and lie closer side by
// side than `gap` pixels. Boxes that only meet above and below are lines stacked as text is.
bool textsTouch(const QRect& a, const QRect& b, int gap);
