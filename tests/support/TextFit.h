#pragma once
#include <QFont>
#include <QList>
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
    QList<QRect> lines; // each line's box, at its own width and place
    bool fits() const { return room.contains(ink); }
};

TextFit measureText(const QFont& font, const QRect& room, int flags, const QString& text);

// Whether two texts touch or cover each other: lines of them share rows and lie closer side by
// side than `gap` pixels. Lines that only meet above and below are stacked as text is.
bool textsTouch(const TextFit& a, const TextFit& b, int gap);
