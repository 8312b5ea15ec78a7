/*
 * Draws the ten topic symbols as vector shapes around a centre point, on a painter the caller
 * supplies. Most outlines are built as a QPainterPath, filled and stroked through fillOutlined,
 * and then have details painted over them. Pen and brush are left as each function last set them.
 * drawBottle, drawField and drawRuler save and restore the painter around their clipping or
 * rotation. A shared ink colour and line width give the set one look.
 */
#include "BalloonSymbols.h"

#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x26, 0x23, 0x3A);
constexpr double kLine = 1.6;

// Wraps a rounded rectangle in a path for fillOutlined, which takes paths.
QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}
} // namespace

// A 34-pixel square in a 3 × 3 grid of 34/3-pixel cells, with its bottom-left cell in orange.
void drawGridSquare(QPainter& p, QPointF c) {
    const QRectF square(c.x() - 17, c.y() - 17, 34, 34);
    fillOutlined(p, roundedRect(square, 2), QColor(0xFF, 0xFB, 0xE6), kInk, kLine);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xA7, 0x26)); // one unit square picked out
    p.drawRect(QRectF(square.left(), square.top() + 2 * 34.0 / 3, 34.0 / 3, 34.0 / 3));
    p.setPen(QPen(kInk, 1.2));
    // Two inner lines each way (i = 1, 2) make the three rows and columns.
    for (int i = 1; i < 3; ++i) {
        const double d = i * 34.0 / 3;
        p.drawLine(QPointF(square.left() + d, square.top()),
                   QPointF(square.left() + d, square.bottom()));
        p.drawLine(QPointF(square.left(), square.top() + d),
                   QPointF(square.right(), square.top() + d));
    }
    // The border is stroked again last, so the orange cell and grid lines do not sit over it.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.2));
    p.drawRoundedRect(square, 2, 2);
}

void drawThermometer(QPainter& p, QPointF c) {
    QPainterPath glass;
    glass.addRoundedRect(QRectF(c.x() - 6, c.y() - 24, 12, 38), 6, 6);
    glass.addEllipse(QPointF(c.x(), c.y() + 16), 10, 10);
    // Merges tube and bulb into one outline, so no seam is stroked where they overlap.
    glass = glass.simplified();
    fillOutlined(p, glass, QColor(0xFF, 0xFF, 0xFF), kInk, kLine);
    const QColor mercury(0xE5, 0x1C, 0x23);
    p.setPen(Qt::NoPen);
    p.setBrush(mercury);
    p.drawEllipse(QPointF(c.x(), c.y() + 16), 6.5, 6.5);
    // The column runs from 10 above the centre down to 16 below it, into the bulb.
    p.drawRoundedRect(QRectF(c.x() - 2.6, c.y() - 10, 5.2, 26), 2.6, 2.6);
    p.setPen(QPen(kInk, 1.3));
    // Five marks 6 pixels apart from y − 18. Even marks reach x + 14 and odd marks x + 11.
    for (int i = 0; i < 5; ++i) { // scale marks on the right of the tube
        const double y = c.y() - 18 + i * 6;
        p.drawLine(QPointF(c.x() + 7, y), QPointF(c.x() + (i % 2 ? 11 : 14), y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(c.x() - 3, c.y() + 13), 2.2, 2.2);
}

void drawBottle(QPainter& p, QPointF c) {
    QPainterPath bottle;
    bottle.moveTo(c.x() - 5, c.y() - 20);
    bottle.lineTo(c.x() + 5, c.y() - 20);
    bottle.lineTo(c.x() + 5, c.y() - 12);
    bottle.cubicTo(c.x() + 16, c.y() - 9, c.x() + 16, c.y() - 4, c.x() + 16, c.y() + 2);
    bottle.lineTo(c.x() + 16, c.y() + 20);
    bottle.quadTo(c.x() + 16, c.y() + 24, c.x() + 12, c.y() + 24);
    bottle.lineTo(c.x() - 12, c.y() + 24);
    bottle.quadTo(c.x() - 16, c.y() + 24, c.x() - 16, c.y() + 20);
    bottle.lineTo(c.x() - 16, c.y() + 2);
    bottle.cubicTo(c.x() - 16, c.y() - 4, c.x() - 16, c.y() - 9, c.x() - 5, c.y() - 12);
    bottle.closeSubpath();
    fillOutlined(p, bottle, QColor(0xEE, 0xF8, 0xFF), kInk, kLine);
    // Clips the water to the bottle's shape; restore removes the clip again.
    p.save();
    p.setClipPath(bottle);
    // Everything below c.y − 2 inside the bottle is water.
    p.fillRect(QRectF(c.x() - 20, c.y() - 2, 40, 30), QColor(0x7F, 0xD0, 0xFF)); // the water
    p.restore();
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(QColor(0xE5, 0x39, 0x35)); // cap
    p.drawRoundedRect(QRectF(c.x() - 6.5, c.y() - 25, 13, 6), 1.5, 1.5);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawRoundedRect(QRectF(c.x() - 11, c.y() + 1, 22, 18), 3, 3); // label
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x0D, 0x47, 0xA1));
    p.drawPath(centredText(QStringLiteral("L"), boldFont(17), QPointF(c.x(), c.y() + 10)));
}

void drawClock(QPainter& p, QPointF c) {
    QRadialGradient face(c.x() - 5, c.y() - 5, 24);
    face.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    face.setColorAt(1, QColor(0xEC, 0xEC, 0xF2));
    QPainterPath rim;
    rim.addEllipse(c, 20, 20);
    fillOutlined(p, rim, face, kInk, 1.8);
    p.setPen(QPen(QColor(0x1E, 0x88, 0xE5), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 18.3, 18.3);
    // Twelve ticks at 30°. The ticks at 12, 3, 6 and 9 start further in, at 12.5, and are thicker.
    for (int h = 0; h < 12; ++h) {
        const double a = h * std::numbers::pi / 6;
        const double inner = h % 3 == 0 ? 12.5 : 14.5;
        p.setPen(roundPen(kInk, h % 3 == 0 ? 2.0 : 1.2));
        // Angles run clockwise from twelve o'clock, hence x + sin and y − cos.
        p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                   QPointF(c.x() + 16 * std::sin(a), c.y() - 16 * std::cos(a)));
    }
    p.setPen(roundPen(kInk, 3.0)); // ten past ten: the hands of a smiling clock
    // Position 10.17 sets the hour hand just past ten, and position 2 sets the minute hand at ten
    // past.
    const double hour = 10.17 * std::numbers::pi / 6;
    p.drawLine(c, QPointF(c.x() + 9 * std::sin(hour), c.y() - 9 * std::cos(hour)));
    p.setPen(roundPen(kInk, 2.0));
    const double minute = 2 * std::numbers::pi / 6;
    p.drawLine(c, QPointF(c.x() + 14 * std::sin(minute), c.y() - 14 * std::cos(minute)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawEllipse(c, 2.6, 2.6);
}

void drawRuler(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    // Rotates about the centre, so the body and ticks are given in local coordinates around (0,
    // 0).
    p.rotate(-35);
    const QRectF body(-27, -8, 54, 16);
    QLinearGradient wood(0, -8, 0, 8);
    wood.setColorAt(0, QColor(0xFF, 0xE0, 0x82));
    wood.setColorAt(1, QColor(0xF9, 0xC0, 0x4C));
    fillOutlined(p, roundedRect(body, 2), wood, kInk, kLine);
    p.setPen(QPen(kInk, 1.2));
    // Eleven ticks 4.8 apart from −24 to 24. Ticks 0, 5 and 10 are 9 long, other even ticks 6 and
    // odd ticks 4.
    for (int i = 0; i <= 10; ++i) {
        const double x = -24 + i * 4.8;
        const double length = i % 5 == 0 ? 9 : (i % 2 == 0 ? 6 : 4);
        p.drawLine(QPointF(x, -8), QPointF(x, -8 + length));
    }
    p.restore();
}

void drawCoin(QPainter& p, QPointF c) {
    QRadialGradient gold(c.x() - 6, c.y() - 7, 26);
    gold.setColorAt(0, QColor(0xFF, 0xF1, 0x9C));
    gold.setColorAt(0.6, QColor(0xFF, 0xCA, 0x28));
    gold.setColorAt(1, QColor(0xE0, 0x9A, 0x10));
    QPainterPath coin;
    coin.addEllipse(c, 20, 20);
    fillOutlined(p, coin, gold, QColor(0x7A, 0x4A, 0x00), 1.6);
    p.setPen(QPen(QColor(0xB7, 0x79, 0x00), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8A, 0x52, 0x00));
    // Code point 0x20AC is the euro sign.
    p.drawPath(centredText(QString(QChar(0x20AC)), boldFont(25), c));
}

void drawPercent(QPainter& p, QPointF c) {
    const QPainterPath sign = centredText(QStringLiteral("%"), boldFont(42), c);
    // Here the outline is white and the fill red.
    fillOutlined(p, sign, QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xFF, 0xFF), 2.2);
}

void drawField(QPainter& p, QPointF c) {
    QPainterPath field; // a field seen from above a little, wider at the front
    field.moveTo(c.x() - 14, c.y() + 1);
    field.lineTo(c.x() + 14, c.y() + 1);
    field.lineTo(c.x() + 22, c.y() + 20);
    field.lineTo(c.x() - 22, c.y() + 20);
    field.closeSubpath();
    fillOutlined(p, field, QColor(0x8B, 0xC3, 0x4A), kInk, kLine);
    p.save();
    p.setClipPath(field);
    p.setPen(QPen(QColor(0x4E, 0x8B, 0x22), 2.2));
    // The top ends are spaced 4.2 apart and the bottom ends 6.8, so the furrows fan out towards
    // the front. The clip stops them at the field's edges.
    for (int i = -3; i <= 3; ++i) // the furrows run towards the back
        p.drawLine(QPointF(c.x() + i * 4.2, c.y() + 1), QPointF(c.x() + i * 6.8, c.y() + 20));
    p.restore();
    // The border is stroked again because the furrows were painted over it.
    p.setPen(QPen(kInk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(field);
    fillOutlined(p, centredText(QStringLiteral("ha"), boldFont(24), QPointF(c.x(), c.y() - 12)),
                 QColor(0xFF, 0xFF, 0xFF), kInk, 1.7);
}

void drawCube(QPainter& p, QPointF c) {
    // Seven corners of a cube seen from a corner: top, middle and bottom on the centre line, two
    // on each side.
    const double s = 17; // half the width of the cube
    const QPointF top(c.x(), c.y() - 20), upLeft(c.x() - s, c.y() - 11),
        upRight(c.x() + s, c.y() - 11);
    const QPointF middle(c.x(), c.y() - 2), downLeft(c.x() - s, c.y() + 12),
        downRight(c.x() + s, c.y() + 12);
    const QPointF bottom(c.x(), c.y() + 21);
    auto face = [&](QPointF a, QPointF b, QPointF d, QPointF e, QColor colour) {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        path.lineTo(d);
        path.lineTo(e);
        path.closeSubpath();
        p.setPen(roundPen(kInk, 2.0));
        p.setBrush(colour);
        p.drawPath(path);
        p.setPen(QPen(kInk, 0.9)); // one line across each way: the small cubes it holds
        // Lines join the midpoints of opposite edges, splitting the face into four.
        p.drawLine((a + b) / 2, (e + d) / 2);
        p.drawLine((a + e) / 2, (b + d) / 2);
    };
    // The top face is lightest and the right face darkest.
    face(top, upRight, middle, upLeft, QColor(0xFF, 0xFF, 0xFF));
    face(upLeft, middle, bottom, downLeft, QColor(0xCF, 0xE4, 0xFF));
    face(middle, upRight, downRight, bottom, QColor(0x8F, 0xB8, 0xF0));
}

void drawWeight(QPainter& p, QPointF c) {
    // The ring is drawn twice: a thick ink ring, then a thinner grey one on top, so the handle
    // looks outlined.
    p.setPen(roundPen(kInk, 5.5)); // the handle, outline then metal
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(c.x(), c.y() - 14), 7, 7);
    p.setPen(roundPen(QColor(0x78, 0x80, 0x8A), 3));
    p.drawEllipse(QPointF(c.x(), c.y() - 14), 7, 7);
    QPainterPath body;
    body.moveTo(c.x() - 12, c.y() - 8);
    body.lineTo(c.x() + 12, c.y() - 8);
    body.quadTo(c.x() + 16, c.y() - 8, c.x() + 17, c.y() - 4);
    body.lineTo(c.x() + 21, c.y() + 18);
    body.quadTo(c.x() + 22, c.y() + 22, c.x() + 18, c.y() + 22);
    body.lineTo(c.x() - 18, c.y() + 22);
    body.quadTo(c.x() - 22, c.y() + 22, c.x() - 21, c.y() + 18);
    body.lineTo(c.x() - 17, c.y() - 4);
    body.quadTo(c.x() - 16, c.y() - 8, c.x() - 12, c.y() - 8);
    body.closeSubpath();
    // A horizontal gradient, so the y values play no part.
    QLinearGradient metal(c.x() - 20, 0, c.x() + 20, 0);
    metal.setColorAt(0, QColor(0x5A, 0x60, 0x6B));
    metal.setColorAt(0.35, QColor(0x8D, 0x95, 0xA0));
    metal.setColorAt(1, QColor(0x3C, 0x41, 0x4A));
    fillOutlined(p, body, metal, kInk, kLine);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF));
    p.drawPath(centredText(QStringLiteral("kg"), boldFont(17), QPointF(c.x(), c.y() + 8)));
}
