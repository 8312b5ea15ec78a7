/*
 * Draws the topic balloons and writes each one out as a GIF. drawBalloon paints onto a transparent
 * 92 x 129 canvas in a fixed order: the string, the knot, the shaded body, a shine, and last the
 * topic symbol passed in as a function. writeBalloons pairs each file name with a colour and a
 * symbol function. It writes every entry against the same matte colour and reports whether all of
 * the writes succeeded.
 */
#include "Balloons.h"

#include "BalloonSymbols.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QRadialGradient>

namespace {
// Four cubic quarters run clockwise from the top at (46, 3). The body is widest at y 46, where it
// spans x 3 to 89, and it narrows to a point at (46, 99) where the knot hangs.
QPainterPath balloonBody() {
    QPainterPath body;
    body.moveTo(46, 3);
    body.cubicTo(70, 3, 89, 21, 89, 46);
    body.cubicTo(89, 71, 64, 93, 46, 99);
    body.cubicTo(28, 93, 3, 71, 3, 46);
    body.cubicTo(3, 21, 22, 3, 46, 3);
    body.closeSubpath();
    return body;
}

// The string starts at y 104, inside the knot, and wavers down to y 128, one pixel short of the
// canvas height of 129.
void drawString(QPainter& p) {
    QPainterPath string;
    string.moveTo(46, 104);
    string.cubicTo(39, 111, 54, 118, 45, 128);
    p.setPen(roundPen(QColor(0x55, 0x55, 0x60), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
}

// The knot is a small triangle from the body's tip at y 98 down to y 106. Because it overlaps the
// tip, it looks tied on.
void drawKnot(QPainter& p, const QColor& colour) {
    QPainterPath knot;
    knot.moveTo(46, 98);
    knot.lineTo(51, 106);
    knot.quadTo(46, 104, 41, 106);
    knot.closeSubpath();
    p.setPen(roundPen(colour.darker(170), 1.0));
    p.setBrush(colour.darker(120));
    p.drawPath(knot);
}

void drawShine(QPainter& p) {
    // The save/restore pair keeps the translation and rotation from reaching the symbol, which
    // drawBalloon paints afterwards at fixed canvas coordinates.
    p.save();
    p.translate(25, 24);
    p.rotate(-35);
    QRadialGradient glow(0, 0, 12);
    glow.setColorAt(0, QColor(255, 255, 255, 235));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    // The ellipse's half-height of 14 exceeds the gradient radius of 12, so its long ends fade to
    // fully transparent.
    p.drawEllipse(QPointF(0, 0), 8, 14);
    p.restore();
}
} // namespace

QImage drawBalloon(const QColor& colour, void (*symbol)(QPainter&, QPointF)) {
    QImage image = transparentCanvas(kBalloonWidth, kBalloonHeight);
    QPainter p(&image);
    smoothPainting(p);
    // The string and knot go first so that the body, drawn over them, hides their upper ends.
    drawString(p);
    drawKnot(p, colour);

    // The focal point (30, 24) lies up and to the left of the centre (34, 30). This puts the light
    // tint in the upper left, fading through the plain colour to the dark shade on the far side.
    QRadialGradient rubber(34, 30, 70, 30, 24);
    rubber.setColorAt(0, colour.lighter(165));
    rubber.setColorAt(0.45, colour);
    rubber.setColorAt(1, colour.darker(150));
    p.setPen(roundPen(colour.darker(175), 1.4));
    p.setBrush(rubber);
    p.drawPath(balloonBody());
    drawShine(p);
    // The symbol is drawn last, on top of everything, about the middle of the body.
    symbol(p, QPointF(48, 52));
    return image;
}

bool writeBalloons(const QString& folder) {
    const struct {
        const char* file;
        QColor colour;
        void (*symbol)(QPainter&, QPointF);
    } balloons[] = {
        {"ballon1.gif", QColor(0x12, 0xC2, 0xC4), drawGridSquare},
        {"ballon2.gif", QColor(0xE8, 0x2E, 0x2E), drawThermometer},
        {"ballon3.gif", QColor(0x1E, 0x7F, 0xE8), drawBottle},
        {"ballon4.gif", QColor(0xFF, 0x8A, 0x00), drawClock},
        {"ballon5.gif", QColor(0xF5, 0x5C, 0xA8), drawRuler},
        {"ballon6.gif", QColor(0x22, 0xA8, 0x4E), drawCoin},
        {"ballon8.gif", QColor(0xFF, 0xD6, 0x1F), drawPercent},
        {"ballon9.gif", QColor(0xA4, 0xD4, 0x2A), drawField},
        {"ballon10.gif", QColor(0x6A, 0x4C, 0xE6), drawCube},
        {"ballon11.gif", QColor(0xA8, 0x3C, 0xC8), drawWeight},
    };
    const QColor matte = menuSkyAt(140); // the balloons float high in the menu's sky
    bool ok = true;
    for (const auto& b : balloons)
        ok = writeGif(drawBalloon(b.colour, b.symbol), folder + "/" + b.file, matte) && ok;
    return ok;
}
