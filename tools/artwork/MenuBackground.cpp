// The menu's background: a soft sky with clouds and a sun over green hills, light enough for
// dark blue text. The girl of the menu stands on the hill to the right.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
// Builds the gradient from nine samples of menuSkyAt, one at every eighth of the height. Stop 0.5,
// for example, takes the colour menuSkyAt gives for half of kMenuHeight, and Qt blends linearly
// between the samples.
void drawSky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, kMenuHeight);
    for (int i = 0; i <= 8; ++i)
        sky.setColorAt(i / 8.0, menuSkyAt(kMenuHeight * i / 8.0));
    p.fillRect(QRect(0, 0, kMenuWidth, kMenuHeight), sky);
}

// The sun is painted in two layers: first a glow of radius 120 that fades to full transparency,
// then a disc of radius 46. The disc's gradient centre sits 12 units up and left, so its brightest
// spot is off-centre.
void drawSun(QPainter& p) {
    const QPointF centre(968, 74);
    QRadialGradient glow(centre, 120);
    glow.setColorAt(0, QColor(255, 250, 200, 200));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 120, 120);
    QRadialGradient sun(centre - QPointF(12, 12), 60);
    sun.setColorAt(0, QColor(0xFF, 0xF6, 0xB0));
    sun.setColorAt(1, QColor(0xFF, 0xD5, 0x4F));
    p.setBrush(sun);
    p.drawEllipse(centre, 46, 46);
}

// A soft cloud of overlapping puffs, `scale` times the size of the first one.
void drawCloud(QPainter& p, QPointF at, double scale) {
    // Puff offsets and radii are multiplied by scale. At scale 0.8 the puff {34, -16, 36} lands at
    // at + (27.2, -12.8) with radius 28.8.
    const struct {
        double x, y, r;
    } puffs[] = {{0, 0, 30},   {34, -16, 36}, {72, -4, 30},
                 {100, 8, 22}, {-28, 10, 20}, {44, 12, 28}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD6, 0xE6, 0xF2, 150)); // a faint shadow under the puffs
    // The shadow pass draws every puff 6 units lower, scaled too. The white pass then covers most
    // of it, leaving only a bluish lower rim.
    for (const auto& puff : puffs)
        p.drawEllipse(at + QPointF(puff.x, puff.y + 6) * scale, puff.r * scale, puff.r * scale);
    p.setBrush(QColor(255, 255, 255, 235));
    for (const auto& puff : puffs)
        p.drawEllipse(at + QPointF(puff.x, puff.y) * scale, puff.r * scale, puff.r * scale);
}

// The back hill is painted before the front one, which overlaps its lower part. Both paths close
// down to the bottom corners, so no sky shows beneath them.
void drawHills(QPainter& p) {
    QPainterPath back;
    back.moveTo(0, 598);
    back.cubicTo(240, 585, 480, 512, 650, 514);
    back.cubicTo(800, 516, 930, 560, kMenuWidth, 574);
    back.lineTo(kMenuWidth, kMenuHeight);
    back.lineTo(0, kMenuHeight);
    back.closeSubpath();
    QLinearGradient backGrass(0, 510, 0, 660);
    backGrass.setColorAt(0, QColor(0xB8, 0xE2, 0x94));
    backGrass.setColorAt(1, QColor(0x9C, 0xD4, 0x78));
    p.setPen(Qt::NoPen);
    p.setBrush(backGrass);
    p.drawPath(back);

    QPainterPath front;
    front.moveTo(0, 640);
    front.cubicTo(260, 610, 520, 660, 760, 628);
    front.cubicTo(880, 612, 980, 620, kMenuWidth, 630);
    front.lineTo(kMenuWidth, kMenuHeight);
    front.lineTo(0, kMenuHeight);
    front.closeSubpath();
    QLinearGradient frontGrass(0, 610, 0, kMenuHeight);
    frontGrass.setColorAt(0, QColor(0xA6, 0xDA, 0x72));
    frontGrass.setColorAt(1, QColor(0x86, 0xC4, 0x56));
    p.setBrush(frontGrass);
    p.drawPath(front);
}

// A fixed seed with a linear congruential step places the flowers identically on every run.
// next(range) takes the bits from 16 upward, modulo range.
void drawFlowers(QPainter& p) {
    const QColor petals[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0x8A, 0xB8),
                             QColor(0xFF, 0xD5, 0x4F), QColor(0xB3, 0x9D, 0xFF)};
    uint32_t seed = 7;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(range));
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 46; ++i) {
        // Flowers fall in a band from y 662 to 737, across the full width.
        const QPointF at(next(kMenuWidth), 662 + next(76));
        const QColor colour = petals[next(4)];
        p.setBrush(colour);
        for (int k = 0; k < 5; ++k) {
            const QPointF offsets[] = {{0, -3.2}, {3, -1}, {2, 2.6}, {-2, 2.6}, {-3, -1}};
            p.drawEllipse(at + offsets[k], 2.4, 2.4);
        }
        p.setBrush(QColor(0xFF, 0xB3, 0x00));
        p.drawEllipse(at, 1.6, 1.6);
    }
}
} // namespace

// Uses RGB32 with no alpha, because the sky fills every pixel. Each later layer paints over the
// ones before it.
QImage drawMenuBackground() {
    QImage image(kMenuWidth, kMenuHeight, QImage::Format_RGB32);
    QPainter p(&image);
    smoothPainting(p);
    drawSky(p);
    drawSun(p);
    drawCloud(p, {120, 70}, 1.0);
    drawCloud(p, {560, 46}, 0.8);
    drawCloud(p, {860, 250}, 1.1);
    drawCloud(p, {400, 300}, 0.7);
    drawHills(p);
    drawFlowers(p);
    return image;
}
