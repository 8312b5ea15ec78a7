#pragma once
#include "wmf/WmfWriter.h"

#include <QByteArray>
#include <QColor>
#include <QPainterPath>
#include <QString>
#include <QTransform>

// Draws outlined shapes, limbs and text into a WMF picture. Curves are flattened into
// polygons, so every shape the painter's paths can describe ends up as plain vector records.
// All coordinates go through the current transform; outline widths stay in file pixels.
class VectorSketch {
  public:
    static constexpr int kOutline = 3;

    VectorSketch(int width, int height);

    void setTransform(const QTransform& transform) { transform_ = transform; }
    const QTransform& transform() const { return transform_; }

    // A filled shape with an outline of `outline` pixels (0: none).
    void shape(const QPainterPath& path, const QColor& fill, int outline = kOutline);
    void ellipse(QPointF centre, double rx, double ry, const QColor& fill, int outline = kOutline);
    // An open line, `width` thick (scaled with the transform), with round ends.
    void stroke(const QPainterPath& line, const QColor& colour, double width);
    // A round-ended limb along `line`: an outline first, the fill over it.
    void limb(const QPainterPath& line, double width, const QColor& fill, int outline = kOutline);
    // Bold Arial text whose ink is centred on `centre`.
    void text(const QString& text, QPointF centre, double pixelSize, const QColor& colour);

    QByteArray bytes() const { return writer_.bytes(); }
    bool save(const QString& path) const { return writer_.save(path); }

    // The colour of every outline.
    void setLineColour(const QColor& colour) { line_ = colour; }

  private:
    double scale() const;
    void usePen(int outline);

    WmfWriter writer_;
    QTransform transform_;
    QColor line_;
};
