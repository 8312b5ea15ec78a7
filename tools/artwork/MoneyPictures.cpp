/*
 * Draws simple euro notes and coins and writes them as GIFs. drawNote layers the paper with a
 * diagonal wash, an inner border, rings, a window with a euro sign, and the value three times, all
 * tinted from one colour per value. drawCoin builds a disc from metal gradients, rim lines and
 * raised letters; values of 100 and up get a ring and core in two metals. writeMoneyPictures
 * writes the seven notes and eight coins against a matte colour taken from infoBackgroundAt(280).
 */
#include "MoneyPictures.h"

#include "ExplanationPictures.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x30, 0x30, 0x38);

// The default gives purple to 500 and to any value outside the listed cases.
QColor noteColour(int euros) {
    switch (euros) {
    case 5:
        return QColor(0x9C, 0xA8, 0x9A); // grey
    case 10:
        return QColor(0xE2, 0x5E, 0x58); // red
    case 20:
        return QColor(0x4E, 0x86, 0xD8); // blue
    case 50:
        return QColor(0xF2, 0x9A, 0x38); // orange
    case 100:
        return QColor(0x4F, 0xB5, 0x5A); // green
    case 200:
        return QColor(0xE2, 0xB9, 0x3E); // yellow
    default:
        return QColor(0x9B, 0x6B, 0xC6); // purple
    }
}

// Soft rings in the middle of the note, in the note's own darker shade.
void drawRings(QPainter& p, const QColor& colour) {
    // Saves and restores the painter, so the caller's pen and brush survive the loop.
    p.save();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 7; ++i) {
        QColor ring = colour.darker(125 + 6 * i);
        ring.setAlpha(110);
        p.setPen(QPen(ring, 3));
        // Each ring is 11 units wider and 9 taller than the one before, and a little darker. The
        // seventh has radii 84 by 68 around (190, 96), darkened by a factor of 161.
        p.drawEllipse(QPointF(190, 96), 18.0 + 11 * i, 14.0 + 9 * i);
    }
    p.restore();
}

// The light window on the left of the note with a large, faint euro sign.
void drawWindow(QPainter& p, const QColor& colour) {
    const QRectF window(16, 16, 74, 159);
    p.setPen(QPen(colour.darker(140), 1.5));
    p.setBrush(colour.lighter(150));
    p.drawRoundedRect(window, 8, 8);
    QColor sign = colour.darker(115);
    sign.setAlpha(150);
    p.setPen(Qt::NoPen);
    p.setBrush(sign);
    p.drawPath(centredText(QStringLiteral("€"), boldFont(86), window.center()));
}

void drawValue(QPainter& p, const QString& value, double size, const QPointF& centre,
               const QColor& colour) {
    // The value is filled in the note colour darkened by 260 and outlined in white at width 1.8,
    // so it reads on both light and dark parts of the wash.
    fillOutlined(p, centredText(value, boldFont(size), centre), colour.darker(260), Qt::white, 1.8);
}
} // namespace

QImage drawNote(int euros) {
    QImage image = transparentCanvas(kNoteWidth, kNoteHeight);
    QPainter p(&image);
    smoothPainting(p);
    const QColor colour = noteColour(euros);
    const QRectF paper(2, 2, kNoteWidth - 4, kNoteHeight - 4);
    QLinearGradient wash(paper.topLeft(), paper.bottomRight());
    wash.setColorAt(0, colour.lighter(135));
    wash.setColorAt(0.6, colour);
    wash.setColorAt(1, colour.darker(112));
    p.setPen(QPen(kInk, 2));
    p.setBrush(wash);
    p.drawRoundedRect(paper, 9, 9);
    p.setPen(QPen(colour.darker(150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(paper.adjusted(7, 7, -7, -7), 6, 6);

    drawRings(p, colour);
    drawWindow(p, colour);
    const QString value = QString::number(euros);
    // The large value sits top right, a small copy sits beside the window, and "EURO" sits lower
    // right.
    drawValue(p, value, 58, QPointF(265, 50), colour);
    drawValue(p, value, 26, QPointF(122, 38), colour);
    drawValue(p, QStringLiteral("EURO"), 30, QPointF(215, 150), colour);
    return image;
}

namespace {
enum class Metal { Gold, Silver, Copper };

QRadialGradient metalShine(Metal metal, const QPointF& centre, double radius) {
    // The bright spot is moved up and left by 0.35r and 0.4r, about 0.53r away from the centre.
    // With a gradient radius of 1.6r, the far edge of the disc, at about 1.53r, stays just inside
    // the last stop.
    QRadialGradient shine(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.6);
    switch (metal) {
    case Metal::Gold:
        shine.setColorAt(0, QColor(0xFF, 0xF0, 0xA8));
        shine.setColorAt(0.5, QColor(0xE8, 0xC3, 0x4A));
        shine.setColorAt(1, QColor(0xA8, 0x82, 0x1C));
        break;
    case Metal::Silver:
        shine.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
        shine.setColorAt(0.5, QColor(0xCF, 0xD3, 0xD8));
        shine.setColorAt(1, QColor(0x86, 0x8C, 0x94));
        break;
    case Metal::Copper:
        shine.setColorAt(0, QColor(0xFF, 0xC8, 0x98));
        shine.setColorAt(0.5, QColor(0xD8, 0x7C, 0x42));
        shine.setColorAt(1, QColor(0x92, 0x46, 0x1C));
        break;
    }
    return shine;
}

QColor stampColour(Metal metal) {
    switch (metal) {
    case Metal::Gold:
        return QColor(0x7A, 0x5A, 0x08);
    case Metal::Silver:
        return QColor(0x4A, 0x50, 0x58);
    case Metal::Copper:
        return QColor(0x6A, 0x2C, 0x0C);
    }
    // Reached only for a value outside the three named metals.
    return kInk;
}

void drawDisc(QPainter& p, Metal metal, const QPointF& centre, double radius) {
    p.setPen(QPen(stampColour(metal), 1.5));
    p.setBrush(metalShine(metal, centre, radius));
    p.drawEllipse(centre, radius, radius);
}

// Raised letters: a light edge below right, the letters in the metal's dark tone.
void stamp(QPainter& p, const QString& text, double size, const QPointF& centre, Metal metal) {
    const QPainterPath letters = centredText(text, boldFont(size), centre);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawPath(letters.translated(1.2, 1.2));
    p.setBrush(stampColour(metal));
    p.drawPath(letters);
}

// Fine lines along the rim, as on the edge of a real coin's face.
void drawRimLines(QPainter& p, const QPointF& centre, double radius, Metal metal) {
    QColor line = stampColour(metal);
    line.setAlpha(90);
    p.setPen(QPen(line, 1));
    for (int i = 0; i < 60; ++i) {
        // Sixty short strokes, one every 6 degrees, from radius − 6 to radius − 2.
        const double a = 2 * std::numbers::pi * i / 60;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(centre + d * (radius - 6), centre + d * (radius - 2));
    }
}
} // namespace

QImage drawCoin(int cents) {
    QImage image = transparentCanvas(kCoinSize, kCoinSize);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF centre(kCoinSize / 2.0, kCoinSize / 2.0);
    // With kCoinSize 110 the radius is 53, and a two-metal core then gets 0.68 × 53 ≈ 36.
    const double radius = kCoinSize / 2.0 - 2;
    if (cents >= 100) {
        // Two metals: the 2 euro coin is silver round gold, the 1 euro coin gold round silver.
        const Metal ring = cents == 200 ? Metal::Silver : Metal::Gold;
        const Metal core = cents == 200 ? Metal::Gold : Metal::Silver;
        drawDisc(p, ring, centre, radius);
        drawRimLines(p, centre, radius, ring);
        drawDisc(p, core, centre, radius * 0.68);
        stamp(p, QString::number(cents / 100), 50, centre - QPointF(0, 7), core);
        stamp(p, QStringLiteral("EURO"), 13, centre + QPointF(0, 25), core);
        return image;
    }
    // 10, 20 and 50 cents are gold, and 1, 2 and 5 copper. Any other value below 100 follows the
    // same threshold.
    const Metal metal = cents >= 10 ? Metal::Gold : Metal::Copper;
    drawDisc(p, metal, centre, radius);
    drawRimLines(p, centre, radius, metal);
    p.setPen(QPen(stampColour(metal), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius - 8, radius - 8);
    // One-digit values are stamped at 52, two-digit ones at 44, so that "50" still fits inside the
    // inner ring.
    stamp(p, QString::number(cents), cents >= 10 ? 44 : 52, centre - QPointF(0, 4), metal);
    stamp(p, QStringLiteral("EURO"), 11, centre - QPointF(0, 33), metal);
    stamp(p, QStringLiteral("CENT"), 13, centre + QPointF(0, 30), metal);
    return image;
}

bool writeMoneyPictures(const QString& folder) {
    // Both frames of the money ladder stand around the middle of the gradient.
    const QColor matte = infoBackgroundAt(280);
    bool ok = true;
    for (int euros : {5, 10, 20, 50, 100, 200, 500})
        ok =
            writeGif(drawNote(euros), folder + QStringLiteral("/biljet%1.gif").arg(euros), matte) &&
            ok;
    const struct {
        int cents;
        const char* file;
    } coins[] = {{200, "munt2euro.gif"}, {100, "munt1euro.gif"}, {50, "munt50cent.gif"},
                 {20, "munt20cent.gif"}, {10, "munt10cent.gif"}, {5, "munt5cent.gif"},
                 {2, "munt2cent.gif"},   {1, "munt1cent.gif"}};
    for (const auto& coin : coins)
        ok = writeGif(drawCoin(coin.cents), folder + "/" + coin.file, matte) && ok;
    return ok;
}
