/*
 * Painting helpers for the drawn children. Outlined shapes and limbs take their dark edge from
 * kFigureOutline. Every helper that changes the painter saves and restores it, so the caller's
 * pen, brush and clip are the same afterwards. polyline only builds a path, which drawLimb can
 * then stroke.
 */
#include "FigureParts.h"

#include "PaintKit.h"

void drawLimb(QPainter& p, const QPainterPath& line, double width, const QColor& fill,
              double outline) {
    p.save();
    p.setBrush(Qt::NoBrush);
    // The outline is a wider stroke drawn first, and the fill stroke on top covers its middle, so
    // `outline` shows on each side. With width 10 and outline 2.4 the first stroke is 14.8 wide.
    p.setPen(roundPen(kFigureOutline, width + 2 * outline));
    p.drawPath(line);
    p.setPen(roundPen(fill, width));
    p.drawPath(line);
    p.restore();
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        // The first point starts the path and each later point adds a straight segment. An empty
        // list gives an empty path, and a single point gives a path with no segments.
        if (first)
            path.moveTo(point);
        else
            path.lineTo(point);
        first = false;
    }
    return path;
}

void drawOutlinedPath(QPainter& p, const QPainterPath& path, const QBrush& fill, double outline) {
    p.save();
    p.setPen(roundPen(kFigureOutline, outline));
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void drawOutlinedEllipse(QPainter& p, QPointF centre, double rx, double ry, const QBrush& fill,
                         double outline) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    drawOutlinedPath(p, path, fill, outline);
}

void drawEye(QPainter& p, QPointF centre, double rx, double ry) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2B, 0x1B, 0x17));
    p.drawEllipse(centre, rx, ry);
    p.setBrush(Qt::white);
    // Two white highlights, both circles sized from rx alone: a larger one up and to the left, and
    // a smaller one down and to the right.
    p.drawEllipse(centre + QPointF(-rx * 0.3, -ry * 0.4), rx * 0.38, rx * 0.38);
    p.drawEllipse(centre + QPointF(rx * 0.35, ry * 0.35), rx * 0.18, rx * 0.18);
    p.restore();
}

void drawCheek(QPainter& p, QPointF centre, double rx, double ry) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x7B, 0x8A, 110));
    p.drawEllipse(centre, rx, ry);
    p.restore();
}

void drawLaugh(QPainter& p, QPointF left, QPointF right, double depth) {
    const QPointF middle = (left + right) / 2;
    QPainterPath mouth;
    mouth.moveTo(left);
    // The upper lip bows slightly upwards, since negative y is up. The lower lip then curves down,
    // pulled towards 0.9 depth below the corners, and returns to `left`.
    mouth.quadTo(middle + QPointF(0, -depth * 0.12), right);
    mouth.cubicTo(right + QPointF(-2, depth * 0.9), left + QPointF(2, depth * 0.9), left);
    mouth.closeSubpath();
    drawOutlinedPath(p, mouth, QColor(0xB3, 0x26, 0x2E), 2.0);
    p.save();
    // Clipping to the mouth keeps the tongue ellipse inside the lips, because it sits low and
    // would otherwise spill past the lower lip.
    p.setClipPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x8A, 0x8A)); // the tongue
    p.drawEllipse(middle + QPointF(0, depth * 0.78), (right.x() - left.x()) * 0.3, depth * 0.35);
    p.restore();
}

void drawSmile(QPainter& p, QPointF left, QPointF right, double depth, double width) {
    QPainterPath smile;
    smile.moveTo(left);
    // The control point lies 2*depth below the midpoint, so the curve's lowest point is depth
    // below the middle of the corners.
    smile.quadTo((left + right) / 2 + QPointF(0, depth * 2), right);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(kFigureOutline, width));
    p.drawPath(smile);
    p.restore();
}
