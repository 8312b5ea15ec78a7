// The two thermometers of the temperature page: a tall one whose 0 °C lies where the page's
// warm and cold blocks meet, and a wall thermometer with a sun and a snowflake, as WMF.
#include "ExplanationPictures.h"
#include "PaintKit.h"
#include "wmf/WmfWriter.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kRed(0xE0, 0x20, 0x20);

// The tall thermometer: 4.5 pixels to the degree, 0 °C at 240 (the middle of the frame).
constexpr double kZeroY = 240;
constexpr double kPerDegree = 4.5;
double tallY(int degrees) {
    return kZeroY - degrees * kPerDegree;
}
} // namespace

QImage drawTallThermometer() {
    // Everything stays left of x = 62: the page's warm and cold blocks cover the rest of the
    // frame, and its yellow arrow points at the 0 from there.
    QImage image = transparentCanvas(81, 473);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient board(0, 0, 62, 0);
    board.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    board.setColorAt(1, QColor(0xDD, 0xE8, 0xF2));
    p.setPen(QPen(kInk, 2));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(2, 2, 59, 469), 12, 12);

    for (int d = -40; d <= 50; d += 2) {
        const bool ten = d % 10 == 0;
        p.setPen(QPen(kInk, d == 0 ? 2.5 : (ten ? 1.6 : 1)));
        p.drawLine(QPointF(46, tallY(d)), QPointF(ten ? 58 : 53, tallY(d)));
    }
    p.setPen(Qt::NoPen);
    for (int d = -30; d <= 40; d += 10) {
        p.setBrush(d > 0 ? QColor(0xB0, 0x10, 0x10) : (d < 0 ? QColor(0x10, 0x30, 0xB0) : kInk));
        p.drawPath(centredText(QString::number(d), boldFont(12), QPointF(18, tallY(d))));
    }
    p.setBrush(kInk);
    p.drawPath(centredText(QStringLiteral("°C"), boldFont(14), QPointF(18, 18)));

    p.setPen(QPen(kInk, 1.6)); // the glass tube and its bulb
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(33.5, 8, 13, 430), 6.5, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(37, tallY(20), 6, 440 - tallY(20)));
    p.setPen(QPen(kInk, 1.6));
    p.drawEllipse(QPointF(40, 446), 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(QPointF(34.5, 440), 4.5, 4.5);
    return image;
}

namespace {
// The wall thermometer: -20 °C at 222, +50 °C at 40. It ends well above the frame's bottom,
// where the page's text runs beneath it.
constexpr double kWallPerDegree = 2.6;
double wallY(int degrees) {
    return 170 - degrees * kWallPerDegree;
}

void drawSun(WmfWriter& w, const QPointF& c) {
    w.setPen(QColor(0xE0, 0x90, 0x00), 2);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        const QPointF d(std::cos(a), std::sin(a));
        w.line(c + d * 11, c + d * 16);
    }
    w.setPen(QColor(0xE0, 0x90, 0x00), 1);
    w.setBrush(QColor(0xFF, 0xD8, 0x20));
    w.ellipse(QRectF(c.x() - 8, c.y() - 8, 16, 16));
}

void drawSnowflake(WmfWriter& w, const QPointF& c) {
    w.setPen(QColor(0x20, 0x70, 0xD0), 2);
    for (int i = 0; i < 3; ++i) {
        const double a = i * std::numbers::pi / 3 + std::numbers::pi / 2;
        const QPointF d(std::cos(a), std::sin(a));
        w.line(c - d * 13, c + d * 13);
        for (double s : {-1.0, 1.0}) { // small twigs near both ends
            const QPointF end = c + d * (9 * s);
            const QPointF side(-d.y(), d.x());
            w.line(end, end + (d * s + side) * 3.5);
            w.line(end, end + (d * s - side) * 3.5);
        }
    }
}

void drawWallScale(WmfWriter& w) {
    const QFontMetricsF metrics(boldFont(13));
    w.setFont(QStringLiteral("Arial"), 13, true);
    for (int d = -20; d <= 50; d += 2) {
        const bool ten = d % 10 == 0;
        w.setPen(kInk, d == 0 ? 2 : 1);
        w.line(QPointF(ten ? 42 : 50, wallY(d)), QPointF(62, wallY(d)));
        if (!ten)
            continue;
        const QString label = QString::number(d);
        w.setTextColour(d > 0 ? QColor(0xB0, 0x10, 0x10) : QColor(0x10, 0x30, 0xB0));
        if (d == 0)
            w.setTextColour(kInk);
        w.text(QPointF(38 - metrics.horizontalAdvance(label), wallY(d) - 8), label);
    }
}
} // namespace

QByteArray drawThermometerWmf() {
    WmfWriter w(kThermometerWmfWidth, kThermometerWmfHeight);
    w.setPen(kInk, 2);
    w.setBrush(QColor(0xFF, 0xE3, 0xB5));
    w.roundRectangle(QRectF(6, 4, 130, 292), 28, 28);
    w.setBrush(QColor(0x8A, 0x5A, 0x2B));
    w.ellipse(QRectF(66, 11, 10, 10)); // the hole it hangs by

    w.setFont(QStringLiteral("Arial"), 20, true);
    w.setTextColour(kInk);
    w.text(QPointF(88, 22), QStringLiteral("°C"));
    drawWallScale(w);
    drawSun(w, QPointF(106, wallY(32)));
    drawSnowflake(w, QPointF(106, wallY(-12)));

    w.setPen(kInk, 2); // the tube, the red column and the bulb
    w.setBrush(Qt::white);
    w.roundRectangle(QRectF(64, 30, 15, 225), 14, 14);
    w.setNoPen();
    w.setBrush(kRed);
    w.rectangle(QRectF(68, wallY(22), 7, 255 - wallY(22)));
    w.setPen(kInk, 2);
    w.ellipse(QRectF(50, 245, 43, 43));
    w.setNoPen();
    w.setBrush(QColor(0xFF, 0x9A, 0x9A));
    w.ellipse(QRectF(59, 253, 10, 10));
    return w.bytes();
}
