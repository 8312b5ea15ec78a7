// The pictures of the percent page: a hundred squares, a school report and a pie chart whose
// slices meet the percent texts that the page writes over and beside it.
#include "ExplanationPictures.h"
#include "PaintKit.h"

#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kCyan(0x80, 0xFF, 0xFF);
} // namespace

QImage drawHundredSquares() {
    QImage image = transparentCanvas(297, 329);
    QPainter p(&image);
    smoothPainting(p);
    const double cell = 23;
    const QPointF origin(22, 14);
    p.setPen(QPen(kInk, 1));
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 10; ++column) {
            const QRectF square(origin + QPointF(column * cell, row * cell), QSizeF(cell, cell));
            p.setBrush(row == 0 && column == 0 ? kCyan : QColor(0xFF, 0xFF, 0xC0));
            p.drawRect(square);
        }
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(origin, QSizeF(10 * cell, 10 * cell)));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPath(centredText(QStringLiteral("100 vakjes = 100 %"), boldFont(19),
                           QPointF(137, origin.y() + 10 * cell + 22)));
    p.drawPath(centredText(QStringLiteral("1 vakje = 1 %"), boldFont(19),
                           QPointF(137, origin.y() + 10 * cell + 50)));
    return image;
}

QImage drawReportCard() {
    // The card keeps to the lower part of its frame: the page's text ends above it.
    QImage image = transparentCanvas(78, 71);
    QPainter p(&image);
    smoothPainting(p);
    const QRectF card(20, 20, 40, 49);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(0xFF, 0xFF, 0xF6));
    p.drawRect(card);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x60, 0xC0));
    p.drawRect(QRectF(card.left() + 0.6, card.top() + 0.6, card.width() - 1.2, 9));
    p.setBrush(Qt::white);
    p.drawPath(centredText(QStringLiteral("RAPPORT"), boldFont(6.5), QPointF(40, 25.2)));
    p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 1));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(24, 35 + 5 * i), QPointF(56, 35 + 5 * i));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x10, 0x10));
    p.drawPath(centredText(QStringLiteral("85 %"), boldFont(13), QPointF(40, 60)));
    return image;
}

namespace {
// One slice of the pie, clockwise from twelve o'clock. A small slice has its label beside the
// picture: a line leads from the slice's rim to `label`, where the page writes its text.
struct Slice {
    double percent;
    QColor colour;
    QPointF label; // (-1, -1): the page writes the label on the slice itself
};

constexpr double kStartTurn = -4.2 / 360; // the big slice starts just left of twelve o'clock
const QPointF kPieCentre(165, 140);
constexpr double kPieRadius = 115;

QPointF onPie(double turn, double radius) {
    const double a = 2 * std::numbers::pi * turn;
    return kPieCentre + QPointF(std::sin(a), -std::cos(a)) * radius;
}

const Slice kSlices[] = {
    {54, QColor(0x9C, 0xEB, 0x8C), {-1, -1}},  {2.5, QColor(0xFF, 0x6E, 0x40), {26, 236}},
    {13, QColor(0x4A, 0x14, 0x8C), {-1, -1}},  {4, QColor(0x40, 0xC4, 0xFF), {13, 188}},
    {4, QColor(0xFF, 0x80, 0xAB), {13, 148}},  {3, QColor(0xFF, 0xD7, 0x40), {13, 100}},
    {3.5, QColor(0x7C, 0x4D, 0xFF), {13, 60}}, {2, QColor(0x00, 0xBF, 0xA5), {13, 28}},
    {12, QColor(0xFF, 0xF5, 0x9D), {-1, -1}},  {1, QColor(0xF4, 0x43, 0x36), {40, 16}},
    {1, QColor(0x21, 0x96, 0xF3), {96, 16}},
};
} // namespace

QImage drawPieChart() {
    QImage image = transparentCanvas(302, 271);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45)); // a soft shadow under the pie
    p.drawEllipse(kPieCentre + QPointF(5, 6), kPieRadius, kPieRadius);

    const QRectF box(kPieCentre.x() - kPieRadius, kPieCentre.y() - kPieRadius, 2 * kPieRadius,
                     2 * kPieRadius);
    double turn = kStartTurn;
    for (const Slice& slice : kSlices) {
        const double span = slice.percent / 100;
        // Qt counts angles anticlockwise from three o'clock, in sixteenths of a degree.
        const int start = int(std::lround((90 - turn * 360) * 16));
        const int length = -int(std::lround(span * 360 * 16));
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(slice.colour);
        p.drawPie(box, start, length);
        if (slice.label.x() >= 0) {
            const QPointF rim = onPie(turn + span / 2, kPieRadius - 4);
            p.setPen(QPen(kInk, 1.2));
            p.drawLine(rim, slice.label);
            p.setBrush(kInk);
            p.drawEllipse(rim, 2, 2);
        }
        turn += span;
    }
    return image;
}
