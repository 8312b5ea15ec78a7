#include "GoodbyeCat.h"

#include "PaintKit.h"
#include "wmf/WmfWriter.h"

#include <QDir>
#include <QFontMetricsF>
#include <QSaveFile>
#include <cmath>
#include <numbers>

namespace {
const QColor kFur(0xF5, 0x9E, 0x3C);
const QColor kStripe(0xD8, 0x6C, 0x18);
const QColor kCream(0xFF, 0xEB, 0xCC);
const QColor kPink(0xF7, 0x8F, 0xB3);
const QColor kLine(0x5A, 0x35, 0x17);
constexpr int kOutline = 3;

QPolygonF points(std::initializer_list<QPointF> list) {
    return QPolygonF(QList<QPointF>(list));
}

// A curved band along a quadratic curve, `width` wide at its start and `taper` times that at
// its end; only the part between `t0` and `t1` of the way along it.
struct Band {
    QPointF from, control, to;
    double width;
    double taper;

    QPolygonF slice(double t0, double t1, double scale = 1.0) const {
        QList<QPointF> left, right;
        const int steps = 16;
        for (int i = 0; i <= steps; ++i) {
            const double t = t0 + (t1 - t0) * i / steps;
            const QPointF at = (1 - t) * (1 - t) * from + 2 * (1 - t) * t * control + t * t * to;
            const QPointF tangent = 2 * (1 - t) * (control - from) + 2 * t * (to - control);
            const double length = std::hypot(tangent.x(), tangent.y());
            const QPointF normal(-tangent.y() / length, tangent.x() / length);
            const double half = scale * width / 2 * (1.0 - (1.0 - taper) * t);
            left.append(at + normal * half);
            right.prepend(at - normal * half);
        }
        return QPolygonF(left + right);
    }
};

// "Daag!" in a bubble above the right ear, its tail pointing down between the ears. The top left
// of the picture stays empty: on the money screen the first line of the instructions runs there.
void drawBubble(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(Qt::white);
    w.polygon(points({{170, 48}, {194, 50}, {162, 90}}));
    w.ellipse(QRectF(140, 2, 158, 54));
    w.setNoPen();
    w.polygon(points({{174, 46}, {192, 46}, {166, 82}})); // the tail joins the bubble seamlessly
    const QString text = QStringLiteral("Daag!");
    const int size = 34;
    const QFontMetricsF metrics(boldFont(size));
    const double width = metrics.horizontalAdvance(text);
    w.setFont(QStringLiteral("Arial"), size, true);
    w.setTextColour(QColor(0xE5, 0x1F, 0x2A));
    w.text(QPointF(219 - width / 2, 29 - 0.55 * size), text);
}

void drawTail(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(kFur);
    const Band tail{{110, 350}, {20, 360}, {34, 250}, 28, 0.5};
    w.polygon(tail.slice(0, 1));
    w.setNoPen();
    w.setBrush(kStripe); // stripes across the tail
    for (double t : {0.5, 0.68, 0.86})
        w.polygon(tail.slice(t, t + 0.07, 0.8));
}

void drawBody(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(kFur);
    w.ellipse(QRectF(84, 200, 152, 172));
    w.setNoPen();
    w.setBrush(kCream);
    w.ellipse(QRectF(122, 236, 76, 128));
    w.setBrush(kStripe);
    w.polygon(points({{88, 262}, {110, 270}, {90, 282}}));
    w.polygon(points({{232, 262}, {210, 270}, {230, 282}}));
    w.setPen(kLine, kOutline); // front paws
    w.setBrush(kCream);
    w.ellipse(QRectF(112, 348, 46, 28));
    w.ellipse(QRectF(162, 348, 46, 28));
    w.setPen(kLine, 2);
    for (double x : {128.0, 142.0, 178.0, 192.0})
        w.line(QPointF(x, 362), QPointF(x, 374));
}

void drawWavingPaw(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(kFur);
    w.polygon(Band{{214, 268}, {236, 222}, {258, 172}, 34, 0.85}.slice(0, 1));
    w.ellipse(QRectF(236, 132, 50, 54));
    w.setNoPen();
    w.setBrush(kPink); // the pads
    w.ellipse(QRectF(250, 156, 22, 18));
    for (const QPointF& toe : {QPointF(246, 146), QPointF(258, 140), QPointF(270, 146)})
        w.ellipse(QRectF(toe.x() - 5, toe.y() - 5, 10, 10));
    w.setPen(QColor(0x3F, 0x51, 0xB5), 4); // waving lines
    const QPointF paw(261, 159);
    for (double r : {33.0, 40.0}) // counter-clockwise from below right to above right
        w.arc(QRectF(paw.x() - r, paw.y() - r, 2 * r, 2 * r), paw + QPointF(r, r * 0.8),
              paw + QPointF(r, -r * 0.8));
}

void drawEars(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(kFur);
    w.polygon(points({{88, 150}, {96, 62}, {150, 108}}));
    w.polygon(points({{170, 108}, {224, 62}, {232, 150}}));
    w.setNoPen();
    w.setBrush(kPink);
    w.polygon(points({{100, 132}, {104, 80}, {136, 110}}));
    w.polygon(points({{184, 110}, {216, 80}, {220, 132}}));
}

void drawFace(WmfWriter& w) {
    w.setPen(kLine, kOutline);
    w.setBrush(kFur);
    w.ellipse(QRectF(76, 96, 168, 136));
    w.setNoPen();
    w.setBrush(kStripe); // stripes on the forehead
    w.polygon(points({{148, 98}, {160, 98}, {156, 124}, {152, 124}}));
    w.polygon(points({{128, 101}, {138, 99}, {142, 118}, {138, 119}}));
    w.polygon(points({{182, 101}, {192, 103}, {182, 119}, {178, 118}}));
    w.setBrush(kCream); // the muzzle
    w.ellipse(QRectF(124, 168, 40, 36));
    w.ellipse(QRectF(156, 168, 40, 36));
    // Eyes with a shine.
    w.setBrush(QColor(0x2E, 0x1D, 0x12));
    w.ellipse(QRectF(114, 136, 26, 32));
    w.ellipse(QRectF(180, 136, 26, 32));
    w.setBrush(Qt::white);
    w.ellipse(QRectF(119, 141, 10, 10));
    w.ellipse(QRectF(185, 141, 10, 10));
    w.ellipse(QRectF(131, 157, 5, 5));
    w.ellipse(QRectF(197, 157, 5, 5));
    w.setBrush(kPink); // cheeks and nose
    w.ellipse(QRectF(94, 172, 26, 14));
    w.ellipse(QRectF(200, 172, 26, 14));
    w.setPen(kLine, 2);
    w.polygon(points({{150, 170}, {170, 170}, {160, 182}}));
    w.setPen(kLine, kOutline); // a smile under the nose
    w.line(QPointF(160, 182), QPointF(160, 190));
    w.arc(QRectF(140, 178, 20, 20), QPointF(140, 188), QPointF(160, 190));
    w.arc(QRectF(160, 178, 20, 20), QPointF(160, 190), QPointF(180, 188));
    w.setPen(kLine, 2); // whiskers
    w.line(QPointF(118, 184), QPointF(66, 176));
    w.line(QPointF(118, 192), QPointF(68, 198));
    w.line(QPointF(202, 184), QPointF(254, 176));
    w.line(QPointF(202, 192), QPointF(252, 198));
}
} // namespace

QByteArray drawGoodbyeCat() {
    WmfWriter w(kCatWidth, kCatHeight);
    drawTail(w);
    drawWavingPaw(w); // the raised leg comes from behind the body
    drawBody(w);
    drawEars(w);
    drawFace(w);
    drawBubble(w);
    return w.bytes();
}

bool writeGoodbyeCat(const QString& folder) {
    QDir().mkpath(folder);
    QSaveFile file(folder + "/kind09.wmf");
    const QByteArray bytes = drawGoodbyeCat();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
