// A row of children dancing on a meadow: each hops in turn and swings its arms up, so a
// wave of jumps runs along the row.
#include "AnimatedPictures.h"
#include "PaintKit.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kWidth = 297;
constexpr int kHeight = 63;
constexpr double kGround = 57;

struct Dancer {
    double x;
    QColor shirt;
    QColor hair;
    QColor skin;
    bool pigtails;
};

const Dancer kDancers[] = {
    {34, QColor(0xE8, 0x3A, 0x3A), QColor(0x5A, 0x34, 0x1A), QColor(0xF6, 0xD2, 0xB0), true},
    {91, QColor(0x2E, 0x8C, 0xE8), QColor(0xE8, 0xC0, 0x50), QColor(0xFF, 0xDC, 0xC0), false},
    {148, QColor(0x3C, 0xB8, 0x4A), QColor(0x1E, 0x16, 0x12), QColor(0xA8, 0x70, 0x48), true},
    {205, QColor(0xF0, 0xA0, 0x20), QColor(0xB0, 0x40, 0x20), QColor(0xFA, 0xDA, 0xBE), false},
    {262, QColor(0x9A, 0x4C, 0xD8), QColor(0x30, 0x20, 0x18), QColor(0xD8, 0xA4, 0x7C), true},
};

void meadow(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x7C, 0xCC, 0x5A));
    p.drawRect(QRectF(1, kGround - 2, kWidth - 2, kHeight - kGround + 1));
    p.setPen(QPen(QColor(0x4E, 0x9E, 0x3A), 1));
    for (int x = 6; x < kWidth; x += 11)
        p.drawLine(QPointF(x, kGround + 1), QPointF(x + 2, kGround - 3));
    p.setPen(Qt::NoPen);
    for (int x = 20; x < kWidth; x += 57) { // flowers
        p.setBrush(QColor(0xFF, 0xF0, 0x60));
        p.drawEllipse(QPointF(x, kGround + 2), 2, 2);
    }
}

// A child whose feet are `lift` pixels above the ground, arms raised by `arms` (0 down, 1 up).
// Drawn with its feet at the origin, a little larger than its design units.
void dancer(QPainter& p, const Dancer& d, double lift, double arms) {
    const QColor ink(0x30, 0x24, 0x20);
    p.save();
    p.translate(d.x, kGround - lift);
    p.scale(1.2, 1.2);
    const double hip = -13, shoulder = -27;
    // Legs, spread a little while in the air.
    p.setPen(roundPen(QColor(0x2C, 0x3C, 0x70), 3.2));
    const double spread = lift > 0 ? 5 : 3;
    p.drawLine(QPointF(-2, hip), QPointF(-spread, 0));
    p.drawLine(QPointF(2, hip), QPointF(spread, 0));
    // The shirt.
    QPainterPath shirt;
    shirt.moveTo(-6, shoulder);
    shirt.lineTo(6, shoulder);
    shirt.lineTo(8, hip + 1);
    shirt.lineTo(-8, hip + 1);
    shirt.closeSubpath();
    fillOutlined(p, shirt, d.shirt, ink, 0.5);
    // Arms swing from the sides up over the head.
    p.setPen(roundPen(d.skin.darker(110), 2.6));
    for (const double side : {-1.0, 1.0}) {
        const double angle = (0.2 + 0.65 * arms) * std::numbers::pi;
        const QPointF from(side * 5, shoulder + 1.5);
        p.drawLine(from, from + QPointF(side * 11 * std::sin(angle), 11 * std::cos(angle)));
    }
    // Head with hair.
    const QPointF head(0, shoulder - 7);
    QPainterPath hair;
    hair.addEllipse(head + QPointF(0, -1.5), 7.2, 6.5);
    fillOutlined(p, hair, d.hair, ink, 0.4);
    if (d.pigtails) {
        p.setPen(Qt::NoPen);
        p.setBrush(d.hair);
        p.drawEllipse(head + QPointF(-8, 1 - arms * 2), 2.6, 3.4);
        p.drawEllipse(head + QPointF(8, 1 - arms * 2), 2.6, 3.4);
    }
    p.setPen(QPen(ink, 0.5));
    p.setBrush(d.skin);
    p.drawEllipse(head + QPointF(0, 1.2), 5.6, 5.2);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(head + QPointF(-2, 0.6), 0.8, 0.9);
    p.drawEllipse(head + QPointF(2, 0.6), 0.8, 0.9);
    p.setPen(roundPen(ink, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head.x() - 2.2, head.y() + 1.2, 4.4, 3), 200 * 16, 140 * 16);
    p.restore();
}

} // namespace

std::vector<AnimationFrame> drawDancingChildren() {
    std::vector<AnimationFrame> frames;
    constexpr int kSteps = 10;
    for (int n = 0; n < kSteps; ++n) {
        QImage image =
            animationCard(kWidth, kHeight, QColor(0xCC, 0xEC, 0xFF), QColor(0xF0, 0xFA, 0xFF));
        QPainter p(&image);
        smoothPainting(p);
        meadow(p);
        int i = 0;
        for (const Dancer& d : kDancers) {
            // The jump travels along the row: each child a fifth of a beat after the last.
            const double phase = 2 * std::numbers::pi * (double(n) / kSteps - i * 0.2);
            const double up = std::max(0.0, std::sin(phase));
            dancer(p, d, up * 5, up);
            ++i;
        }
        frames.push_back({image, 9});
    }
    return frames;
}
