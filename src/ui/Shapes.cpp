/*
 * Draws plain shapes and straight lines that let every mouse event through to the widgets beneath.
 * ShapeControl paints its kind inside its own rectangle with the fill and border it was last
 * given. LineControl sizes and places itself around its two endpoints, which it converts from
 * twips.
 */
#include "ui/Shapes.h"

#include "ui/Twips.h"

#include <QPainter>

ShapeControl::ShapeControl(QWidget* parent, const QString& name, Kind kind)
    : QWidget(parent), kind_(kind) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // An invalid border colour, as set by setSystemTextBorder, takes the palette's text colour at
    // each paint.
    if (borderWidth_ > 0)
        painter.setPen(QPen(border_.isValid() ? border_ : palette().color(QPalette::WindowText),
                            borderWidth_));
    else
        painter.setPen(Qt::NoPen);
    // The pen is centred on the outline, so insetting by half its width keeps the whole stroke
    // inside the widget. A width of 4 gives an inset of 2.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (kind_) {
    case Kind::Rectangle:
        painter.drawRect(area);
        break;
    case Kind::RoundedRectangle:
        painter.drawRoundedRect(area, 8, 8);
        break;
    case Kind::Ellipse:
        painter.drawEllipse(area);
        break;
    }
}

LineControl::LineControl(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2,
                         const QColor& colour, int width)
    : QWidget(parent), colour_(colour), width_(width) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = Twips::point(x1, y1);
    const QPoint b = Twips::point(x2, y2);
    // The box is grown by the pen width so the stroke is not clipped. For example, (10,10)-(50,10)
    // at width 2 gives a box from (8,8) to (52,12), and the line from (2,2) to (42,2).
    const QRect box = QRect(a, b).normalized().adjusted(-width, -width, width, width);
    setGeometry(box);
    line_ = QLineF(a - box.topLeft(), b - box.topLeft());
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(colour_, width_));
    painter.drawLine(line_);
}
