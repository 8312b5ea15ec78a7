// The clocks of the time pages: an alarm clock, a wall clock whose hands the page points at, a
// stopwatch, and the two small clocks that tell analogue from digital.
#include "ExplanationPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kFace(0xFF, 0xFD, 0xF4);

// The direction of a clock position: 0 is twelve o'clock, 1 a full turn.
QPointF direction(double turn) {
    // Screen y grows downwards, hence the minus on cos. Turn 0 points up, 0.25 points right (three
    // o'clock) and 0.5 points down.
    const double a = 2 * std::numbers::pi * turn;
    return QPointF(std::sin(a), -std::cos(a));
}

void drawFace(QPainter& p, const QPointF& centre, double radius) {
    // The gradient centre sits up and left of the face's centre and reaches 1.5 radii, so the face
    // looks lit from the top left.
    QRadialGradient glow(centre - QPointF(radius / 3, radius / 3), radius * 1.5);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, kFace.darker(106));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// Marks for every minute (or only for the hours) just inside the rim.
void drawTicks(QPainter& p, const QPointF& centre, double radius, bool minutes) {
    const int count = minutes ? 60 : 12;
    for (int i = 0; i < count; ++i) {
        // With 60 marks every fifth is an hour mark. With 12 marks count / 12 is 1, so all of them
        // are. Hour marks start further in (0.86 radius) and are thicker.
        const bool hour = i % (count / 12) == 0;
        const QPointF d = direction(double(i) / count);
        const double inner = radius * (hour ? 0.86 : 0.92);
        // FlatCap keeps the line ends from growing past the rim by half the pen width.
        p.setPen(QPen(kInk, hour ? radius * 0.035 : radius * 0.015, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(centre + d * inner, centre + d * radius * 0.97);
    }
}

// radius here is where the numeral centres sit, which callers set well inside the face radius (for
// example 48 on a 65 face).
void drawNumerals(QPainter& p, const QPointF& centre, double radius, double size) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int hour = 1; hour <= 12; ++hour) {
        const QPointF at = centre + direction(hour / 12.0) * radius;
        p.drawPath(centredText(QString::number(hour), boldFont(size), at));
    }
}

// A hand from the centre along `turn`, `length` long and `width` wide at its base.
void drawHand(QPainter& p, const QPointF& centre, double turn, double length, double width,
              const QColor& colour) {
    const QPointF d = direction(turn);
    // side is d turned a quarter turn, so ±side sets the hand's width.
    const QPointF side(-d.y(), d.x());
    QPolygonF hand;
    // Seven points: a short tail 15% behind the centre, the widest point (width / 2 each side) at
    // the centre, a taper to 0.3 width at 85% of the length, and the tip at full length.
    hand << centre - d * (length * 0.15) + side * (width * 0.35) << centre + side * (width / 2)
         << centre + d * (length * 0.85) + side * (width * 0.3) << centre + d * length
         << centre + d * (length * 0.85) - side * (width * 0.3) << centre - side * (width / 2)
         << centre - d * (length * 0.15) - side * (width * 0.35);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPolygon(hand);
}

void drawHub(QPainter& p, const QPointF& centre, double radius) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    p.drawEllipse(centre, radius, radius);
}

void drawMetalRing(QPainter& p, const QPointF& centre, double radius, const QColor& colour) {
    QLinearGradient shine(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    shine.setColorAt(0, colour.lighter(160));
    shine.setColorAt(0.5, colour);
    shine.setColorAt(1, colour.darker(170));
    p.setPen(QPen(kInk, 2));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
}

void drawBell(QPainter& p, const QPointF& centre, double turn) {
    // The dome is drawn in its own coordinates around the origin and then rotated. save and
    // restore keep the translation and rotation from reaching later drawing.
    p.save();
    p.translate(centre);
    p.rotate(turn * 360);
    QPainterPath dome;
    dome.moveTo(-27, 8);
    // The dome rises from (−27, 8) to (27, 8) and its top reaches about y = −17. The knob at y =
    // −20 sits on that top.
    dome.cubicTo(-27, -26, 27, -26, 27, 8);
    dome.closeSubpath();
    QLinearGradient gold(-27, -20, 27, 8);
    gold.setColorAt(0, QColor(0xFF, 0xEE, 0x99));
    gold.setColorAt(1, QColor(0xC8, 0x94, 0x1E));
    p.setPen(QPen(kInk, 2));
    p.setBrush(gold);
    p.drawPath(dome);
    p.drawEllipse(QPointF(0, -20), 4, 4);
    p.restore();
}
} // namespace

QImage drawAlarmClock() {
    QImage image = transparentCanvas(209, 225);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(104.5, 124);
    // The legs, bells and hammer are drawn before the metal ring so that the ring covers their
    // inner ends.
    p.setPen(roundPen(kInk, 7)); // the legs
    p.drawLine(QPointF(62, 186), QPointF(44, 218));
    p.drawLine(QPointF(147, 186), QPointF(165, 218));
    drawBell(p, QPointF(48, 50), -0.12);
    drawBell(p, QPointF(161, 50), 0.12);
    p.setPen(roundPen(kInk, 5)); // the hammer between the bells
    p.drawLine(QPointF(104.5, 44), QPointF(104.5, 26));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(0xC8, 0x94, 0x1E));
    p.drawEllipse(QPointF(104.5, 24), 6, 6);
    drawMetalRing(p, centre, 80, QColor(0xE5, 0x39, 0x35));
    drawFace(p, centre, 65);
    drawTicks(p, centre, 65, true);
    drawNumerals(p, centre, 48, 15);
    // At 10:10 the hour hand has moved 10 of the 720 minutes in its full turn past ten, so it sits
    // just after the ten.
    drawHand(p, centre, 10 / 12.0 + 10 / 720.0, 36, 9, QColor(0x1A, 0x23, 0x7E));
    drawHand(p, centre, 10 / 60.0, 55, 7, QColor(0x1A, 0x23, 0x7E));
    drawHub(p, centre, 5);
    return image;
}

QImage drawWallClock() {
    // The page's arrows point at the minute hand (straight up), at the dial left of the
    // middle and at the hour hand (on seven): keep those three where they are.
    QImage image = transparentCanvas(240, 240);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(120, 120);
    // The ring extends 13 pixels past the face, leaving a visible band of blue.
    drawMetalRing(p, centre, 117, QColor(0x2E, 0x6B, 0xC6));
    drawFace(p, centre, 104);
    drawTicks(p, centre, 104, true);
    drawNumerals(p, centre, 80, 21);
    drawHand(p, centre, 7 / 12.0, 56, 14, QColor(0xC6, 0x28, 0x28));
    drawHand(p, centre, 0, 90, 9, QColor(0x1A, 0x23, 0x7E));
    drawHub(p, centre, 7);
    return image;
}

QImage drawStopwatch() {
    QImage image = transparentCanvas(249, 207);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(124.5, 120);
    const QColor steel(0x9E, 0xA7, 0xB3);
    p.setPen(QPen(kInk, 2)); // the crown and the side button
    p.setBrush(steel);
    // The crown and button are drawn first and the ring later covers their lower parts.
    p.drawRect(QRectF(115, 16, 19, 24));
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawRoundedRect(QRectF(102, 4, 45, 15), 5, 5);
    p.save();
    // The painter is translated to the centre and rotated 45°, so the rectangle at y −96 to −78
    // becomes a side button on the upper right, poking out beyond the 84-pixel ring.
    p.translate(centre);
    p.rotate(45);
    p.setBrush(steel);
    p.drawRect(QRectF(-8, -96, 16, 18));
    p.restore();
    drawMetalRing(p, centre, 84, steel);
    drawFace(p, centre, 72);
    drawTicks(p, centre, 72, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int s = 5; s <= 60; s += 5)
        p.drawPath(
            centredText(QString::number(s), boldFont(12), centre + direction(s / 60.0) * 54));
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre + QPointF(0, 26), 13, 13); // a small dial for the minutes
    // Both hands point at 0.2 of a turn, where 12 sits on the main dial. The small dial sits 26
    // pixels below the centre.
    drawHand(p, centre + QPointF(0, 26), 0.2, 11, 3, kInk);
    drawHand(p, centre, 0.2, 66, 4, QColor(0xD3, 0x2F, 0x2F));
    drawHub(p, centre, 5);
    return image;
}

QImage drawSmallAnalogue() {
    QImage image = transparentCanvas(81, 80);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(40.5, 40);
    drawMetalRing(p, centre, 38, QColor(0x2E, 0x6B, 0xC6));
    drawFace(p, centre, 32);
    // Only hour marks, since minute marks would crowd a 32-pixel face. The short hand on 3/12 and
    // the long hand at 0 show three o'clock.
    drawTicks(p, centre, 32, false);
    drawHand(p, centre, 3 / 12.0, 17, 6, QColor(0xC6, 0x28, 0x28));
    drawHand(p, centre, 0, 26, 4, QColor(0x1A, 0x23, 0x7E));
    drawHub(p, centre, 3);
    return image;
}

namespace {
// One figure of seven segments in a cell of `w` x `h` at `at`.
void drawSegments(QPainter& p, int figure, const QPointF& at, double w, double h) {
    // The letters are the lit segments of each figure 0 to 9, named as in the segment list below,
    // so letter 'a' + i belongs to segments[i].
    static const char* const kLit[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                                       "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
    const double t = 3.2; // segment thickness
    // With h = 24 and t = 3.2, each vertical segment is 24 / 2 − 4.8 = 7.2 tall. The inset keeps
    // the segments from overlapping at the corners.
    const QRectF segments[] = {
        {at.x() + t, at.y(), w - 2 * t, t},                           // a: top
        {at.x() + w - t, at.y() + t, t, h / 2 - 1.5 * t},             // b: top right
        {at.x() + w - t, at.y() + h / 2 + t / 2, t, h / 2 - 1.5 * t}, // c: bottom right
        {at.x() + t, at.y() + h - t, w - 2 * t, t},                   // d: bottom
        {at.x(), at.y() + h / 2 + t / 2, t, h / 2 - 1.5 * t},         // e: bottom left
        {at.x(), at.y() + t, t, h / 2 - 1.5 * t},                     // f: top left
        {at.x() + t, at.y() + h / 2 - t / 2, w - 2 * t, t},           // g: middle
    };
    const QString lit = QString::fromLatin1(kLit[figure % 10]);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const bool on = lit.contains(QLatin1Char(char('a' + i)));
        // Unlit segments are still drawn, in a dim green, like a real display.
        p.setBrush(on ? QColor(0x4C, 0xFF, 0x6A) : QColor(0x1E, 0x3A, 0x24));
        p.drawRoundedRect(segments[i], 1.2, 1.2);
    }
}
} // namespace

QImage drawSmallDigital() {
    QImage image = transparentCanvas(81, 80);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0x3A, 0x3F, 0x4A));
    p.drawRoundedRect(QRectF(2, 17, 77, 46), 8, 8);
    p.setBrush(QColor(0x08, 0x12, 0x0C));
    p.drawRoundedRect(QRectF(7, 23, 67, 34), 4, 4);
    // The figures read 03:00, matching the analogue clock's three o'clock. The gap between x = 36
    // and x = 44 holds the two colon dots at x = 40.5.
    const int figures[] = {0, 3, 0, 0};
    const double lefts[] = {11, 25, 44, 58};
    for (int i = 0; i < 4; ++i)
        drawSegments(p, figures[i], QPointF(lefts[i], 28), 11, 24);
    p.setBrush(QColor(0x4C, 0xFF, 0x6A));
    p.drawEllipse(QPointF(40.5, 35), 1.8, 1.8);
    p.drawEllipse(QPointF(40.5, 46), 1.8, 1.8);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk); // two feet
    p.drawRoundedRect(QRectF(12, 62, 12, 5), 2, 2);
    p.drawRoundedRect(QRectF(57, 62, 12, 5), 2, 2);
    return image;
}
