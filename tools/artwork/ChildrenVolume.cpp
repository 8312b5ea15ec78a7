// Litres and cubic measures: a girl pours juice from a jug into a glass, a boy stacks cubes.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"

namespace {
const QColor kJuice(0xFF, 0x9E, 0x1B);
const QColor kGlass(0xE6, 0xF6, 0xFF);
const QColor kWood(0xB9, 0x77, 0x3C);

void drawTable(VectorSketch& s, double left, double right, double top, double floor) {
    // The legs stand 14 px in from each end. The board, drawn after them and 16 thick around
    // `top`, covers their upper ends.
    for (const double x : {left + 14, right - 14})
        s.limb(polyline({{x, top}, {x, floor}}), 9, kWood.darker(115));
    QPainterPath board;
    board.addRoundedRect(QRectF(left, top - 8, right - left, 16), 5, 5);
    s.shape(board, kWood);
}

// A tall glass, half full of juice, standing on `base`.
void drawGlass(VectorSketch& s, QPointF base) {
    QPainterPath glass;
    // The glass narrows from 48 across at its rim, 86 above `base`, to 38 across at `base`.
    glass.moveTo(base + QPointF(-24, -86));
    glass.lineTo(base + QPointF(24, -86));
    glass.lineTo(base + QPointF(19, 0));
    glass.lineTo(base + QPointF(-19, 0));
    glass.closeSubpath();
    s.shape(glass, kGlass);
    QPainterPath juice;
    // This box starts 50 above `base` and reaches past the bottom. Its intersection with the
    // glass, lifted 2 px, is the juice in the lower part of the glass, with a flat top.
    juice.addRect(QRectF(base.x() - 30, base.y() - 50, 60, 60));
    s.shape(juice.intersected(glass).translated(0, -2), kJuice, 0);
    s.stroke(polyline({base + QPointF(-14, -76), base + QPointF(-11, -12)}), Qt::white, 4);
}

// A carton of juice, one litre.
void drawCarton(VectorSketch& s, QPointF base) {
    QPainterPath carton;
    carton.addRect(QRectF(base.x() - 22, base.y() - 88, 44, 88));
    QPainterPath top;
    // The gable top is drawn before the box, so the box's edge covers the top's base.
    top.moveTo(base + QPointF(-22, -88));
    top.lineTo(base + QPointF(-14, -104));
    top.lineTo(base + QPointF(14, -104));
    top.lineTo(base + QPointF(22, -88));
    top.closeSubpath();
    s.shape(top, QColor(0xFF, 0xE0, 0x82));
    s.shape(carton, QColor(0xFF, 0xF3, 0xC4));
    s.ellipse(base + QPointF(0, -58), 13, 13, QColor(0xFF, 0x8F, 0x00), 2); // an orange
    s.stroke(polyline({base + QPointF(0, -71), base + QPointF(4, -77)}), QColor(0x43, 0xA0, 0x47),
             4);
    s.text(QStringLiteral("1 L"), base + QPointF(0, -24), 20, QColor(0xD3, 0x2F, 0x2F));
}

// The spout in the jug's own coordinates. drawJuiceChild maps it through the same `hold` so the
// stream starts at the spout.
const QPointF kSpout(100, -58);

// The jug, drawn round its handle: the hand holds it at (0, 0).
void drawJug(VectorSketch& s, const QTransform& hold) {
    const QTransform saved = s.transform();
    // Jug coordinates are mapped by `hold` first and then by the current transform, so (0, 0), the
    // grip on the handle, lands where `hold` puts it.
    s.setTransform(hold * saved);
    s.limb(polyline({{26, -36}, {0, -30}, {-2, 10}, {22, 22}}), 8, QColor(0x4F, 0xC3, 0xF7));
    QPainterPath jug;
    jug.moveTo(26, -46);
    jug.lineTo(80, -46);
    jug.lineTo(kSpout);
    jug.lineTo(88, -32);
    jug.quadTo(98, 10, 90, 44);
    jug.quadTo(56, 52, 22, 44);
    jug.quadTo(14, 0, 26, -46);
    jug.closeSubpath();
    s.shape(jug, QColor(0xE1, 0xF5, 0xFE));
    // `inside` is built with `hold` alone and drawn after `saved` is restored. The box cut from it
    // below is axis-aligned in those coordinates, so the juice's surface stays level while the jug
    // is tilted.
    const QPainterPath inside = hold.map(jug); // the juice lies level in the tilted jug
    s.setTransform(saved);
    QPainterPath below;
    const QRectF box = inside.boundingRect();
    // The cut starts 52 % of the way down the tilted jug's bounding box, so only the lower 48 % of
    // the box holds juice.
    below.addRect(QRectF(box.left(), box.top() + box.height() * 0.52, box.width(), box.height()));
    s.shape(inside.intersected(below).translated(0, -2), kJuice, 0);
}
} // namespace

QByteArray drawJuiceChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xFF, 0xD6, 0xB3), QColor(0xF2, 0xC1, 0x4E), HairStyle::Ponytail,
        QColor(0x66, 0xBB, 0x6A), ShirtPrint::Star,         QColor(0x7E, 0x57, 0xC2),
        Bottoms::Skirt,           QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0x5C, 0x8A)};
    const ChildFigure girl(look, kLeftArmDown, {{72, 112}, {98, 92}});
    // The girl's body is drawn under her own placement. The transform is then reset for the table,
    // carton and glass, and set again for her hands after the jug.
    s.setTransform(childPlace(118, 126, 1.18));
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    drawTable(s, 196, 350, 420, 540);
    drawCarton(s, {236, 412});
    drawGlass(s, {314, 412});
    // QTransform::rotate and scale apply before the existing translation, so a jug point is scaled
    // by 0.8, turned 30 degrees clockwise, then moved by (234, 235). The spout (100, -58) becomes
    // about (92.5, -0.2), and then (326.5, 234.8).
    QTransform hold = QTransform::fromTranslate(234, 235);
    hold.rotate(30);
    hold.scale(0.8, 0.8);
    const QPointF spout = hold.map(kSpout);
    QPainterPath stream; // the juice falls from the spout into the glass
    stream.moveTo(spout + QPointF(-3, 2));
    // From about (326.5, 234.8) the stream falls to about (321.5, 380), below the glass's rim at y
    // 326 and within its 290 to 338 width.
    stream.quadTo(spout + QPointF(-4, 40), QPointF(spout.x() - 5, 380));
    // The stream is drawn before the jug, so the jug covers its start at the spout.
    s.stroke(stream, kJuice, 7);
    drawJug(s, hold);
    s.setTransform(childPlace(118, 126, 1.18));
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}

namespace {
// A cube seen from the front, a little from above and from the right: `size` wide, its front
// face's top left at `at`, with text on the front.
void drawCube(VectorSketch& s, QPointF at, double size, const QColor& colour,
              const QString& label = QString()) {
    // The receding edges go up and right by 0.36 × size. The top face and the right side are drawn
    // before the front, so the front square covers their shared edges.
    const QPointF depth(size * 0.36, -size * 0.36);
    QPainterPath top;
    top.moveTo(at);
    top.lineTo(at + depth);
    top.lineTo(at + depth + QPointF(size, 0));
    top.lineTo(at + QPointF(size, 0));
    top.closeSubpath();
    QPainterPath side;
    side.moveTo(at + QPointF(size, 0));
    side.lineTo(at + depth + QPointF(size, 0));
    side.lineTo(at + depth + QPointF(size, size));
    side.lineTo(at + QPointF(size, size));
    side.closeSubpath();
    s.shape(top, colour.lighter(135));
    s.shape(side, colour.darker(125));
    QPainterPath front;
    front.addRect(QRectF(at, QSizeF(size, size)));
    s.shape(front, colour);
    s.stroke(polyline({at + QPointF(6, 8), at + QPointF(6, size * 0.45)}), colour.lighter(150),
             4); // a shine
    // With an empty label, nothing is written. Otherwise the text is 0.3 × size tall, near the
    // middle of the front face.
    if (!label.isEmpty())
        s.text(label, at + QPointF(size / 2 + 2, size / 2), size * 0.3, Qt::white);
}
} // namespace

QByteArray drawCubesChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0x8D, 0x55, 0x24), QColor(0x2B, 0x22, 0x20), HairStyle::Curly,
        QColor(0xFF, 0x8F, 0x00), ShirtPrint::Stripes,      QColor(0x35, 0x68, 0xB8),
        Bottoms::Trousers,        QColor(0x43, 0xA0, 0x47), QColor(0xFF, 0xE0, 0x82)};
    const QTransform place = childPlace(112, 132, 1.1);
    const ChildFigure boy(look, kLeftArmDown, {{72, 132}, {106, 168}});
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    const double size = 58;
    // The two bottom cubes touch, 58 apart, which is one `size`. The yellow one is centred over
    // them at 229, a whole `size` higher.
    drawCube(s, {200, 456}, size, QColor(0xE5, 0x39, 0x35));
    drawCube(s, {258, 456}, size, QColor(0x1E, 0x88, 0xE5));
    drawCube(s, {229, 398}, size, QColor(0xFD, 0xC0, 0x24));
    // The labelled cube's top left is at y 290, so its bottom, at 348, sits 50 px above the yellow
    // cube's top at 398 - 58 = 340, clear of the stack.
    drawCube(s, {232, 290}, size, QColor(0x43, 0xA0, 0x47), QStringLiteral("dm³"));
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}
