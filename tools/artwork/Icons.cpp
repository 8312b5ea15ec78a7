// The tool bar icons: bold, simple shapes with a dark outline that stand out on light yellow.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
// Icons are kIcon units square, and the literal coordinates below are laid out for 42.
constexpr int kIcon = 42;
const QColor kInk(0x22, 0x22, 0x3A);

QImage iconCanvas() {
    return transparentCanvas(kIcon, kIcon);
}

// A vertical gradient from `top` at y0 to `bottom` at y1, spanning the whole icon unless a shape
// passes its own span.
QLinearGradient downwards(const QColor& top, const QColor& bottom, double y0 = 0,
                          double y1 = kIcon) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Two notes joined by a beam, in the box (x, y) of `size` (about 24 wide and 30 high at 1).
void drawNotes(QPainter& p, QPointF at, double size, const QColor& colour) {
    QPainterPath notes;
    // The note heads are ellipses at the lower left of their stems. Each stem is 22*size tall, and
    // the right one is set 4*size higher so the beam slopes upwards.
    notes.addEllipse(at + QPointF(5, 25) * size, 5.5 * size, 4.2 * size);
    notes.addEllipse(at + QPointF(21, 21) * size, 5.5 * size, 4.2 * size);
    notes.addRect(QRectF(at + QPointF(8.6, 3) * size, QSizeF(2.6 * size, 22 * size)));
    notes.addRect(QRectF(at + QPointF(24.6, -1) * size, QSizeF(2.6 * size, 22 * size)));
    QPainterPath beam;
    // The beam is a parallelogram running from the left stem's top to the right stem's outer edge
    // at x 27.2. It is 6*size thick at both ends, so it covers the tops of both stems.
    beam.moveTo(at + QPointF(8.6, 3) * size);
    beam.lineTo(at + QPointF(27.2, -1) * size);
    beam.lineTo(at + QPointF(27.2, 5) * size);
    beam.lineTo(at + QPointF(8.6, 9) * size);
    beam.closeSubpath();
    // Uniting heads, stems and beam gives a single outline, with no inner lines where the parts
    // overlap.
    fillOutlined(p, notes.united(beam), colour, kInk, 1.2);
}

QPainterPath speaker() {
    // A box from x 4 to 12, then a cone widening to y 6 to 36 at x 22. The sound arcs and the
    // cross are drawn to the right of x 22.
    QPainterPath body;
    body.moveTo(4, 15);
    body.lineTo(12, 15);
    body.lineTo(22, 6);
    body.lineTo(22, 36);
    body.lineTo(12, 27);
    body.lineTo(4, 27);
    body.closeSubpath();
    return body;
}

void drawSpeaker(QPainter& p) {
    fillOutlined(p, speaker(), downwards(QColor(0x90, 0x9A, 0xB0), QColor(0x45, 0x4E, 0x66)), kInk,
                 1.2);
}
} // namespace

QImage drawInfoIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    // The gradient centre sits up and to the left of the ball's centre, (21, 21), for a highlight.
    // Its radius of 30 keeps the edge from reaching the darkest blue.
    QRadialGradient ball(15, 13, 30);
    ball.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    ball.setColorAt(1, QColor(0x15, 0x57, 0xC0));
    QPainterPath circle;
    circle.addEllipse(QPointF(21, 21), 18, 18);
    fillOutlined(p, circle, ball, kInk, 1.2);
    // A thin, half-transparent white ring just inside the outline.
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(21, 21), 15.5, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21, 12.5), 3.2, 3.2);
    p.drawRoundedRect(QRectF(18.3, 17.5, 5.4, 15), 1.5, 1.5);
    p.drawRect(QRectF(16, 30, 10, 2.6));
    // A flag at the top left of the stem gives the "i" a serif.
    p.drawRect(QRectF(16, 17.5, 5, 2.4));
    return image;
}

QImage drawMusicChoiceIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(3, 4, 24, 32), 2.5, 2.5); // a list of tunes
    const QColor dots[] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47),
                           QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0x8F, 0x00)};
    // Four rows 7 apart from y 10.5, each with a coloured dot and a grey line.
    for (int i = 0; i < 4; ++i) {
        const double y = 10.5 + i * 7;
        p.setPen(Qt::NoPen);
        p.setBrush(dots[i]);
        p.drawEllipse(QPointF(8, y), 2.2, 2.2);
        p.setPen(roundPen(QColor(0x78, 0x80, 0x90), 2));
        p.drawLine(QPointF(12.5, y), QPointF(22, y));
    }
    // At size 0.85 the notes are drawn smaller and overlap the list's right side.
    drawNotes(p, QPointF(17, 11), 0.85, QColor(0x8E, 0x24, 0xAA));
    return image;
}

QImage drawMusicIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    drawNotes(p, QPointF(5, 6), 1.12, QColor(0x8E, 0x24, 0xAA));
    return image;
}

// A loudspeaker sending out three green arcs of sound.
QImage drawSoundOnIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    drawSpeaker(p);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // Radii 6, 11.5 and 17 around the speaker's tip at (22, 21). Qt measures angles in
        // sixteenths of a degree, so each arc runs from -45 to 45 degrees, centred on the right.
        const double r = 6 + i * 5.5;
        p.setPen(roundPen(QColor(0x2E, 0x9D, 0x3A), 3));
        p.drawArc(QRectF(22 - r, 21 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

QImage drawSoundOffIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    drawSpeaker(p);
    QPainterPath cross;
    cross.moveTo(27, 14);
    cross.lineTo(39, 28);
    cross.moveTo(39, 14);
    cross.lineTo(27, 28);
    p.setBrush(Qt::NoBrush);
    // A white stroke 7 wide under a red one 4 wide leaves a white rim of 1.5 on each side of the
    // cross.
    p.setPen(roundPen(Qt::white, 7));
    p.drawPath(cross);
    p.setPen(roundPen(QColor(0xE5, 0x1C, 0x23), 4));
    p.drawPath(cross);
    return image;
}

QImage drawExitIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(kInk, 1.6)); // the doorway, dark inside
    p.setBrush(QColor(0x8D, 0x5A, 0x2B));
    p.drawRect(QRectF(5, 3, 24, 36));
    p.setBrush(QColor(0x2B, 0x22, 0x33));
    p.drawRect(QRectF(8, 6, 18, 33));
    QPainterPath door; // swung open towards us on its left hinges
    door.moveTo(8, 6);
    door.lineTo(18, 10);
    door.lineTo(18, 42);
    door.lineTo(8, 39);
    door.closeSubpath();
    fillOutlined(p, door, downwards(QColor(0xD9, 0x9A, 0x5B), QColor(0xB0, 0x6E, 0x34)), kInk, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(15.5, 25), 1.4, 1.4);
    QPainterPath arrow; // out through the door
    arrow.moveTo(20, 19);
    arrow.lineTo(30, 19);
    arrow.lineTo(30, 13);
    arrow.lineTo(40, 22.5);
    arrow.lineTo(30, 32);
    arrow.lineTo(30, 26);
    arrow.lineTo(20, 26);
    arrow.closeSubpath();
    fillOutlined(p, arrow, QColor(0x2E, 0xB8, 0x45), kInk, 1.0);
    return image;
}

QImage drawTipsIcon(bool lit) {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(21, 16);
    if (lit) { // a glow and rays round the bulb
        QRadialGradient glow(centre, 21);
        glow.setColorAt(0, QColor(255, 240, 120, 220));
        glow.setColorAt(1, QColor(255, 240, 120, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 21, 21);
        p.setPen(roundPen(QColor(0xFF, 0x98, 0x00), 2.4));
        // Five rays 36 degrees apart, centred on straight up, each running from 16.5 to 20 from
        // the bulb's centre. save/restore undoes each ray's rotation.
        for (int i = -2; i <= 2; ++i) {
            p.save();
            p.translate(centre);
            p.rotate(i * 36.0);
            p.drawLine(QPointF(0, -16.5), QPointF(0, -20));
            p.restore();
        }
    }
    QPainterPath bulb;
    bulb.addEllipse(centre, 11, 11);
    QPainterPath neck;
    neck.moveTo(14, 22);
    neck.lineTo(28, 22);
    neck.lineTo(26, 30);
    neck.lineTo(16, 30);
    neck.closeSubpath();
    // `lit` switches the glass from white-to-grey to pale-to-gold, and the filament from grey to
    // orange. The gradient centre is offset up and to the left for a shine.
    QRadialGradient glass(centre - QPointF(3, 4), 14);
    glass.setColorAt(0, lit ? QColor(0xFF, 0xFF, 0xE0) : QColor(0xFF, 0xFF, 0xFF));
    glass.setColorAt(1, lit ? QColor(0xFF, 0xD0, 0x20) : QColor(0xC8, 0xCC, 0xD4));
    // Bulb and neck are united so they get one outline, without a line where they meet.
    fillOutlined(p, bulb.united(neck), glass, kInk, 1.2);
    p.setPen(
        roundPen(lit ? QColor(0xE6, 0x7E, 0x00) : QColor(0x8A, 0x90, 0x9C), 1.6)); // the filament
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(17.5, 24), QPointF(18.5, 16), QPointF(21, 20),
                              QPointF(23.5, 16), QPointF(24.5, 24)}));
    p.setPen(QPen(kInk, 1.2)); // the screw cap
    p.setBrush(downwards(QColor(0xB8, 0xC0, 0xCC), QColor(0x6A, 0x72, 0x80), 30, 38));
    p.drawRoundedRect(QRectF(15.5, 30, 11, 7.5), 2, 2);
    // A line across the middle of the cap as its thread.
    p.drawLine(QPointF(15.8, 33.5), QPointF(26.2, 33.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // The small dark contact under the screw cap.
    p.drawEllipse(QPointF(21, 39.3), 2.2, 1.6);
    return image;
}
