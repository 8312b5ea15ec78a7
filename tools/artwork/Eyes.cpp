// The watching eyes: the two whites behind, the pupil that moves over them, and the upper lids
// that close over both in four steps.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
const QColor kLine(0x2B, 0x1D, 0x1A);
const QColor kLid(0xF6, 0xC9, 0xA4);

// The white of each eye. The pupils move over 6..46 (left eye) and 51..91 across, 4..44 down:
// the whites hold them at every place with a pixel to spare.
QPainterPath eyeWhite(double left) {
    QPainterPath white;
    white.addRoundedRect(QRectF(left, 2, 44, 45), 18, 18);
    return white;
}

constexpr double kEyeLefts[] = {4, 49};

// The part of an eye above a lid's edge that has come down `closed` of the way (0 to 1).
QPainterPath lidShape(double left, double closed) {
    const double edge = 2 + 45 * closed;
    QPainterPath above;
    above.moveTo(left - 2, 0);
    above.lineTo(left + 46, 0);
    above.lineTo(left + 46, edge - 4);
    above.quadTo(left + 22, edge + 8, left - 2, edge - 4);
    above.closeSubpath();
    return eyeWhite(left).intersected(above);
}

// The lower edge of a lid: the lash line, curved like the lid. A shut eye shows it as a
// curve in its lower half.
QPainterPath lashLine(double left, double closed) {
    QPainterPath line;
    if (closed >= 1) {
        line.moveTo(left + 5, 29);
        line.quadTo(left + 22, 42, left + 39, 29);
        return line;
    }
    const double edge = 2 + 45 * closed;
    line.moveTo(left + 3, edge - 3.2);
    line.quadTo(left + 22, edge + 6.5, left + 41, edge - 3.2);
    return line;
}
} // namespace

QImage drawEyesBehind() {
    // Transparent around the whites, so the screen's own background shows there.
    QImage image = transparentCanvas(97, 49);
    QPainter p(&image);
    smoothPainting(p);
    for (const double left : kEyeLefts) {
        QRadialGradient white(left + 18, 18, 34);
        white.setColorAt(0, Qt::white);
        white.setColorAt(0.7, QColor(0xFA, 0xFA, 0xFF));
        white.setColorAt(1, QColor(0xD8, 0xDE, 0xEA));
        p.setPen(QPen(kLine, 2));
        p.setBrush(white);
        p.drawPath(eyeWhite(left));
    }
    return image;
}

QImage drawEyeLids(int frame) {
    QImage image = transparentCanvas(97, 49);
    QPainter p(&image);
    smoothPainting(p);
    const double closed = frame / 3.0;
    for (const double left : kEyeLefts) {
        if (frame > 0) {
            QLinearGradient skin(0, 0, 0, 2 + 45 * closed);
            skin.setColorAt(0, kLid.darker(112));
            skin.setColorAt(1, kLid);
            p.setPen(QPen(kLine, 2));
            p.setBrush(skin);
            p.drawPath(lidShape(left, closed));
        }
        p.setBrush(Qt::NoBrush);
        if (frame == 0) { // open: only the upper lash line along the top of the white
            p.setPen(roundPen(kLine, 3));
            p.drawArc(QRectF(left + 1.5, 3, 41, 40), 40 * 16, 100 * 16);
            continue;
        }
        const QPainterPath lashes = lashLine(left, closed);
        p.setPen(roundPen(kLine, 3));
        p.drawPath(lashes);
        for (const double t : {0.2, 0.4, 0.6, 0.8}) { // short lashes below the lid
            const QPointF at = lashes.pointAtPercent(t);
            p.setPen(roundPen(kLine, 1.6));
            p.drawLine(at, at + QPointF((t - 0.5) * 6, 4));
        }
    }
    return image;
}

QImage drawPupil() {
    QImage image = transparentCanvas(25, 25);
    QPainter p(&image);
    smoothPainting(p);
    QRadialGradient iris(10, 10, 14);
    iris.setColorAt(0, QColor(0x7A, 0x4E, 0x2C));
    iris.setColorAt(1, QColor(0x3E, 0x24, 0x14));
    p.setPen(QPen(kLine, 1.2));
    p.setBrush(iris);
    p.drawEllipse(QPointF(12.5, 12.5), 11.4, 11.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x12, 0x0A, 0x08));
    p.drawEllipse(QPointF(12.5, 12.5), 6.2, 6.2);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 8.5), 3, 3);
    p.drawEllipse(QPointF(16.2, 16), 1.3, 1.3);
    return image;
}
