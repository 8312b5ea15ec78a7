// The calculator's face: a warm plastic body with a solar strip, a light window for the
// display and the operator sign, and a sunken panel under the keys. The calculator's own
// controls lie on top of it, so it only frames them.
#include "AnimatedPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>

namespace {
constexpr int kWidth = 289;  // 4335 twips
constexpr int kHeight = 433; // 6495 twips
const QColor kWindow(0xFF, 0xE0, 0xC0);
const QColor kInk(0x5A, 0x32, 0x14);

void body(QPainter& p) {
    QLinearGradient plastic(0, 0, 0, kHeight);
    plastic.setColorAt(0, QColor(0xFF, 0xC9, 0x8E));
    plastic.setColorAt(1, QColor(0xF0, 0x9A, 0x52));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 18, 18);
    fillOutlined(p, shape, plastic, kInk, 1.2);
    // A gloss along the top edge.
    QLinearGradient gloss(0, 4, 0, 30);
    gloss.setColorAt(0, QColor(255, 255, 255, 140));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(QRectF(8, 5, kWidth - 16, 26), 12, 12);
}

void solarStrip(QPainter& p) {
    const QRectF strip(172, 12, 100, 24);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0x3A, 0x2A, 0x30));
    p.drawRoundedRect(strip, 3, 3);
    for (int cell = 0; cell < 4; ++cell) {
        const QRectF c(strip.left() + 3 + cell * 24.5, strip.top() + 3, 21.5, strip.height() - 6);
        QLinearGradient shine(c.topLeft(), c.bottomRight());
        shine.setColorAt(0, QColor(0x6A, 0x4E, 0x5E));
        shine.setColorAt(1, QColor(0x2A, 0x1C, 0x24));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawRect(c);
    }
}

void brand(QPainter& p) {
    QFont font = boldFont(17);
    font.setItalic(true);
    fillOutlined(p, centredText(QStringLiteral("Zorvali"), font, QPointF(62, 24)),
                 QColor(0xFF, 0xF6, 0xE8), kInk, 1.0);
}

// The light window behind the display (16, 56, 225 x 41) and the operator sign (240, 48).
void displayWindow(QPainter& p) {
    QPainterPath window;
    window.addRoundedRect(QRectF(8, 44, kWidth - 16, 64), 9, 9);
    QLinearGradient glass(0, 44, 0, 108);
    glass.setColorAt(0, QColor(0xE6, 0xEF, 0xD8));
    glass.setColorAt(1, QColor(0xCF, 0xDD, 0xBE));
    fillOutlined(p, window, glass, kInk, 1.0);
}

// The sunken panel under the sixteen keys (16..273 across, 112..352 down).
void keyPanel(QPainter& p) {
    QPainterPath panel;
    panel.addRoundedRect(QRectF(8, 104, kWidth - 16, 256), 10, 10);
    QLinearGradient shade(0, 104, 0, 360);
    shade.setColorAt(0, QColor(0xD9, 0x84, 0x44));
    shade.setColorAt(1, QColor(0xE8, 0x95, 0x55));
    fillOutlined(p, panel, shade, QColor(0x9A, 0x55, 0x22), 0.8);
    // The operator column stands apart on a darker strip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0x70, 0x38));
    p.drawRoundedRect(QRectF(218, 108, 59, 248), 8, 8);
}

// Small screws in the corners and a groove above the two wide buttons.
void details(QPainter& p) {
    p.setPen(QPen(QColor(0xB0, 0x64, 0x2C), 1.5));
    p.drawLine(QPointF(20, 364), QPointF(kWidth - 20, 364));
    for (const QPointF& at :
         {QPointF(14, 14), QPointF(kWidth - 14.0, kHeight - 14.0), QPointF(14, kHeight - 14.0)}) {
        p.setPen(QPen(kInk, 0.8));
        p.setBrush(QColor(0xE8, 0xC8, 0xA0));
        p.drawEllipse(at, 3.5, 3.5);
        p.drawLine(at - QPointF(2, 0), at + QPointF(2, 0));
    }
}
} // namespace

QImage drawCalculatorFace() {
    QImage face(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    face.fill(kWindow);
    QPainter p(&face);
    smoothPainting(p);
    body(p);
    solarStrip(p);
    brand(p);
    displayWindow(p);
    keyPanel(p);
    details(p);
    return face;
}
