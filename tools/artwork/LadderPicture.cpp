// The ladder of the explanation pages: the seven length units on its rungs, in their colours,
// with "x 10" going down and ": 10" going up.
#include "ExplanationPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kWood(0xB9, 0x7A, 0x3E);

// The ladder stands right of the middle and ends above the bottom: the pages write their texts
// into the picture's free left side and lower left corner.
constexpr double kRailLeft = 110;
constexpr double kRailRight = 190;
constexpr double kFirstRung = 24;
constexpr double kRungStep = 46;

double rungY(int i) {
    return kFirstRung + kRungStep * i;
}

void drawRail(QPainter& p, double x) {
    QLinearGradient grain(x - 6, 0, x + 6, 0);
    grain.setColorAt(0, kWood.lighter(130));
    grain.setColorAt(1, kWood.darker(130));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(grain);
    p.drawRoundedRect(QRectF(x - 6, 3, 12, 319), 5, 5);
}

// A curved arrow from one rung to the next, on the right going down or on the left going up.
void drawStepArrow(QPainter& p, int i, bool down) {
    const double x = down ? kRailRight + 10 : kRailLeft - 10;
    const double bulge = down ? 16 : -16;
    const double top = rungY(i) + 6;
    const double bottom = rungY(i + 1) - 6;
    QPainterPath arc;
    arc.moveTo(x, top);
    arc.cubicTo(x + bulge, top + 6, x + bulge, bottom - 6, x, bottom);
    const QColor colour = down ? QColor(0xC0, 0x00, 0x00) : QColor(0x00, 0x40, 0xC0);
    p.setPen(roundPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    const QPointF tip(x, down ? bottom : top);
    const double back = down ? -7 : 7;
    p.drawLine(tip, tip + QPointF(bulge > 0 ? 7 : -7, back * 0.4));
    p.drawLine(tip, tip + QPointF(bulge > 0 ? 2 : -2, back));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const QString text = down ? QStringLiteral("x 10") : QStringLiteral(": 10");
    const double textX = down ? x + bulge + 18 : x + bulge - 20;
    p.drawPath(centredText(text, boldFont(14), QPointF(textX, (top + bottom) / 2)));
}
} // namespace

QImage drawMetricLadder() {
    QImage image = transparentCanvas(252, 353);
    QPainter p(&image);
    smoothPainting(p);
    drawRail(p, kRailLeft);
    drawRail(p, kRailRight);
    const struct {
        const char* unit;
        QColor colour;
    } rungs[] = {{"km", QColor(0xC0, 0xC0, 0xFF)},  {"hm", QColor(0x80, 0xFF, 0x80)},
                 {"dam", QColor(0xFF, 0xC0, 0xFF)}, {"m", QColor(0x00, 0xFF, 0xFF)},
                 {"dm", QColor(0xFF, 0xC0, 0xC0)},  {"cm", QColor(0xC0, 0xFF, 0xC0)},
                 {"mm", QColor(0xFF, 0xFF, 0x80)}};
    for (int i = 0; i < 7; ++i) {
        const QRectF plate(kRailLeft - 2, rungY(i) - 15, kRailRight - kRailLeft + 4, 30);
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(rungs[i].colour);
        p.drawRoundedRect(plate, 4, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x00, 0x80));
        p.drawPath(centredText(QString::fromLatin1(rungs[i].unit), boldFont(20), plate.center()));
    }
    for (int i = 0; i < 6; ++i) {
        drawStepArrow(p, i, true);
        drawStepArrow(p, i, false);
    }
    return image;
}
