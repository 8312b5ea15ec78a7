// The thermometers of the two temperature exercises and the holiday picture beside them.
#include "InstrumentPictures.h"
#include "PaintKit.h"

#include "../../src/exercises/instruments/ThermometerTable.h"

#include <QLinearGradient>
#include <array>
#include <cmath>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kRed(0xE0, 0x20, 0x20);

// The heights (twips on the screen) of the scale lines for 45, 40, ... -15 °C; the picture's
// top lies at 960.
constexpr std::array<int, 13> kScaleLines = {1320, 1800, 2280, 2775, 3255, 3735, 4245,
                                             4725, 5205, 5700, 6195, 6705, 7185};
// Twips are divided by 15 to give pixels, since 15 twips make one pixel at 96 dpi. For example,
// the 45 °C line at 1320 lies at (1320 - 960) / 15 = 24 px.
constexpr double kPictureTop = 960;

double settingY(double degrees) {
    // Between two scale lines the degrees are evenly spread; above 45 the top step goes on.
    const double fromTop = (45 - degrees) / 5;
    // The clamp to 0..11 keeps step + 1 inside the 13 lines. Degrees above 45 get step 0 with a
    // negative t, and degrees below -15 get step 11 with t above 1, so the end steps are extended.
    // For 22 °C: fromTop is 4.6, so step is 4 and t is 0.6, giving 3735 + 0.6 × 510 = 4041 twips
    // and 205.4 px. For 48 °C: t is -0.6, giving 1032 twips and 4.8 px.
    const int step = std::clamp(static_cast<int>(std::floor(fromTop)), 0, 11);
    const double t = fromTop - step;
    const double twips = kScaleLines[step] + t * (kScaleLines[step + 1] - kScaleLines[step]);
    return (twips - kPictureTop) / 15;
}

void drawTube(QPainter& p, const QRectF& tube, const QPointF& bulb, double radius) {
    p.setPen(QPen(kInk, 1.6));
    p.setBrush(Qt::white);
    // A corner radius of half the width makes both ends of the tube round. The bulb is drawn after
    // the tube and covers its bottom end.
    p.drawRoundedRect(tube, tube.width() / 2, tube.width() / 2);
    p.drawEllipse(bulb, radius, radius);
}

void drawColumn(QPainter& p, const QRectF& tube, double top, const QPointF& bulb, double radius,
                bool filled) {
    p.setPen(Qt::NoPen);
    p.setBrush(filled ? kRed : QColor(0xB0, 0xB0, 0xB8));
    // The liquid is inset 28% of the tube's width on each side. The column runs down to the bulb's
    // centre, so it merges with the inner bulb, which is 2.5 smaller than the glass so the glass
    // outline stays visible. When unfilled, only a grey bulb is drawn. The white highlight is
    // drawn last.
    const double inset = tube.width() * 0.28;
    if (filled)
        p.drawRect(QRectF(tube.left() + inset, top, tube.width() - 2 * inset, bulb.y() - top));
    p.drawEllipse(bulb, radius - 2.5, radius - 2.5);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(bulb + QPointF(-radius * 0.35, -radius * 0.35), radius * 0.25, radius * 0.25);
}
} // namespace

QImage drawSettingThermometer(int index) {
    QImage image = transparentCanvas(81, 465);
    QPainter p(&image);
    smoothPainting(p);
    const QRectF tube(51, 1, 17, 430);
    const QPointF bulb(59.5, 442);
    drawTube(p, tube, bulb, 20);
    // Ticks on the glass for every degree, so the column can be read against the scale.
    for (int d = -15; d <= 48; ++d) {
        const double y = settingY(d);
        p.setPen(QPen(kInk, d % 5 == 0 ? 1.6 : 0.8));
        p.drawLine(QPointF(d % 5 == 0 ? 66 : 68, y), QPointF(81, y));
    }
    const double top = settingY(ThermometerTable::degreesOfIndex(index));
    drawColumn(p, tube, top, bulb, 20, true);
    return image;
}

namespace {
// The choice thermometers' own scale: -30 °C at 320, 50 °C at 20.
double choiceY(double degrees) {
    // The scale is 3.75 px per degree: -30 °C maps to 320, 0 °C to 207.5 and 50 °C to 20.
    return 320 - (degrees + 30) * 3.75;
}
} // namespace

QImage drawChoiceThermometer(int number) {
    QImage image = transparentCanvas(41, 353);
    QPainter p(&image);
    smoothPainting(p);
    const QRectF tube(24, 8, 11, 326);
    const QPointF bulb(29.5, 339);
    drawTube(p, tube, bulb, 11);
    for (int d = -30; d <= 50; ++d) {
        const double y = choiceY(d);
        // Each tick ends at x 23, just left of the tube at 24. It is 7 long every 10 degrees, 5
        // long every 5 degrees and 3 long otherwise.
        const double length = d % 10 == 0 ? 7 : (d % 5 == 0 ? 5 : 3);
        p.setPen(QPen(kInk, d % 10 == 0 ? 1.4 : 0.7));
        p.drawLine(QPointF(23 - length, y), QPointF(23, y));
    }
    p.setPen(Qt::NoPen);
    for (int d = -30; d <= 50; d += 10) {
        // Labels are placed every 10 degrees, centred at x 8. Positive values are red, negative
        // values blue and 0 is in ink. Negative labels use a font one size smaller.
        p.setBrush(d > 0 ? QColor(0xB0, 0x10, 0x10) : (d < 0 ? QColor(0x10, 0x30, 0xB0) : kInk));
        p.drawPath(
            centredText(QString::number(d), boldFont(d < 0 ? 8 : 9), QPointF(8, choiceY(d))));
    }
    // Any number outside 1..kChoicePictures, 0 included, sets the column top to the bulb, so only
    // the grey bulb is drawn. This test also keeps number - 1 from indexing below 0.
    const bool filled = number >= 1 && number <= ThermometerTable::kChoicePictures;
    const double top = filled ? choiceY(ThermometerTable::kChoiceDegrees[number - 1]) : bulb.y();
    drawColumn(p, tube, top, bulb, 11, filled);
    return image;
}

QImage drawHoliday() {
    QImage image(273, 249, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient sky(0, 0, 0, 140);
    sky.setColorAt(0, QColor(0x4F, 0xA8, 0xF0));
    sky.setColorAt(1, QColor(0xBF, 0xE6, 0xFF));
    // The image has no transparent canvas, so the sky fill must cover every pixel first. The later
    // layers are painted back to front: sun, sea, waves, sand, parasol, ball and bucket.
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xB3, 0x00)); // the sun with its rays
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(220, 48);
        p.rotate(i * 30);
        // Each ray is drawn in a frame rotated about the sun's centre. It runs from 40 to 28 above
        // that centre, so it stops 4 px clear of the disc, whose radius is 24.
        p.drawRoundedRect(QRectF(-3, -40, 6, 12), 3, 3);
        p.restore();
    }
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QPointF(220, 48), 24, 24);
    p.setBrush(QColor(0x1E, 0x88, 0xE5)); // the sea with a wave line
    p.drawRect(QRectF(0, 130, 273, 50));
    p.setPen(QPen(Qt::white, 2));
    for (int x = 10; x < 273; x += 40)
        p.drawArc(QRectF(x, 140, 24, 10), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    QPainterPath sand; // the beach
    sand.moveTo(0, 170);
    sand.quadTo(140, 155, 273, 172);
    sand.lineTo(273, 249);
    sand.lineTo(0, 249);
    p.setBrush(QColor(0xF6, 0xD7, 0x8B));
    p.drawPath(sand);
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 4)); // the parasol
    p.drawLine(QPointF(80, 226), QPointF(92, 104));
    p.setPen(QPen(kInk, 1.5));
    const QColor stripes[] = {QColor(0xE5, 0x39, 0x35), Qt::white};
    for (int i = 0; i < 6; ++i) {
        p.setBrush(stripes[i % 2]);
        // Six wedges of 30° each fill 0..180°, the upper half of the ellipse, alternating red and
        // white.
        p.drawPie(QRectF(34, 76, 118, 62), (i * 30) * 16, 30 * 16);
    }
    p.setBrush(QColor(0xE5, 0x39, 0x35)); // a ball and a bucket on the sand
    p.drawEllipse(QPointF(176, 212), 15, 15);
    p.setBrush(Qt::white);
    p.drawChord(QRectF(161, 197, 30, 30), 30 * 16, 120 * 16);
    p.setBrush(QColor(0x43, 0xA0, 0x47));
    QPolygonF bucket({QPointF(212, 200), QPointF(240, 200), QPointF(236, 232), QPointF(216, 232)});
    p.drawPolygon(bucket);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(214, 186, 24, 28), 0, 180 * 16);
    return image;
}
