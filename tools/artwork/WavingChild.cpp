// The cheerful girl who waves from the menu: pigtails, a dotted dress, one hand up.
#include "FigureParts.h"
#include "Figures.h"
#include "PaintKit.h"

#include <QLinearGradient>

namespace {
// Hair, dress and bow colours; the bow colour also paints the belt and the hair bows.
const QColor kHair(0x8A, 0x4B, 0x22);
const QColor kDress(0xFF, 0x4F, 0x6A);
const QColor kBow(0x29, 0xB6, 0xF6);

// Narrow at the shoulders (100 to 144 at y 146), widening to a hem from 66 to 178 at y 246, closed
// by a downward curve.
QPainterPath dressShape() {
    QPainterPath dress;
    dress.moveTo(100, 146);
    dress.lineTo(144, 146);
    dress.quadTo(160, 150, 160, 170);
    dress.lineTo(178, 246);
    dress.quadTo(122, 262, 66, 246);
    dress.lineTo(84, 170);
    dress.quadTo(84, 150, 100, 146);
    dress.closeSubpath();
    return dress;
}

void drawDress(QPainter& p) {
    const QPainterPath dress = dressShape();
    // The gradient runs across the dress width, lighter on the left and darker on the right.
    QLinearGradient cloth(70, 0, 178, 0);
    cloth.setColorAt(0, kDress.lighter(112));
    cloth.setColorAt(1, kDress.darker(112));
    drawOutlinedPath(p, dress, cloth);
    p.save();
    // Clipping to the dress cuts the polka dots off at its edge.
    p.setClipPath(dress);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    // Six rows 17 apart, from y 160 to 245, with seven dots 18 apart; odd rows shift half a column
    // (9) to stagger the dots.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 7; ++col)
            p.drawEllipse(QPointF(70 + col * 18 + (row % 2) * 9, 160 + row * 17), 3.2, 3.2);
    // Restore drops the clip and the no-pen state before the collar is drawn.
    p.restore();
    // A collar and a belt.
    QPainterPath collar;
    collar.moveTo(106, 146);
    collar.quadTo(122, 162, 138, 146);
    drawOutlinedPath(p, collar, Qt::white, 2.0);
    QPainterPath belt;
    belt.addRect(QRectF(84, 196, 76, 9));
    p.save();
    // The belt is clipped to the dress in the same way as the dots.
    p.setClipPath(dress);
    drawOutlinedPath(p, belt, kBow, 2.0);
    p.restore();
}

void drawLegs(QPainter& p) {
    // The legs are drawn before the dress, so the dress hem at y 246 covers their tops.
    drawLimb(p, polyline({{108, 246}, {106, 284}}), 15, kSkin);
    drawLimb(p, polyline({{136, 246}, {138, 284}}), 15, kSkin);
    // The socks are 16 wide over 15-wide legs, so they hide the leg outlines where they sit.
    drawLimb(p, polyline({{106, 276}, {106, 283}}), 16, Qt::white, 2.0); // socks
    drawLimb(p, polyline({{138, 276}, {138, 283}}), 16, Qt::white, 2.0);
    // The shoes lie just below the leg ends at y 284; the two pale ellipses after them are shine.
    drawOutlinedEllipse(p, {100, 293}, 17, 10, QColor(0xE5, 0x39, 0x35));
    drawOutlinedEllipse(p, {144, 293}, 17, 10, QColor(0xE5, 0x39, 0x35));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(94, 289), 5, 2.5);
    p.drawEllipse(QPointF(138, 289), 5, 2.5);
}

void drawWavingHand(QPainter& p, QPointF c) {
    // Fingers spread upwards, the thumb out to the side.
    const QPointF tips[] = {{-11, -22}, {-3, -26}, {5, -25}, {12, -19}};
    for (const QPointF& tip : tips)
        drawLimb(p, polyline({c, c + tip}), 7.5, kSkin, 2.0);
    drawLimb(p, polyline({c + QPointF(8, 4), c + QPointF(19, -3)}), 7.5, kSkin, 2.0);
    // The palm is drawn after the fingers, so its disc covers their roots.
    drawOutlinedEllipse(p, c, 12, 12, kSkin, 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kSkin);
    // Skin dots placed 35% along each finger hide the palm outline where the fingers join. For
    // (-11,-22) the dot centre is about 8.6 from c, and with radius 4 it straddles the palm edge
    // at 12.
    for (const QPointF& tip : tips)
        p.drawEllipse(c + tip * 0.35, 4, 4);
}

void drawArms(QPainter& p) {
    // The lowered arm ends at y 220, where the resting hand at (188,225) covers its end.
    drawLimb(p, polyline({{150, 160}, {174, 194}, {186, 220}}), 14, kSkin);
    drawOutlinedEllipse(p, {188, 225}, 9.5, 9.5, kSkin, 2.0);
    // The raised arm ends at (48,100), just below the waving hand centre (46,88).
    drawLimb(p, polyline({{94, 160}, {62, 140}, {48, 100}}), 14, kSkin);
    drawWavingHand(p, {46, 88});
    // Little lines that show the hand waving.
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0x3F, 0x51, 0xB5), 3));
    // Both arcs share the centre (46,76), and their angles are in sixteenths of a degree. They
    // sweep 115° to 165° and 120° to 162°, up and to the left of the hand.
    p.drawArc(QRectF(12, 42, 68, 68), 115 * 16, 50 * 16);
    p.drawArc(QRectF(2, 32, 88, 88), 120 * 16, 42 * 16);
}

void drawPigtails(QPainter& p) {
    // side mirrors each pigtail: -1 for the left and 1 for the right.
    for (const double side : {-1.0, 1.0}) {
        // The roots sit at x 72 and 172, 50 either side of the head centre line x 122.
        const QPointF root(122 + side * 50, 86);
        QPainterPath tail;
        tail.moveTo(root + QPointF(0, -12));
        tail.cubicTo(root + QPointF(side * 34, -14), root + QPointF(side * 40, 30),
                     root + QPointF(side * 22, 52));
        tail.cubicTo(root + QPointF(side * 20, 30), root + QPointF(side * 6, 22),
                     root + QPointF(0, 12));
        tail.closeSubpath();
        // The tail is a closed loop from 12 above the root, out to the tip and back to 12 below
        // it.
        drawOutlinedPath(p, tail, kHair);
        drawOutlinedEllipse(p, root + QPointF(side * 6, -1), 8, 10, kBow, 2.0);
    }
}

void drawHead(QPainter& p) {
    // The hair ellipse is larger than the face ellipse (55 against 48), so a rim of hair shows
    // around the face.
    drawOutlinedEllipse(p, {122, 80}, 55, 52, kHair);    // hair behind the face
    drawOutlinedEllipse(p, {74, 98}, 9, 11, kSkin, 2.0); // ears
    drawOutlinedEllipse(p, {170, 98}, 9, 11, kSkin, 2.0);
    drawOutlinedEllipse(p, {122, 92}, 48, 46, kSkin);
    // The fringe runs from ear to ear over the forehead; its lower edge is a row of scallops.
    QPainterPath fringe;
    fringe.moveTo(73, 90);
    fringe.cubicTo(70, 44, 100, 32, 122, 32);
    fringe.cubicTo(144, 32, 174, 44, 171, 90);
    fringe.quadTo(162, 66, 150, 62);
    fringe.quadTo(142, 74, 128, 70);
    fringe.quadTo(118, 62, 110, 58);
    fringe.quadTo(100, 72, 88, 68);
    fringe.quadTo(78, 74, 73, 90);
    fringe.closeSubpath();
    drawOutlinedPath(p, fringe, kHair);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kHair.lighter(150), 3));
    p.drawArc(QRectF(88, 38, 60, 40), 60 * 16, 60 * 16); // shine on the hair

    drawEye(p, {104, 96}, 6.5, 9);
    drawEye(p, {140, 96}, 6.5, 9);
    p.setPen(roundPen(kFigureOutline, 2.4));
    p.drawArc(QRectF(95, 78, 18, 10), 30 * 16, 120 * 16); // eyebrows
    p.drawArc(QRectF(131, 78, 18, 10), 30 * 16, 120 * 16);
    drawCheek(p, {92, 114}, 9, 6);
    drawCheek(p, {152, 114}, 9, 6);
    p.setPen(roundPen(kFigureOutline, 2.0));
    p.drawArc(QRectF(117, 100, 10, 8), 200 * 16, 140 * 16); // nose
    drawLaugh(p, {106, 116}, {138, 116}, 20);
}
} // namespace

QImage drawWavingChild() {
    // Canvas size; the shoes reach y 303, inside the 313-pixel height.
    QImage image = transparentCanvas(244, 313);
    QPainter p(&image);
    smoothPainting(p);
    // Parts are drawn back to front, and later parts cover earlier ones.
    drawPigtails(p);
    drawLegs(p);
    drawLimb(p, polyline({{122, 130}, {122, 148}}), 18, kSkin); // neck
    drawArms(p);
    // The dress comes after the neck and arms, so it covers the shoulder ends; the puffed sleeves
    // then cover the dress's shoulder corners.
    drawDress(p);
    drawOutlinedEllipse(p, {150, 158}, 15, 12, kDress.lighter(108)); // puffed sleeves
    drawOutlinedEllipse(p, {94, 158}, 15, 12, kDress.lighter(108));
    // The head is drawn last, over the pigtail roots and the top of the neck.
    drawHead(p);
    return image;
}
