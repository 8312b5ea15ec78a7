// Area and land measures: a girl lays square tiles, a girl plants a flag "1 ha" in a fenced field.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"

#include <QPainterPathStroker>

namespace {
const QColor kTileBlue(0x4F, 0xC3, 0xF7);
const QColor kTileWhite(0xF4, 0xFB, 0xFF);
const QColor kBareFloor(0xE8, 0xDF, 0xD0);
const QColor kWood(0xC6, 0x8A, 0x4E);

// The point of a floor seen in perspective: u across, v from the far edge to the near one.
QPointF onFloor(double u, double v) {
    // The floor is a trapezoid, 257 wide at its far edge (y 424) and 341 wide at its near edge (y
    // 540). A point is interpolated first along the left and right sides by v, then across by u.
    const QPointF farLeft(48, 424), farRight(305, 424), nearLeft(6, 540), nearRight(347, 540);
    const QPointF left = farLeft + (nearLeft - farLeft) * v;
    const QPointF right = farRight + (nearRight - farRight) * v;
    // For example, u = 0.5, v = 0.5: left = (27, 482), right = (326, 482), so the point is (176.5,
    // 482).
    return left + (right - left) * u;
}

// Four rows of six tiles; the last ones of the near row are still to be laid.
void drawTiledFloor(VectorSketch& s) {
    const int columns = 6, rows = 4;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Each tile's four corners go through onFloor, so the tiles shrink toward the far edge
            // as in perspective.
            const double u0 = double(column) / columns, u1 = double(column + 1) / columns;
            const double v0 = double(row) / rows, v1 = double(row + 1) / rows;
            QPainterPath tile;
            tile.moveTo(onFloor(u0, v0));
            tile.lineTo(onFloor(u1, v0));
            tile.lineTo(onFloor(u1, v1));
            tile.lineTo(onFloor(u0, v1));
            tile.closeSubpath();
            // Only the near row, row 3, has unlaid tiles, and only from column 3 on, so three bare
            // patches remain at the near right. Laid tiles alternate colours by the parity of row
            // + column, like a chessboard.
            const bool laid = row < rows - 1 || column < 3;
            const QColor colour =
                !laid ? kBareFloor : ((row + column) % 2 ? kTileBlue : kTileWhite);
            s.shape(tile, colour, 2);
        }
}

// One tile held up, seen from the front.
void drawHeldTile(VectorSketch& s, QPointF topLeft) {
    QPainterPath tile;
    // The tile is 66 px square, so the "1 m²" text at (35, 33) sits about at its middle.
    tile.addRoundedRect(QRectF(topLeft, QSizeF(66, 66)), 4, 4);
    s.shape(tile, kTileBlue);
    s.stroke(polyline({topLeft + QPointF(7, 9), topLeft + QPointF(7, 30)}), kTileBlue.lighter(135),
             4);
    s.text(QStringLiteral("1 m²"), topLeft + QPointF(35, 33), 19, Qt::white);
}

// A patch of farmland with rounded corners, its far edge a low hill.
QPainterPath fieldShape() {
    QPainterPath field;
    // The far edge bulges upward between y 388 and 384, with its control point at y 348. The sides
    // bow outward to the bottom corners at y 538.
    field.moveTo(8, 388);
    field.quadTo(176, 348, 345, 384);
    field.cubicTo(360, 446, 348, 522, 306, 538);
    field.lineTo(48, 538);
    field.cubicTo(6, 522, -6, 446, 8, 388);
    field.closeSubpath();
    return field;
}

// A ploughed field with rows of young plants running away from us.
void drawField(VectorSketch& s) {
    const QPainterPath field = fieldShape();
    s.shape(field, QColor(0xAE, 0xD5, 0x81));
    // Flat caps keep the stroked rows from sticking out past the ends of their lines before they
    // are clipped to the field.
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setCapStyle(Qt::FlatCap);
    // Seventeen rows, i from -6 to 10. They start 4 px apart at y 300, above the field, and spread
    // to 70 px apart at y 560, so they fan out toward the viewer. Row i = 2 runs almost straight
    // down, from (184, 300) to (176, 560).
    for (int i = -6; i <= 10; ++i) {
        QPainterPath row;
        row.moveTo(176 + i * 4, 300);
        row.lineTo(176 + (i - 2) * 70, 560);
        // Intersecting each stroke with the field cuts off the parts above its far edge and below
        // its bottom.
        s.shape(stroker.createStroke(row).intersected(field), QColor(0x8B, 0xC3, 0x4A), 0);
    }
    s.stroke(field, kFigureOutline, VectorSketch::kOutline); // the edge over the rows' ends
}

// The far edge of the field, where the fence stands.
double fieldEdge(double x) {
    // A parabola centred at x 176: 368 there, and 384 at x 0 or x 352. For x = 14, t ≈ -0.92,
    // giving about 381.5.
    const double t = (x - 176) / 176;
    return 368 + 16 * t * t;
}

void drawFence(VectorSketch& s) {
    for (const double height : {32.0, 14.0}) {
        QPainterPath rail;
        // Each rail is a band 8 px thick, from height + 4 to height - 4 above the edge. The rails
        // stand 32 and 14 above the edge.
        rail.moveTo(14, fieldEdge(14) - height - 4);
        // The control point is 2 × fieldEdge(176) - fieldEdge(14). A quadratic curve passes
        // through (P0 + 2C + P2) / 4 at its middle, which here is about fieldEdge(176) less the
        // offset. For example, with 381.5 and 368, the control is about 354.5 and the midpoint is
        // about 368, so the rail follows the edge's dip.
        rail.quadTo(176, fieldEdge(176) * 2 - fieldEdge(14) - height - 4, 339,
                    fieldEdge(339) - height - 4);
        rail.lineTo(339, fieldEdge(339) - height + 4);
        rail.quadTo(176, fieldEdge(176) * 2 - fieldEdge(14) - height + 4, 14,
                    fieldEdge(14) - height + 4);
        rail.closeSubpath();
        s.shape(rail, kWood, 2);
    }
    // Posts stand every 37 px from x 18: 18, 55, … 314, which makes nine posts. Each base sits 6
    // below the edge and has a pointed top 52 above it.
    for (double x = 18; x < 340; x += 37) {
        const double ground = fieldEdge(x) + 6;
        QPainterPath post;
        post.moveTo(x - 5, ground);
        post.lineTo(x - 5, ground - 44);
        post.lineTo(x, ground - 52);
        post.lineTo(x + 5, ground - 44);
        post.lineTo(x + 5, ground);
        post.closeSubpath();
        s.shape(post, kWood.darker(110), 2);
    }
}

// A small red tractor, facing left, its rear wheel on `ground`.
void drawTractor(VectorSketch& s, QPointF ground) {
    const QColor red(0xE5, 0x39, 0x35);
    QPainterPath body;
    // The body and the small front wheel lie at negative x from `ground`, so the tractor faces
    // left.
    body.addRoundedRect(QRectF(ground + QPointF(-58, -44), QSizeF(52, 22)), 4, 4);
    s.shape(body, red, 2);
    s.limb(polyline({ground + QPointF(-48, -44), ground + QPointF(-48, -58)}), 4,
           QColor(0x54, 0x6E, 0x7A), 2); // the exhaust
    QPainterPath cab;
    cab.addRect(QRectF(ground + QPointF(-14, -72), QSizeF(28, 40)));
    s.shape(cab, red, 2);
    QPainterPath window;
    window.addRect(QRectF(ground + QPointF(-9, -66), QSizeF(18, 15)));
    s.shape(window, QColor(0xB3, 0xE5, 0xFC), 2);
    // The rear wheel's centre is 20 above `ground`, with radius 20, and the front wheel's is 12
    // above, with radius 12, so both touch y = ground.y.
    s.ellipse(ground + QPointF(0, -20), 20, 20, QColor(0x37, 0x37, 0x37), 2);
    s.ellipse(ground + QPointF(0, -20), 8, 8, QColor(0xFF, 0xCA, 0x28), 2);
    s.ellipse(ground + QPointF(-46, -12), 12, 12, QColor(0x37, 0x37, 0x37), 2);
    s.ellipse(ground + QPointF(-46, -12), 5, 5, QColor(0xFF, 0xCA, 0x28), 2);
}

void drawFlag(VectorSketch& s, QPointF top, QPointF foot) {
    s.limb(polyline({top, foot}), 7, QColor(0x8D, 0x5A, 0x2B), 2);
    QPainterPath flag;
    // The cloth hangs to the right of the pole, 92 wide and about 60 tall, with its top and bottom
    // edges curved to look like a wave.
    flag.moveTo(top + QPointF(3, 2));
    flag.quadTo(top + QPointF(46, -10), top + QPointF(92, 4));
    flag.lineTo(top + QPointF(92, 62));
    flag.quadTo(top + QPointF(46, 50), top + QPointF(3, 60));
    flag.closeSubpath();
    s.shape(flag, QColor(0xE5, 0x39, 0x35));
    s.text(QStringLiteral("1 ha"), top + QPointF(48, 30), 26, Qt::white);
    s.ellipse(top + QPointF(0, -4), 6, 6, QColor(0xFF, 0xCA, 0x28), 2);
}
} // namespace

QByteArray drawTilesChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    ChildLook look{QColor(0xE8, 0xB0, 0x80), QColor(0x6D, 0x3B, 0x1E), HairStyle::Bob,
                   QColor(0xFD, 0xD8, 0x35), ShirtPrint::Pocket,       QColor(0xEC, 0x40, 0x7A),
                   Bottoms::Trousers,        QColor(0x7E, 0x57, 0xC2), QColor(0xE5, 0x39, 0x35)};
    // The floor is drawn first, with no transform set, so the girl stands on it.
    drawTiledFloor(s);
    const QTransform place = childPlace(128, 126, 1.1);
    const ChildFigure girl(look, kLeftArmDown, {{76, 118}, {112, 120}});
    s.setTransform(place);
    // The whole girl is drawn first. The held tile is then drawn over her, and the hand once more
    // over the tile, so the fingers lie on top.
    girl.draw(s);
    s.setTransform(QTransform());
    // The offset (4, -33) places the hand at the tile's left edge, half of its 66 px height down.
    drawHeldTile(s, place.map(QPointF(112, 120)) + QPointF(4, -33));
    s.setTransform(place);
    girl.drawHand(s, {112, 120});
    return s.bytes();
}

QByteArray drawFieldChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    ChildLook look{QColor(0xFF, 0xE0, 0xC8), QColor(0xC8, 0x50, 0x1E), HairStyle::Braids,
                   QColor(0x4F, 0xC3, 0xF7), ShirtPrint::Plain,        QColor(0x35, 0x68, 0xB8),
                   Bottoms::Trousers,        QColor(0x8D, 0x5A, 0x2B), QColor(0x66, 0xBB, 0x6A)};
    // The field, fence and tractor are drawn in sketch coordinates before the girl, so they lie
    // behind her.
    drawField(s);
    drawFence(s);
    drawTractor(s, {318, 468});
    const QTransform place = childPlace(112, 144, 1.08);
    const ChildFigure girl(look, kLeftArmDown, {{76, 110}, {112, 136}});
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    const QPointF hand = place.map(QPointF(112, 136));
    // The pole runs from y 128 to 520 at the mapped hand's x, so the hand, drawn after, closes
    // around it.
    drawFlag(s, {hand.x(), 128}, {hand.x(), 520});
    s.setTransform(place);
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}
