/*
 * Turns painter paths into WMF records through a WmfWriter. Every point is mapped by the current
 * transform and rounded to whole pixels by onPixels, then written as polygons, polylines, ellipses
 * or text. Outline and stroke widths are worked out in file pixels with scale(). shape and ellipse
 * call usePen first, so a pen left by stroke does not carry into them.
 */
#include "VectorSketch.h"

#include "FigureParts.h"
#include "PaintKit.h"

#include <QFontMetricsF>
#include <cmath>

namespace {
// The polygon with its points on whole pixels, without repeats: what the file can hold.
QPolygonF onPixels(const QPolygonF& polygon) {
    // Example: (0.4,0) (0.2,0) (5,5) (0,0) rounds to (0,0) (0,0) (5,5) (0,0). The repeat is
    // skipped, and the closing point equal to the first is then removed, leaving (0,0) (5,5).
    QPolygonF out;
    for (const QPointF& p : polygon) {
        const QPointF rounded(std::round(p.x()), std::round(p.y()));
        if (out.isEmpty() || out.last() != rounded)
            out.append(rounded);
    }
    // A polygon record closes itself, so a repeated end point is dropped; the size check keeps
    // both points of a two-point line.
    if (out.size() > 2 && out.first() == out.last())
        out.removeLast();
    return out;
}
} // namespace

VectorSketch::VectorSketch(int width, int height) : writer_(width, height), line_(kFigureOutline) {}

double VectorSketch::scale() const {
    // Square root of the area factor, an average of the two axis scales: 2× on both axes gives det
    // 4 and scale 2; a pure rotation gives 1; scales 3 and 1 give about 1.73.
    return std::sqrt(std::abs(transform_.determinant()));
}

void VectorSketch::usePen(int outline) {
    if (outline > 0)
        writer_.setPen(line_, outline);
    else
        writer_.setNoPen();
}

void VectorSketch::shape(const QPainterPath& path, const QColor& fill, int outline) {
    usePen(outline);
    writer_.setBrush(fill);
    for (const QPolygonF& polygon : transform_.map(path).toSubpathPolygons()) {
        const QPolygonF points = onPixels(polygon);
        // Fewer than three distinct pixels cannot enclose an area, so such subpaths write nothing.
        if (points.size() >= 3)
            writer_.polygon(points);
    }
}

void VectorSketch::ellipse(QPointF centre, double rx, double ry, const QColor& fill, int outline) {
    // The ellipse record only takes an axis-aligned box, so under rotation or shear the ellipse is
    // flattened into a polygon through shape instead.
    if (transform_.isRotating()) {
        QPainterPath path;
        path.addEllipse(centre, rx, ry);
        shape(path, fill, outline);
        return;
    }
    usePen(outline);
    writer_.setBrush(fill);
    writer_.ellipse(transform_.mapRect(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry)));
}

void VectorSketch::stroke(const QPainterPath& line, const QColor& colour, double width) {
    // The width is scaled into file pixels and kept at least 1, so a thin line never vanishes.
    writer_.setPen(colour, std::max(1, int(std::lround(width * scale()))));
    for (const QPolygonF& polyline : transform_.map(line).toSubpathPolygons()) {
        const QPolygonF points = onPixels(polyline);
        // A subpath that collapses to one pixel becomes a zero-length line, so it still leaves a
        // mark.
        if (points.size() >= 2)
            writer_.polyline(points);
        else if (points.size() == 1)
            writer_.line(points.first(), points.first());
    }
}

void VectorSketch::limb(const QPainterPath& line, double width, const QColor& fill, int outline) {
    // The outline stroke is widened so it shows `outline` file pixels on each side: width 10,
    // outline 3 and scale 2 give 13 units, so 26 pixels under a 20-pixel fill.
    if (outline > 0)
        stroke(line, line_, width + 2.0 * outline / scale());
    stroke(line, fill, width);
}

void VectorSketch::text(const QString& text, QPointF centre, double pixelSize,
                        const QColor& colour) {
    const int size = std::max(1, int(std::lround(pixelSize * scale())));
    const QFont font = boldFont(size);
    QPainterPath ink;
    ink.addText(0, 0, font, text);
    const QPointF at = transform_.map(centre);
    const QRectF box = ink.boundingRect();
    const double ascent = QFontMetricsF(font).ascent();
    writer_.setFont(QStringLiteral("Arial"), size, true);
    writer_.setTextColour(colour);
    // The path's text has its baseline at y 0, so shifting by the ink box centre centres the ink
    // on `at`. The writer places text by its top-left, which lies one ascent above the baseline.
    writer_.text(QPointF(at.x() - box.center().x(), at.y() - box.center().y() - ascent), text);
}
