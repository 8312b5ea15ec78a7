// Time, percentages and temperature: a boy holds a big alarm clock, a boy shows a price tag
// "-25 %", a girl points at a thermometer between the sun and a snowflake.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"

#include <cmath>

namespace {
const QColor kInk(0x33, 0x2A, 0x28);
const QColor kRed(0xE5, 0x39, 0x35);
const QColor kGold(0xFF, 0xC1, 0x07);

// The angle runs clockwise from straight up, since screen y grows downward: 0 degrees gives centre
// + (0, -radius), 90 gives centre + (radius, 0) at three o'clock, and 180 points straight down.
QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    const double a = degreesFromTop * M_PI / 180;
    return centre + QPointF(std::sin(a), -std::cos(a)) * radius;
}

// A red alarm clock with two bells, showing three o'clock.
void drawAlarmClock(VectorSketch& s, QPointF centre, double r) {
    // Side -1 and 1 mirror each leg and bell across the vertical axis. The legs run out at ±140 to
    // ±145 degrees, low on the rim, and the bells sit at ±38 degrees, near the top.
    for (const double side : {-1.0, 1.0}) {
        s.limb(polyline(
                   {onCircle(centre, r * 0.9, side * 140), onCircle(centre, r * 1.18, side * 145)}),
               8, kInk, 2); // the legs
        s.ellipse(onCircle(centre, r * 1.02, side * 38), r * 0.34, r * 0.34, kGold);
    }
    // The stem and its knob stand on top of the rim, from r to 1.24 r above the centre.
    s.limb(polyline({centre + QPointF(0, -r), centre + QPointF(0, -r * 1.22)}), 6, kInk, 2);
    s.ellipse(centre + QPointF(0, -r * 1.24), 6, 6, kGold, 2);
    // The face is drawn in two discs, the red one and then a 0.82 r disc over it, so the red shows
    // as a ring 0.18 r wide.
    s.ellipse(centre, r, r, kRed);
    s.ellipse(centre, r * 0.82, r * 0.82, QColor(0xFF, 0xFD, 0xF4));
    // There are sixty ticks, 6 degrees apart. Every fifth tick is an hour mark, twelve in all;
    // these start further in, at 0.7 r instead of 0.75 r, and are thicker.
    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        s.stroke(polyline({onCircle(centre, r * (hour ? 0.7 : 0.75), minute * 6),
                           onCircle(centre, r * 0.79, minute * 6)}),
                 kInk, hour ? 2.5 : 1);
    }
    // Each hour number sits 30 degrees further round: hour 3 lands at 90 degrees on the right, and
    // hour 12 at 360, at the top.
    for (int hour = 1; hour <= 12; ++hour)
        s.text(QString::number(hour), onCircle(centre, r * 0.56, hour * 30), r * 0.19, kInk);
    // The minute hand points at 0 degrees, to twelve, and the shorter, thicker hour hand points at
    // 90 degrees, to three, which gives three o'clock.
    s.limb(polyline({centre, onCircle(centre, r * 0.46, 0)}), 4, kInk, 0);    // minutes
    s.limb(polyline({centre, onCircle(centre, r * 0.34, 90)}), 6.5, kInk, 0); // hours
    s.ellipse(centre, 5, 5, kRed, 2);
}

// A price tag held at its point, with "-25 %" on it.
void drawPriceTag(VectorSketch& s, QPointF point) {
    // The outline starts at the point on the left and climbs 24 right and 30 up. It then runs to a
    // rectangle 60 tall that reaches 124 right of the point, with rounded right corners of radius
    // 6.
    QPainterPath tag;
    tag.moveTo(point);
    tag.lineTo(point + QPointF(24, -30));
    tag.lineTo(point + QPointF(118, -30));
    tag.quadTo(point + QPointF(124, -30), point + QPointF(124, -24));
    tag.lineTo(point + QPointF(124, 24));
    tag.quadTo(point + QPointF(124, 30), point + QPointF(118, 30));
    tag.lineTo(point + QPointF(24, 30));
    tag.closeSubpath();
    s.shape(tag, QColor(0xFF, 0xEB, 0x3B));
    // This is the hole near the pointed end, 22 right of the point.
    s.ellipse(point + QPointF(22, 0), 5, 5, Qt::white, 2);
    // The text sits at x + 76, close to the middle of the rectangular part, which spans 24 to 124.
    s.text(QStringLiteral("-25 %"), point + QPointF(76, 1), 25, QColor(0xD3, 0x2F, 0x2F));
}

// A shopping bag hanging from the hand at `hand`, with a big "%" on it.
void drawShoppingBag(VectorSketch& s, QPointF hand) {
    const QColor bag(0x5C, 0x6B, 0xC0);
    // The two curves rise from the bag's top corners and meet at `hand`, so `hand` is the top of
    // the handle.
    QPainterPath handle;
    handle.moveTo(hand + QPointF(-20, 26));
    handle.quadTo(hand + QPointF(-18, -4), hand);
    handle.quadTo(hand + QPointF(18, -4), hand + QPointF(20, 26));
    s.limb(handle, 4, bag.darker(130), 2);
    QPainterPath body;
    // The body widens from 76 across at its top, 24 below the hand, to 88 across at its bottom,
    // 116 below the hand.
    body.moveTo(hand + QPointF(-38, 24));
    body.lineTo(hand + QPointF(38, 24));
    body.lineTo(hand + QPointF(44, 116));
    body.lineTo(hand + QPointF(-44, 116));
    body.closeSubpath();
    s.shape(body, bag);
    s.ellipse(hand + QPointF(0, 70), 28, 28, QColor(0xFF, 0xEB, 0x3B), 2);
    s.text(QStringLiteral("%"), hand + QPointF(0, 70), 34, QColor(0xD3, 0x2F, 0x2F));
}

// The tube runs from `top` to 20 below `bottom`, and the bulb's centre lies 26 below `bottom`.
void drawThermometer(VectorSketch& s, double x, double top, double bottom) {
    const QPointF bulb(x, bottom + 26);
    QPainterPath glass;
    glass.addRoundedRect(QRectF(x - 15, top, 30, bottom - top + 20), 15, 15);
    // Uniting the rounded tube, 30 wide with radius 15, and the bulb of radius 28 makes a single
    // outline, so no seam is drawn between them.
    glass = glass.united(ellipsePath(bulb, 28, 28));
    s.shape(glass, Qt::white);
    // Each 10 degrees takes 56 px above the 0 °C line, which lies 50 above `bottom`. For bottom
    // 416, 0 °C is at y 366, 40 °C at 366 - 224 = 142 and -10 °C at 422.
    const double zero = bottom - 50, step = 56; // ten degrees
    // The red column starts 2 × step above zero, at the 20 °C line, and is united with a bulb of
    // radius 19, smaller than the glass's 28, so a rim of glass shows around it.
    s.shape(ellipsePath(bulb, 19, 19).united([&] {
        QPainterPath column;
        column.addRoundedRect(QRectF(x - 6, zero - 2 * step, 12, bulb.y() - zero + 2 * step), 6, 6);
        return column;
    }()),
            kRed, 0);
    // There is a tick every 2 degrees from -10 to 40, 26 in all. In C++, -10 % 10 is 0, so -10, 0,
    // 10, 20, 30 and 40 get the long, thicker, labelled marks.
    for (int degrees = -10; degrees <= 40; degrees += 2) {
        const double y = zero - degrees * step / 10;
        const bool labelled = degrees % 10 == 0;
        s.stroke(polyline({{x + 15, y}, {x + (labelled ? 26 : 21), y}}), kInk,
                 labelled ? 2.5 : 1.2);
        if (labelled)
            s.text(QString::number(degrees), {x + 44, y}, 15, kInk);
    }
    s.text(QStringLiteral("°C"), {x - 40, top + 24}, 22, QColor(0xD3, 0x2F, 0x2F));
}

void drawSun(VectorSketch& s, QPointF centre) {
    // Twelve rays, 30 degrees apart, run from radius 24 to 32 and stay clear of the disc of radius
    // 19 that is drawn after them.
    for (int i = 0; i < 12; ++i)
        s.limb(polyline({onCircle(centre, 24, i * 30), onCircle(centre, 32, i * 30)}), 4,
               QColor(0xFF, 0xB3, 0x00), 0);
    s.ellipse(centre, 19, 19, QColor(0xFF, 0xD5, 0x4F), 2);
}

void drawSnowflake(VectorSketch& s, QPointF centre) {
    const QColor ice(0x29, 0xB6, 0xF6);
    // Six arms, 60 degrees apart. Each gets a V at radius 14, made of two 8-long strokes turned
    // ±50 degrees from the arm's direction.
    for (int i = 0; i < 6; ++i) {
        const QPointF tip = onCircle(centre, 24, i * 60);
        const QPointF branch = onCircle(centre, 14, i * 60);
        s.limb(polyline({centre, tip}), 4, ice, 0);
        s.limb(
            polyline({onCircle(branch, 8, i * 60 - 50), branch, onCircle(branch, 8, i * 60 + 50)}),
            3.5, ice, 0);
    }
}
} // namespace

// The clock is drawn between the body and the hands, so the hands lie over it. It is drawn with
// the identity transform at place.map of local (0, 140), so its radius 74 is in sketch pixels and
// is not scaled by `place`.
QByteArray drawClockChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    ChildLook look{QColor(0xA0, 0x67, 0x3C), QColor(0x1B, 0x1B, 0x1B), HairStyle::Short,
                   QColor(0x43, 0xA0, 0x47), ShirtPrint::Plain,        QColor(0x60, 0x7D, 0x8B),
                   Bottoms::Trousers,        QColor(0xE5, 0x39, 0x35), QColor(0xC8, 0xE6, 0xC9)};
    look.sleeve = 0.9;
    const QTransform place = childPlace(176, 126, 1.18);
    // Both hands sit at (±66, 148) in the figure's coordinates, just below and to either side of
    // the clock's centre at local (0, 140).
    const ChildFigure boy(look, {{-62, 118}, {-66, 148}, true}, {{62, 118}, {66, 148}, true});
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    drawAlarmClock(s, place.map(QPointF(0, 140)), 74);
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}

QByteArray drawShopChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xF1, 0xC2, 0x7D), QColor(0x7B, 0x4A, 0x2A), HairStyle::Short,
        QColor(0xE5, 0x39, 0x35), ShirtPrint::Pocket,       QColor(0xC5, 0xA8, 0x80),
        Bottoms::Shorts,          QColor(0x1E, 0x88, 0xE5), Qt::white};
    const QTransform place = childPlace(128, 150, 1.1);
    // These points are passed both to the figure and, through `place.map`, to the props, so each
    // prop meets the hand that holds it.
    const QPointF tagHand(80, 18), bagHand(-66, 172);
    const ChildFigure boy(look, {{-58, 128}, bagHand}, {{86, 72}, tagHand});
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    drawShoppingBag(s, place.map(bagHand));
    // drawPriceTag grows to the right from `point`, so the mapped hand becomes the tag's pointed
    // end, shifted 2 px right.
    drawPriceTag(s, place.map(tagHand) + QPointF(2, 0));
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}

QByteArray drawThermometerChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0x6B, 0x3E, 0x26), QColor(0x1E, 0x14, 0x10), HairStyle::Afro,
        QColor(0x00, 0x89, 0x7B), ShirtPrint::Star,         QColor(0xE5, 0x39, 0x35),
        Bottoms::Skirt,           QColor(0xFF, 0xCA, 0x28), QColor(0xFF, 0xCA, 0x28)};
    // The sun, snowflake and thermometer are drawn first, in sketch coordinates with no transform
    // set, so the girl is drawn over them.
    drawSun(s, {318, 44});
    drawSnowflake(s, {240, 486});
    drawThermometer(s, 286, 84, 416);
    // She stands right of the picture's middle: on the temperature screen the question's two
    // lines run over its left edge.
    const QTransform place = childPlace(152, 150, 1.0);
    const QPointF hand(92, 46);
    const ChildFigure girl(look, kLeftArmDown, {{72, 88}, hand});
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    // The finger is drawn in the figure's coordinates after the body and before the hands. It runs
    // 19 right and 5 up from `hand`, toward the thermometer.
    s.limb(polyline({hand, hand + QPointF(19, -5)}), 7, look.skin, 2); // the pointing finger
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}
