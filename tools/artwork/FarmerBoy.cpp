// The little farmer on the score board: straw hat, checked shirt, dungarees and boots, with a
// hay fork at his side.
#include "FigureParts.h"
#include "Figures.h"
#include "PaintKit.h"

#include <QLinearGradient>

namespace {
// The shirt red, also used for both sleeves.
const QColor kShirt(0xD8, 0x3A, 0x2E);
const QColor kDenim(0x35, 0x68, 0xB8);
const QColor kStraw(0xF4, 0xCB, 0x4E);
const QColor kWood(0xA8, 0x6B, 0x32);
const QColor kHair(0xD9, 0x6A, 0x1E);

// The hay fork: a wooden shaft from y 62 to 408, a steel bar at y 64, and four tines rising to y
// 24, evenly spaced about 10.7 apart from x 134 to 166. It is drawn first so the body and the hand
// at (150, 232) cover it.
void drawFork(QPainter& p) {
    drawLimb(p, polyline({{150, 62}, {150, 408}}), 6, kWood, 1.8);
    const QColor steel(0xB0, 0xB8, 0xC2);
    drawLimb(p, polyline({{134, 64}, {166, 64}}), 5, steel, 1.8);
    for (double x : {134.0, 144.7, 155.3, 166.0})
        drawLimb(p, polyline({{x, 64}, {x, 24}}), 4, steel, 1.8);
    // A wider steel stub over the shaft's top joins it to the bar.
    drawLimb(p, polyline({{150, 64}, {150, 76}}), 7, steel, 1.8);
}

void drawLegsAndBoots(QPainter& p) {
    QPainterPath legs;
    legs.addRoundedRect(QRectF(60, 256, 29, 140), 6, 6);
    legs.addRoundedRect(QRectF(93, 256, 29, 140), 6, 6);
    // The two legs, 4 px apart, are filled and outlined in one call.
    drawOutlinedPath(p, legs.simplified(), kDenim);
    p.setPen(QPen(kDenim.darker(140), 1.2, Qt::DashLine));
    p.drawLine(QPointF(74, 300), QPointF(74, 392));
    p.drawLine(QPointF(108, 300), QPointF(108, 392));
    const QColor leather(0x6D, 0x43, 0x22);
    // Each boot is centred near its leg's middle and is 34 wide against the 29-wide leg. It spans
    // y 386 to 416, so it covers the leg's rounded lower end at 396.
    for (double x : {74.0, 108.0}) {
        QPainterPath boot;
        boot.addRoundedRect(QRectF(x - 17, 386, 34, 30), 9, 9);
        drawOutlinedPath(p, boot, leather);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70));
        p.drawEllipse(QPointF(x - 6, 394), 6, 3);
    }
}

// Used both to outline the shirt and to clip its checks.
QPainterPath shirtShape() {
    QPainterPath shirt;
    shirt.addRoundedRect(QRectF(56, 146, 70, 124), 18, 18);
    return shirt;
}

void drawShirt(QPainter& p) {
    // The sleeves start inside the body, which is drawn next, so its outline hides their shoulder
    // ends.
    drawLimb(p, polyline({{62, 166}, {52, 212}, {48, 252}}), 18, kShirt); // sleeves
    drawLimb(p, polyline({{120, 166}, {138, 204}, {148, 228}}), 18, kShirt);
    const QPainterPath shirt = shirtShape();
    drawOutlinedPath(p, shirt, kShirt);
    // Ten bands each way, 14 apart and 5 wide, reach past the shirt, and the clip trims them to
    // its shape. Restoring keeps later parts from being clipped to the shirt.
    p.save(); // a check pattern: light bands both ways
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    for (int i = 0; i < 10; ++i) {
        p.drawRect(QRectF(54 + i * 14, 140, 5, 140));
        p.drawRect(QRectF(50, 150 + i * 14, 90, 5));
    }
    p.restore();
    // Only the left hand, at the left sleeve's end (48, 252); the fork hand is drawn in
    // drawFarmerBoy after the dungarees, so it lies on top of them.
    drawOutlinedEllipse(p, {48, 262}, 10, 10, kSkin, 2.0); // hands
}

void drawDungarees(QPainter& p) {
    QPainterPath bib;
    bib.moveTo(68, 196);
    bib.lineTo(114, 196);
    bib.lineTo(116, 262);
    bib.lineTo(66, 262);
    bib.closeSubpath();
    QPainterPath trousers;
    trousers.addRoundedRect(QRectF(58, 240, 66, 34), 6, 6);
    // Uniting the bib with the trouser top gives one outline with no seam where they overlap, from
    // y 240 to 262.
    drawOutlinedPath(p, bib.united(trousers), kDenim);
    drawLimb(p, polyline({{70, 198}, {66, 152}}), 7, kDenim, 1.8); // straps
    drawLimb(p, polyline({{112, 198}, {116, 152}}), 7, kDenim, 1.8);
    QPainterPath pocket;
    pocket.addRoundedRect(QRectF(78, 208, 26, 20), 4, 4);
    p.setPen(QPen(kDenim.lighter(150), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(pocket);
    // The buttons sit at the straps' lower ends.
    for (double x : {71.0, 111.0})
        drawOutlinedEllipse(p, {x, 200}, 4.5, 4.5, QColor(0xFF, 0xD5, 0x4F), 1.6); // buttons
}

void drawHead(QPainter& p) {
    // The neck and ears are drawn before the face so the face ellipse covers their inner edges.
    drawLimb(p, polyline({{91, 140}, {91, 152}}), 18, kSkin); // neck
    drawOutlinedEllipse(p, {56, 114}, 7, 9, kSkin, 2.0);      // ears
    drawOutlinedEllipse(p, {126, 114}, 7, 9, kSkin, 2.0);
    drawOutlinedEllipse(p, {91, 110}, 36, 35, kSkin);
    QPainterPath tufts; // hair peeping out under the hat
    tufts.moveTo(58, 96);
    tufts.lineTo(60, 80);
    tufts.lineTo(122, 80);
    tufts.lineTo(124, 96);
    tufts.lineTo(116, 88);
    tufts.lineTo(110, 96);
    tufts.lineTo(102, 86);
    tufts.lineTo(94, 94);
    tufts.lineTo(86, 86);
    tufts.lineTo(78, 95);
    tufts.lineTo(70, 87);
    tufts.lineTo(64, 98);
    tufts.closeSubpath();
    drawOutlinedPath(p, tufts, kHair, 2.0);

    drawEye(p, {78, 112}, 4.5, 6.5);
    drawEye(p, {104, 112}, 4.5, 6.5);
    drawCheek(p, {70, 126}, 7, 4.5);
    drawCheek(p, {112, 126}, 7, 4.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC9, 0x7B, 0x4A)); // freckles
    for (const QPointF& f : {QPointF(66, 122), QPointF(71, 119), QPointF(74, 124),
                             QPointF(108, 119), QPointF(112, 123), QPointF(116, 119)})
        p.drawEllipse(f, 1.3, 1.3);
    p.setPen(roundPen(kFigureOutline, 1.8));
    p.drawArc(QRectF(87, 116, 8, 6), 200 * 16, 140 * 16); // nose
    drawSmile(p, {78, 130}, {104, 130}, 5, 2.6);
    // The straw runs from near the smile's right end up to the right.
    drawLimb(p, polyline({{102, 133}, {124, 122}}), 2.2, kStraw, 1.0); // a straw in his mouth
}

void drawHat(QPainter& p) {
    QPainterPath crown;
    crown.moveTo(60, 84);
    crown.cubicTo(60, 52, 70, 42, 91, 42);
    crown.cubicTo(112, 42, 122, 52, 122, 84);
    crown.closeSubpath();
    QLinearGradient straw(0, 40, 0, 96);
    straw.setColorAt(0, kStraw.lighter(112));
    straw.setColorAt(1, kStraw.darker(108));
    // The brim goes down before the crown so the crown sits on it; both share one vertical
    // gradient from y 40 to 96, lighter at the top.
    drawOutlinedEllipse(p, {91, 86}, 64, 15, straw);
    drawOutlinedPath(p, crown, straw);
    QPainterPath band;
    band.addRect(QRectF(60, 70, 62, 11));
    // Intersecting with the crown trims the band to the crown's curved sides.
    drawOutlinedPath(p, band.intersected(crown), QColor(0xC6, 0x28, 0x28), 2.0);
    p.setPen(QPen(kStraw.darker(130), 1.1)); // the weave of the brim
    p.setBrush(Qt::NoBrush);
    // Qt angles are in sixteenths of a degree; 190° to 350° traces the brim's lower edge.
    p.drawArc(QRectF(38, 78, 106, 18), 190 * 16, 160 * 16);
}
} // namespace

QImage drawFarmerBoy() {
    // Parts are painted back to front, each covering what came before, and the hat comes last.
    QImage image = transparentCanvas(180, 421);
    QPainter p(&image);
    smoothPainting(p);
    drawFork(p);
    drawLegsAndBoots(p);
    drawShirt(p);
    drawDungarees(p);
    drawOutlinedEllipse(p, {150, 232}, 10, 10, kSkin, 2.0); // the hand round the fork
    drawHead(p);
    drawHat(p);
    return image;
}
