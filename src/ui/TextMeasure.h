#pragma once
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

// Where a text lies when Qt lays it out in a room: the font, the room (in pixels), and the
// alignment and wrapping flags of QPainter::drawText. The one measure of whether a text is read
// whole, for the controls that fit their texts and for anyone checking them. The text is laid out
// as the controls draw it, its numbers kept whole with their units (LineBreaks::keptWhole); where
// Qt still breaks a line inside a number (after the comma of "3,5", which a narrow room leaves it
// as its only place to break), the text is not whole.
struct TextFit {
    QRect room;
    // Where the text lies in the room's coordinates: its widest line across, from the ink of the
    // first line down to the ink of the last one.
    QRect ink;
    QList<QRect> lines;          // each line's box, at its own width and place
    QList<qsizetype> lineStarts; // where in the text each line begins
    bool torn = false;           // a line begins inside what LineBreaks keeps together
    bool inkWithin() const { return room.contains(ink); }
    bool fits() const { return inkWithin() && !torn; }
};

TextFit measureText(const QFont& font, const QRect& room, int flags, const QString& text);

// Whether the text is far too long for the room, told from its length alone, without laying it
// out: it holds more letters, figures and signs than the room's lines could take several times
// over, each at the narrowest of them. Never true for a text that measureText finds within the
// room; a text it lets pass still needs the measure.
bool clearlyTooLong(const QFont& font, const QRect& room, int flags, const QString& text);

// Font sizes step in quarter points: the last step down from `largest` that is not below
// `smallest`.
double smallestStep(double largest, double smallest);
// The largest size from `largest` down to `smallest`, in quarter points, at which `wholeAt` finds
// the text whole; nothing when it is whole at none. A text not whole at the smallest step is
// whole at no larger one: one measure refuses it.
std::optional<double> largestWholeSize(double largest, double smallest,
                                       const std::function<bool(double points)>& wholeAt);
