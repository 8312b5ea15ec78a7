// The exercise screens' tool bar icons, in the style of the menu's: bold, simple shapes with a
// dark outline that stand out on light yellow.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>

namespace {
// Every icon is a kIcon-square canvas, and the literal coordinates below assume 42 units.
constexpr int kIcon = 42;
const QColor kInk(0x22, 0x22, 0x3A);

// A vertical gradient from `top` at y0 to `bottom` at y1. By default it spans the whole icon
// height; a shape covering only part of the icon passes its own span so that it gets the full
// colour range.
QLinearGradient downwards(const QColor& top, const QColor& bottom, double y0 = 0,
                          double y1 = kIcon) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Adds the points as one polygon and closes it, so the last point joins back to the first.
QPainterPath polygonPath(std::initializer_list<QPointF> points) {
    QPolygonF polygon;
    for (const QPointF& p : points)
        polygon << p;
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

// A round-ended bar along `line`, as an outline that can be filled.
QPainterPath thickLine(const QPainterPath& line, double width) {
    // Stroking turns the line into an area, which can then be united with or cut from other paths,
    // as the spanner does. simplified() merges the overlapping pieces into one outline before it
    // is filled and outlined.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

// A page of an open book, bulging up at its outer edge.
QPainterPath page(double side) {
    QPainterPath p;
    p.moveTo(21, 11);
    // `side` is -1 for the left page and 1 for the right. Both pages start at the spine, x 21, and
    // reach 18 units out, so side -1 spans x 3 to 21.
    p.cubicTo(21 + side * 6, 6, 21 + side * 13, 6, 21 + side * 18, 8);
    p.lineTo(21 + side * 18, 32);
    p.cubicTo(21 + side * 13, 30, 21 + side * 6, 30, 21, 35);
    p.closeSubpath();
    return p;
}

void drawTextLines(QPainter& p, double side) {
    p.setPen(roundPen(QColor(0x90, 0x9A, 0xB0), 1.4));
    for (int i = 0; i < 4; ++i) {
        const double y = 14 + i * 4.5;
        p.drawLine(QPointF(21 + side * 4, y), QPointF(21 + side * 14.5, y - 1.2));
    }
}

QImage iconCanvas() {
    return transparentCanvas(kIcon, kIcon);
}

void drawRuler(QPainter& p) {
    p.save();
    // The ruler is built around the origin, then moved to (19, 23) and tilted 35 degrees
    // counter-clockwise on screen. restore() undoes this transform for the rest of the icon.
    p.translate(19, 23);
    p.rotate(-35);
    QPainterPath ruler;
    ruler.addRoundedRect(QRectF(-19, -6.5, 38, 13), 1.5, 1.5);
    fillOutlined(p, ruler, downwards(QColor(0xFF, 0xE0, 0x5A), QColor(0xF5, 0xB3, 0x00), -6, 6),
                 kInk, 1.1);
    p.setPen(QPen(kInk, 1.1));
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks 3.2 apart, from x -16 to 16. Ticks 0, 5 and 10 reach the middle line at y
        // 0; the rest stop 3.5 below the top edge.
        const double x = -16 + i * 3.2;
        p.drawLine(QPointF(x, -6.5), QPointF(x, i % 5 == 0 ? 0 : -3));
    }
    p.restore();
}
} // namespace

QImage drawHelpIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    QPainterPath cover; // the cover shows under the pages
    cover.moveTo(2, 11);
    cover.lineTo(40, 11);
    cover.lineTo(40, 36);
    cover.quadTo(30, 34, 21, 39);
    cover.quadTo(12, 34, 2, 36);
    cover.closeSubpath();
    // The cover's lower edge dips to 39 at the spine, below the pages' 35, so a strip of blue
    // shows under them.
    fillOutlined(p, cover, downwards(QColor(0x42, 0x8B, 0xE8), QColor(0x15, 0x57, 0xC0)), kInk,
                 1.2);
    // The pages are filled after the cover so they lie over it, each with a gradient over the full
    // icon height.
    for (const double side : {-1.0, 1.0})
        fillOutlined(p, page(side), downwards(Qt::white, QColor(0xE8, 0xEC, 0xF4)), kInk, 1.0);
    drawTextLines(p, -1);
    drawTextLines(p, 1);
    // The points (32, 19), (30, 17) and (28, 19) cut a notch into the ribbon's lower end.
    fillOutlined(p, polygonPath({{28, 6}, {32, 6}, {32, 19}, {30, 17}, {28, 19}}),
                 QColor(0xE5, 0x1C, 0x23), kInk, 0.8); // a ribbon to keep the place
    return image;
}

QImage drawCalculatorIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    QPainterPath body;
    body.addRoundedRect(QRectF(7, 2, 28, 38), 4, 4);
    fillOutlined(p, body, downwards(QColor(0x78, 0x90, 0x9C), QColor(0x37, 0x47, 0x4F)), kInk, 1.2);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xC5, 0xE1, 0xA5));
    p.drawRoundedRect(QRectF(10.5, 5.5, 21, 8), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x44, 0x2A));
    // Three digit blocks starting at x 21, so they sit at the right of the display.
    for (int i = 0; i < 3; ++i) // digits on the display
        p.drawRect(QRectF(21 + i * 3.3, 7.5, 2.2, 4));
    // A 4 by 3 grid of keys spaced 7.3 across and 5.6 down. The right-hand column is orange for
    // the signs and the others are white.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const bool sign = column == 2;
            p.setPen(QPen(kInk, 0.8));
            p.setBrush(sign ? QColor(0xFF, 0x98, 0x00) : QColor(0xF5, 0xF5, 0xF5));
            p.drawRoundedRect(QRectF(10.5 + column * 7.3, 16.5 + row * 5.6, 5.8, 4.4), 1, 1);
        }
    return image;
}

QImage drawMeasuresInfoIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    // The ruler is drawn first, so the info ball drawn next covers its lower right end.
    drawRuler(p);
    QRadialGradient ball(29, 27, 14);
    ball.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    ball.setColorAt(1, QColor(0x15, 0x57, 0xC0));
    QPainterPath circle;
    circle.addEllipse(QPointF(31, 31), 9.5, 9.5);
    fillOutlined(p, circle, ball, kInk, 1.1);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A white "i" on the ball: a dot, a stem, and a foot across the bottom of the stem.
    p.drawEllipse(QPointF(31, 26.3), 1.8, 1.8);
    p.drawRoundedRect(QRectF(29.5, 29, 3, 7.5), 0.8, 0.8);
    p.drawRect(QRectF(28, 35.2, 6, 1.6));
    return image;
}

QImage drawPeekIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    QPainterPath paper;
    paper.addRect(QRectF(8, 14, 26, 26));
    fillOutlined(p, paper, downwards(Qt::white, QColor(0xE6, 0xEA, 0xF2), 14, 40), kInk, 1.1);
    p.setPen(roundPen(QColor(0x90, 0x9A, 0xB0), 1.5));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(12, 22.5 + i * 4.5), QPointF(i == 3 ? 22 : 30, 22.5 + i * 4.5));
    QPainterPath eye; // an eye peeking over the top of the paper
    eye.moveTo(5, 12);
    // Two quadratics through the same ends make a lens. With controls at y -3 and 27, its top
    // reaches y 4.5 and its bottom y 19.5.
    eye.quadTo(21, -3, 37, 12);
    eye.quadTo(21, 27, 5, 12);
    eye.closeSubpath();
    fillOutlined(p, eye, Qt::white, kInk, 1.3);
    // The iris gradient is centred up and to the left of the iris centre, (21, 12), so the lighter
    // side faces the upper left.
    QRadialGradient iris(20, 10, 7);
    iris.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    iris.setColorAt(1, QColor(0x15, 0x65, 0xC0));
    p.setPen(QPen(kInk, 1));
    p.setBrush(iris);
    p.drawEllipse(QPointF(21, 12), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(21, 12), 2.8, 2.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(19, 10), 1.4, 1.4);
    return image;
}

QImage drawToolsIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    const QLinearGradient steel = downwards(QColor(0xDD, 0xE3, 0xEA), QColor(0x8A, 0x96, 0xA6));
    // The spanner, from bottom left to top right, with an open jaw at the top.
    QPainterPath bar;
    bar.moveTo(8, 35);
    bar.lineTo(27, 16);
    QPainterPath spanner = thickLine(bar, 6.5);
    QPainterPath head;
    head.addEllipse(QPointF(29.5, 12.5), 8.5, 8.5);
    QPainterPath jaw;
    jaw.addRect(QRectF(-3, -9, 6, 10));
    // The jaw is a 6 by 10 slot built around the origin, turned 45 degrees and moved onto the
    // head. It is cut out after the bar and head are united, so the outline follows the opening.
    jaw = QTransform().translate(31.5, 10.5).rotate(45).map(jaw);
    spanner = spanner.united(head).subtracted(jaw);
    fillOutlined(p, spanner, steel, kInk, 1.1);
    // The screwdriver, from bottom right to top left, over the spanner.
    QPainterPath shaft;
    shaft.moveTo(22, 22);
    shaft.lineTo(7, 7);
    // The screwdriver is filled after the spanner, so it lies on top. The handle's round cap, 4.5
    // in radius, reaches back over the end of the shaft at (22, 22).
    fillOutlined(p, thickLine(shaft, 3.6), steel, kInk, 0.9);
    QPainterPath handle;
    handle.moveTo(26, 26);
    handle.lineTo(35, 35);
    fillOutlined(p, thickLine(handle, 9),
                 downwards(QColor(0xFF, 0x6B, 0x5E), QColor(0xC6, 0x28, 0x28), 22, 40), kInk, 1.1);
    // A half-transparent white streak along the handle as a shine.
    p.setPen(roundPen(QColor(255, 255, 255, 150), 1.6));
    p.drawLine(QPointF(26.5, 29.5), QPointF(32, 35));
    return image;
}

QImage drawNextIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    const QPainterPath arrow =
        polygonPath({{3, 15}, {21, 15}, {21, 5}, {39, 21}, {21, 37}, {21, 27}, {3, 27}});
    fillOutlined(p, arrow, downwards(QColor(0x6B, 0xE0, 0x6F), QColor(0x1E, 0x9E, 0x34), 5, 37),
                 kInk, 1.3);
    p.setPen(roundPen(QColor(255, 255, 255, 140), 2));
    p.drawLine(QPointF(6, 18), QPointF(20, 18));
    return image;
}

QImage drawBackIcon() {
    QImage image = iconCanvas();
    QPainter p(&image);
    smoothPainting(p);
    QPainterPath walls;
    walls.addRect(QRectF(5, 20, 24, 18));
    fillOutlined(p, walls, downwards(QColor(0xFF, 0xF3, 0xD6), QColor(0xF0, 0xD8, 0xA8), 20, 38),
                 kInk, 1.1);
    // The roof triangle overhangs the walls by 4 on each side, and its base at y 22 overlaps their
    // top at y 20.
    fillOutlined(p, polygonPath({{1, 22}, {17, 7}, {33, 22}}),
                 downwards(QColor(0xF0, 0x5A, 0x4A), QColor(0xC6, 0x28, 0x28), 7, 22), kInk, 1.1);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x8D, 0x5A, 0x2B));
    p.drawRect(QRectF(14, 27, 7, 11)); // the door
    p.setBrush(QColor(0x90, 0xCA, 0xF9));
    p.drawRect(QRectF(7.5, 24, 5, 5)); // a window
    // A curved arrow from the right, bending back down to the house.
    QPainterPath bend;
    bend.moveTo(37, 30);
    bend.cubicTo(42, 18, 38, 6, 27, 6);
    QPainterPath arrow = thickLine(bend, 4.5);
    // The arrowhead's point at (20, 6.5) lies past the curve's end at (27, 6), so the arrow points
    // left. United with the bar, it is filled and outlined as one shape.
    arrow = arrow.united(polygonPath({{29, 0}, {20, 6.5}, {29, 13}}));
    fillOutlined(p, arrow, QColor(0x1E, 0x88, 0xE5), kInk, 1.0);
    return image;
}
