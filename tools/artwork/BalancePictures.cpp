// The two-pan balance, its six blocks, the heavy-weight picture beside it, the hand that drags
// a block, and the faces that judge the thermometer choice.
#include "InstrumentPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {
// Colours shared by the balance, the blocks, the weight and the faces.
const QColor kInk(0x26, 0x32, 0x38);
const QColor kBrass(0xE0, 0xA8, 0x20);
const QColor kSteel(0x90, 0xA4, 0xAE);

// Where the blocks stand on the pans: the level place, 13 pixels lower on the heavier side.
constexpr double kLeftPanX = 116;
constexpr double kRightPanX = 388;
constexpr double kPanTop = 71;
// Pan height change on a tilt. The beam moves half of this and the pointer 1.6 times it.
constexpr double kTilt = 13;

// The post runs from just under the dish down to y 128, the beam line: top + 8 + (120 − top). The
// dish is 156 wide at its rim, narrows to 100 at its foot, and is 12 deep.
void drawPan(QPainter& p, double x, double top) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(kSteel.darker(115));
    p.drawRect(QRectF(x - 5, top + 8, 10, 120 - top)); // the post down to the beam
    QLinearGradient dish(0, top, 0, top + 12);
    dish.setColorAt(0, kBrass.lighter(130));
    dish.setColorAt(1, kBrass.darker(120));
    p.setBrush(dish);
    QPainterPath plate;
    plate.moveTo(x - 78, top);
    plate.lineTo(x + 78, top);
    plate.quadTo(x + 70, top + 12, x + 50, top + 12);
    plate.lineTo(x - 50, top + 12);
    plate.quadTo(x - 70, top + 12, x - 78, top);
    p.drawPath(plate);
}
} // namespace

// Picture 3 lowers the left pan (leftTop 84, rightTop 58), picture 2 lowers the right pan, and any
// other number draws the balance level.
QImage drawBalance(int picture) {
    QImage image = transparentCanvas(494, 262);
    QPainter p(&image);
    smoothPainting(p);
    const double leftDrop = picture == 3 ? kTilt : (picture == 2 ? -kTilt : 0);
    const double leftTop = kPanTop + leftDrop;
    const double rightTop = kPanTop - leftDrop;
    // The beam inside the body, seen through its window, tilts with the pans.
    drawPan(p, kLeftPanX, leftTop);
    drawPan(p, kRightPanX, rightTop);
    QLinearGradient body(0, 130, 0, 250);
    body.setColorAt(0, QColor(0x42, 0x7A, 0xC8));
    body.setColorAt(1, QColor(0x1E, 0x4A, 0x8C));
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(body);
    QPainterPath base;
    base.moveTo(140, 250);
    base.lineTo(160, 140);
    base.lineTo(334, 140);
    base.lineTo(354, 250);
    base.closeSubpath();
    p.drawPath(base);
    p.setBrush(QColor(0xEC, 0xEF, 0xF1));
    p.drawRoundedRect(QRectF(70, 110, 354, 36), 10, 10); // the beam's housing
    p.setPen(QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap));
    // The beam ends move half the pan drop, so they sit at 128 ± 6.5 on a tilt.
    p.drawLine(QPointF(kLeftPanX, 128 + leftDrop / 2), QPointF(kRightPanX, 128 - leftDrop / 2));
    p.setPen(QPen(kInk, 2));
    p.setBrush(kBrass);
    p.drawEllipse(QPointF(247, 128), 7, 7);
    // The pointer on a small dial: upright when level, leaning to the heavier side.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(247, 200), 30, 30);
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 4, Qt::SolidLine, Qt::RoundCap));
    // For picture 3 the lean is −20.8, so the tip moves left to x 226.2, towards the lower left
    // pan.
    const double lean = -leftDrop * 1.6;
    p.drawLine(QPointF(247, 220), QPointF(247 + lean, 178));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(247, 170), QPointF(247, 176));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(247, 220), 4, 4);
    return image;
}

// Numbers outside 1 to 6 are clamped, so they get the first or the last look.
QImage drawBlock(int number) {
    struct Look {
        QColor colour;
        int symbol; // 0 circle, 1 star, 2 triangle, 3 square, 4 heart, 5 diamond
    };
    const Look looks[] = {{QColor(0xE5, 0x39, 0x35), 0}, {QColor(0x1E, 0x88, 0xE5), 1},
                          {QColor(0x43, 0xA0, 0x47), 2}, {QColor(0xFD, 0xD8, 0x35), 3},
                          {QColor(0x8E, 0x24, 0xAA), 4}, {QColor(0xFB, 0x8C, 0x00), 5}};
    const Look look = looks[std::clamp(number, 1, 6) - 1];
    QImage image = transparentCanvas(105, 51);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(kInk, 1.5));
    // A box seen from the front and a little from above: front, top and right side.
    const QPolygonF top({QPointF(2, 12), QPointF(14, 2), QPointF(103, 2), QPointF(91, 12)});
    const QPolygonF side({QPointF(91, 12), QPointF(103, 2), QPointF(103, 38), QPointF(91, 49)});
    p.setBrush(look.colour.lighter(135));
    p.drawPolygon(top);
    p.setBrush(look.colour.darker(130));
    p.drawPolygon(side);
    p.setBrush(look.colour);
    p.drawRect(QRectF(2, 12, 89, 37));
    // A white symbol in the middle, so that blocks differ by more than their colour.
    const QPointF c(46.5, 30.5);
    p.setBrush(Qt::white);
    QPainterPath symbol;
    switch (look.symbol) {
    case 0:
        symbol.addEllipse(c, 11, 11);
        break;
    case 1:
        // Ten points 36° apart, starting straight up, alternating radius 13 and 5.5. The first
        // point starts the path.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 5.5 : 13;
            const double a = i * M_PI / 5 - M_PI / 2;
            const QPointF pt = c + QPointF(std::cos(a) * r, std::sin(a) * r);
            i ? symbol.lineTo(pt) : symbol.moveTo(pt);
        }
        symbol.closeSubpath();
        break;
    case 2:
        symbol.addPolygon(
            QPolygonF({c + QPointF(0, -12), c + QPointF(13, 10), c + QPointF(-13, 10)}));
        symbol.closeSubpath();
        break;
    case 3:
        symbol.addRect(QRectF(c - QPointF(10, 10), QSizeF(20, 20)));
        break;
    case 4:
        // Two cubics from the bottom tip, one up each side, meet at the dip 6 above the centre.
        symbol.moveTo(c + QPointF(0, 12));
        symbol.cubicTo(c + QPointF(-18, 0), c + QPointF(-10, -16), c + QPointF(0, -6));
        symbol.cubicTo(c + QPointF(10, -16), c + QPointF(18, 0), c + QPointF(0, 12));
        break;
    default:
        symbol.addPolygon(QPolygonF(
            {c + QPointF(0, -13), c + QPointF(11, 0), c + QPointF(0, 13), c + QPointF(-11, 0)}));
        symbol.closeSubpath();
        break;
    }
    p.drawPath(symbol);
    return image;
}

// An elephant glyph drawn with an emoji font, above an iron weight.
QImage drawHeavy() {
    QImage image = transparentCanvas(185, 241);
    QPainter p(&image);
    smoothPainting(p);
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(109);
    p.setFont(emoji);
    // Builds the string from exactly one code point.
    p.drawText(QRectF(0, 0, 185, 130), Qt::AlignCenter, QString::fromUcs4(U"\U0001F418", 1));
    // A big iron weight with its handle and "100 kg" on it.
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // Qt gives angles in sixteenths of a degree: 0 to 180° is the upper half of the ellipse, which
    // forms the handle.
    p.drawArc(QRectF(66, 120, 54, 50), 0, 180 * 16);
    QPainterPath weight;
    weight.moveTo(50, 148);
    weight.lineTo(136, 148);
    weight.lineTo(170, 236);
    weight.lineTo(16, 236);
    weight.closeSubpath();
    QLinearGradient iron(0, 148, 0, 236);
    iron.setColorAt(0, QColor(0x60, 0x6C, 0x78));
    iron.setColorAt(1, QColor(0x2A, 0x30, 0x38));
    fillOutlined(p, weight, iron, kInk, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The text is drawn as a path, filled white with no pen.
    p.drawPath(centredText(QStringLiteral("100 kg"), boldFont(30), QPointF(93, 196)));
    return image;
}

// A pointing-hand glyph drawn into a 32 × 32 picture.
QImage drawHand() {
    QImage image = transparentCanvas(32, 32);
    QPainter p(&image);
    smoothPainting(p);
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(28);
    p.setFont(emoji);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString::fromUcs4(U"\U0001F446", 1));
    return image;
}

// The happy face is brighter yellow with a smile. The sad face is more orange, with a frown and a
// tear.
QImage drawFace(bool happy) {
    QImage image = transparentCanvas(49, 49);
    QPainter p(&image);
    smoothPainting(p);
    QRadialGradient skin(QPointF(19, 17), 30);
    skin.setColorAt(0, happy ? QColor(0xFF, 0xEE, 0x58) : QColor(0xFF, 0xE0, 0x82));
    skin.setColorAt(1, happy ? QColor(0xFB, 0xC0, 0x2D) : QColor(0xF0, 0xA0, 0x30));
    p.setPen(QPen(kInk, 2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(24.5, 24.5), 22.5, 22.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(17, 19), 3, 4);
    p.drawEllipse(QPointF(32, 19), 3, 4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap));
    if (happy) {
        // Starting at 200° and sweeping 140° draws the lower part of the ellipse, which is the
        // smile.
        p.drawArc(QRectF(13, 18, 23, 19), 200 * 16, 140 * 16);
    } else {
        // 30° to 150° is the upper part of a low ellipse, which is the frown.
        p.drawArc(QRectF(14, 31, 21, 14), 30 * 16, 120 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x42, 0xA5, 0xF5)); // a tear
        QPainterPath tear;
        tear.moveTo(34, 25);
        tear.quadTo(38, 32, 34, 34);
        tear.quadTo(30, 32, 34, 25);
        p.drawPath(tear);
    }
    return image;
}
