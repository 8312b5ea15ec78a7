// The marks beside the answer: a big green tick for right, a big red cross for wrong.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainterPathStroker>

namespace {
constexpr int kMark = 49;
const QColor kInk(0x22, 0x22, 0x3A);

// Fills the round-ended strokes of `line` with a gradient, a dark outline round them all.
QImage drawMark(const QPainterPath& line, double width, const QColor& light, const QColor& dark) {
    QImage image = transparentCanvas(kMark, kMark);
    QPainter p(&image);
    smoothPainting(p);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    const QPainterPath shape = stroker.createStroke(line).simplified();
    QLinearGradient fill(0, 4, 0, kMark - 4);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    fillOutlined(p, shape, fill, kInk, 1.6);
    p.setPen(roundPen(QColor(255, 255, 255, 120), 2.4)); // a shine along the strokes
    p.setBrush(Qt::NoBrush);
    p.translate(-1.5, -1.5);
    p.drawPath(line);
    return image;
}
} // namespace

QImage drawRightMark() {
    QPainterPath tick;
    tick.moveTo(8, 26);
    tick.lineTo(19, 38);
    tick.lineTo(41, 10);
    return drawMark(tick, 9, QColor(0x7C, 0xE0, 0x5A), QColor(0x1E, 0x9E, 0x34));
}

QImage drawWrongMark() {
    QPainterPath cross;
    cross.moveTo(11, 11);
    cross.lineTo(38, 38);
    cross.moveTo(38, 11);
    cross.lineTo(11, 38);
    return drawMark(cross, 9, QColor(0xFF, 0x6B, 0x5E), QColor(0xC6, 0x16, 0x1E));
}
