// The children beside the unit-choice sentences: each shows an everyday thing of its topic.
#include "ChildFigure.h"
#include "Children.h"
#include "ChoicePictures.h"
#include "FigureParts.h"

namespace {
const QColor kInk(0x33, 0x2A, 0x28);

// A rectangle with equal corner radii in x and y.
QPainterPath roundedBox(const QRectF& box, double radius) {
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    return path;
}

// A height chart standing on the floor, marked every 10 cm up to 2 m (own coordinates).
void drawHeightChart(VectorSketch& s, double x, double floor, double top) {
    const QRectF board(x - 20, top, 40, floor - top);
    s.shape(roundedBox(board, 5), QColor(0xFF, 0xF3, 0xC4));
    // The height is split into 20 steps, leaving 10 px at the top. For floor 310 and top -90, step
    // = 390 / 20 = 19.5, and the 1 m mark (i = 10) falls at y 115.
    const double step = (floor - top - 10) / 20;
    // The ticks run from i = 1 to 19. The 2 m height would be at i = 20, and its label is written
    // near the board's top instead.
    for (int i = 1; i < 20; ++i) {
        const double y = floor - i * step;
        // Of the ticks drawn, only i = 10 gets the longest length, and i = 5 and 15 get the middle
        // one.
        const double length = i % 10 == 0 ? 22 : (i % 5 == 0 ? 14 : 8);
        s.stroke(polyline({{x - 20, y}, {x - 20 + length, y}}), kInk, 1.5);
    }
    s.text(QStringLiteral("1 m"), {x + 6, floor - 10 * step}, 11, QColor(0xC0, 0x20, 0x20));
    s.text(QStringLiteral("2 m"), {x + 6, top + 14}, 11, QColor(0xC0, 0x20, 0x20));
}

// A jute bag of potatoes with its label (own coordinates, the bag's middle at `at`).
void drawPotatoBag(VectorSketch& s, QPointF at) {
    QPainterPath bag;
    bag.moveTo(at + QPointF(-48, -44));
    bag.quadTo(at + QPointF(0, -56), at + QPointF(48, -44));
    bag.quadTo(at + QPointF(64, 10), at + QPointF(46, 54));
    bag.quadTo(at + QPointF(0, 64), at + QPointF(-46, 54));
    bag.quadTo(at + QPointF(-64, 10), at + QPointF(-48, -44));
    s.shape(bag, QColor(0xC8, 0x9B, 0x5E));
    // The three potatoes sit on the bag's top edge, drawn after the bag so they lie over its
    // mouth.
    for (const QPointF p : {QPointF(-22, -50), QPointF(4, -56), QPointF(28, -50)})
        s.ellipse(at + p, 14, 11, QColor(0xD9, 0xA4, 0x5B), 2);
    s.shape(roundedBox(QRectF(at.x() - 30, at.y() - 8, 60, 30), 5), Qt::white, 2);
    s.text(QStringLiteral("5 kg"), at + QPointF(0, 7), 17, kInk);
}

// A bottle of lemonade held by its neck (own coordinates, the cap's middle at `neck`).
void drawBottle(VectorSketch& s, QPointF neck) {
    const QColor glass(0x81, 0xD4, 0xFA);
    QPainterPath body;
    body.moveTo(neck + QPointF(-9, 0));
    body.lineTo(neck + QPointF(9, 0));
    body.lineTo(neck + QPointF(9, 22));
    // The bottle widens from 18 across at the neck to 60 across from 60 below the cap down to its
    // rounded base, 158 below.
    body.quadTo(neck + QPointF(30, 34), neck + QPointF(30, 60));
    body.lineTo(neck + QPointF(30, 150));
    body.quadTo(neck + QPointF(30, 158), neck + QPointF(22, 158));
    body.lineTo(neck + QPointF(-22, 158));
    body.quadTo(neck + QPointF(-30, 158), neck + QPointF(-30, 150));
    body.lineTo(neck + QPointF(-30, 60));
    body.quadTo(neck + QPointF(-30, 34), neck + QPointF(-9, 22));
    body.closeSubpath();
    s.shape(body, glass);
    // The cap runs from 12 above to 2 below `neck`; the label band runs from 78 to 118 below it.
    s.shape(roundedBox(QRectF(neck.x() - 11, neck.y() - 12, 22, 14), 3), QColor(0xE5, 0x39, 0x35),
            2);
    s.shape(roundedBox(QRectF(neck.x() - 30, neck.y() + 78, 60, 40), 3), QColor(0xFF, 0xD5, 0x4F),
            2);
    s.text(QStringLiteral("1,5 l"), neck + QPointF(0, 98), 16, kInk);
}

// A square of squared paper, one square decimetre (own coordinates).
void drawSquare(VectorSketch& s, const QRectF& square) {
    s.shape(roundedBox(square, 2), QColor(0xB3, 0xE5, 0xFC));
    // The grid lines in both directions use the width, so the grid is 5 × 5 only when `square`
    // really is square. The four inner lines each way fall at width/5 steps.
    const double step = square.width() / 5;
    for (int i = 1; i < 5; ++i) {
        s.stroke(polyline({{square.left() + i * step, square.top()},
                           {square.left() + i * step, square.bottom()}}),
                 QColor(0x4F, 0x9D, 0xD8), 1);
        s.stroke(polyline({{square.left(), square.top() + i * step},
                           {square.right(), square.top() + i * step}}),
                 QColor(0x4F, 0x9D, 0xD8), 1);
    }
    s.shape(roundedBox(QRectF(square.center().x() - 34, square.center().y() - 15, 68, 30), 5),
            Qt::white, 2);
    s.text(QStringLiteral("1 dm²"), square.center(), 16, kInk);
}

} // namespace

QByteArray drawHeightChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xF1, 0xC2, 0x9C), QColor(0x3E, 0x27, 0x23), HairStyle::Curly,
        QColor(0x43, 0xA0, 0x47), ShirtPrint::Star,         QColor(0x1E, 0x3A, 0x8A),
        Bottoms::Trousers,        QColor(0xFF, 0xB3, 0x00), QColor(0xFF, 0xEB, 0x3B)};
    const QTransform place = childPlace(140, 150, 1.05);
    const ChildFigure child(look, kLeftArmDown, {{80, 60}, {112, 18}});
    s.setTransform(place);
    // Unlike the other files' props, these are drawn with `place` still set, so they scale and
    // move with the child. The chart comes first, so the child stands in front of it.
    drawHeightChart(s, 140, 310, -90);
    child.draw(s);
    return s.bytes();
}

QByteArray drawPotatoChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0x8D, 0x55, 0x24), QColor(0x1B, 0x12, 0x0E), HairStyle::Braids,
        QColor(0xFF, 0x70, 0x43), ShirtPrint::Pocket,       QColor(0x5C, 0x6B, 0xC0),
        Bottoms::Skirt,           QColor(0x6A, 0x1B, 0x9A), QColor(0xFF, 0xFF, 0xFF)};
    const QTransform place = childPlace(176, 130, 1.12);
    const ChildFigure child(look, {{-52, 124}, {-40, 164}, true}, {{52, 124}, {40, 164}, true});
    s.setTransform(place);
    child.drawBehind(s);
    child.drawBody(s);
    // The bag's centre is at local (0, 190) and its top edge about 146, so the hands at (±40,
    // 164), drawn after it, rest on its upper part.
    drawPotatoBag(s, {0, 190});
    child.drawHands(s);
    child.drawHead(s);
    return s.bytes();
}

QByteArray drawBottleChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xFF, 0xE0, 0xBD), QColor(0xF9, 0xA8, 0x25), HairStyle::Ponytail,
        QColor(0xEC, 0x40, 0x7A), ShirtPrint::Stripes,      QColor(0x00, 0x89, 0x7B),
        Bottoms::Shorts,          QColor(0x42, 0x42, 0x42), QColor(0xFF, 0xFF, 0xFF)};
    const QTransform place = childPlace(150, 130, 1.1);
    const ChildFigure child(look, kLeftArmDown, {{82, 100}, {108, 60}});
    s.setTransform(place);
    child.drawBehind(s);
    child.drawBody(s);
    // The cap is centred 10 above the hand at (108, 60), so the hand, drawn after the bottle,
    // closes around the neck.
    drawBottle(s, {108, 50});
    child.drawHands(s);
    child.drawHead(s);
    return s.bytes();
}

QByteArray drawSquareChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xD2, 0x9A, 0x6A), QColor(0x10, 0x10, 0x10), HairStyle::Short,
        QColor(0xFF, 0xCA, 0x28), ShirtPrint::Plain,        QColor(0x79, 0x55, 0x48),
        Bottoms::Trousers,        QColor(0x1E, 0x88, 0xE5), QColor(0xE5, 0x39, 0x35)};
    // The left arm hangs close to the body: on the area screen the worked answer's first line
    // runs along the picture's left edge at the height of the hand.
    const QTransform place = childPlace(136, 140, 1.05);
    const ChildFigure child(look, {{-50, 124}, {-44, 166}}, {{80, 100}, {112, 112}});
    s.setTransform(place);
    child.drawBehind(s);
    child.drawBody(s);
    // The square covers 100 to 200 in both directions, so the hand at (112, 112), drawn after it,
    // lies over its upper left corner.
    drawSquare(s, QRectF(100, 50, 100, 100));
    child.drawHands(s);
    child.drawHead(s);
    return s.bytes();
}
