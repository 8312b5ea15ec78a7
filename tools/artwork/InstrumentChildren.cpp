// The children beside the two thermometer exercises: one wrapped up against the frost, one
// with an ice cream in the sun.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"
#include "InstrumentPictures.h"

#include <cmath>

namespace {
QPointF onCircle(QPointF centre, double radius, double degreesFromTop) {
    // The angle is measured clockwise from straight up, in y-down coordinates. For example, 0°
    // gives centre + (0, -r) and 90° gives centre + (r, 0).
    const double a = degreesFromTop * M_PI / 180;
    return centre + QPointF(std::sin(a), -std::cos(a)) * radius;
}

void drawSun(VectorSketch& s, QPointF centre, double r) {
    // Twelve rays are placed every 30°, running from 1.25 r to 1.7 r, so they start clear of the
    // disc. The disc is drawn after them.
    for (int i = 0; i < 12; ++i)
        s.limb(polyline({onCircle(centre, r * 1.25, i * 30), onCircle(centre, r * 1.7, i * 30)}),
               r * 0.2, QColor(0xFF, 0xB3, 0x00), 0);
    s.ellipse(centre, r, r, QColor(0xFF, 0xD5, 0x4F), 2);
}

void drawSnowflake(VectorSketch& s, QPointF centre, double r) {
    const QColor ice(0x29, 0xB6, 0xF6);
    // There are six arms, one every 60°. Each arm has a branch point at 0.6 r, and from it two
    // twigs of 0.33 r leave at 50° either side of the arm's direction.
    for (int i = 0; i < 6; ++i) {
        const QPointF branch = onCircle(centre, r * 0.6, i * 60);
        s.limb(polyline({centre, onCircle(centre, r, i * 60)}), r * 0.16, ice, 0);
        s.limb(polyline({onCircle(branch, r * 0.33, i * 60 - 50), branch,
                         onCircle(branch, r * 0.33, i * 60 + 50)}),
               r * 0.14, ice, 0);
    }
}

// A knitted hat with a pompom over the child's head (the child's own coordinates).
void drawWoollyHat(VectorSketch& s, const QColor& wool) {
    // These coordinates are in the child's space, so a call is only right after
    // setTransform(childPlace(...)). drawColdChild calls it after drawHead, so the hat covers the
    // top of the head.
    QPainterPath dome;
    dome.moveTo(-54, -22);
    dome.cubicTo(-56, -92, 56, -92, 54, -22);
    dome.closeSubpath();
    s.shape(dome, wool);
    QPainterPath band;
    band.addRoundedRect(QRectF(-58, -34, 116, 20), 9, 9);
    s.shape(band, wool.lighter(140));
    s.ellipse({0, -82}, 15, 15, Qt::white);
}

// An ice cream cone held at `hand`, two scoops on it.
void drawIceCream(VectorSketch& s, QPointF hand) {
    QPainterPath cone;
    // The cone's tip is 12 below the hand, and its 34-wide opening is 38 above it. The scoops and
    // the cherry are drawn from bottom to top, so each one covers part of the one below.
    cone.moveTo(hand + QPointF(0, 12));
    cone.lineTo(hand + QPointF(-17, -38));
    cone.lineTo(hand + QPointF(17, -38));
    cone.closeSubpath();
    s.shape(cone, QColor(0xE0, 0xA0, 0x50));
    s.ellipse(hand + QPointF(0, -46), 19, 16, QColor(0xF4, 0x8F, 0xB1));
    s.ellipse(hand + QPointF(0, -70), 16, 14, QColor(0xFF, 0xF5, 0xD0));
    s.ellipse(hand + QPointF(4, -88), 5, 5, QColor(0xD3, 0x2F, 0x2F), 2); // a cherry
}
} // namespace

QByteArray drawColdChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{QColor(0xFF, 0xD6, 0xB3), QColor(0xC6, 0x8E, 0x17),
                         HairStyle::Bob,           QColor(0x15, 0x65, 0xC0),
                         ShirtPrint::Plain,        QColor(0x37, 0x47, 0x4F),
                         Bottoms::Trousers,        QColor(0x6D, 0x4C, 0x41),
                         QColor(0xE5, 0x39, 0x35), 1.0};
    // The snowflakes are drawn before setTransform, so their positions are in canvas pixels.
    // Everything after that point is in the child's own coordinates.
    drawSnowflake(s, {60, 60}, 26);
    drawSnowflake(s, {300, 110}, 20);
    drawSnowflake(s, {290, 420}, 24);
    drawSnowflake(s, {50, 380}, 16);
    s.setTransform(childPlace(176, 150, 1.05));
    const ChildFigure child(look, {{-52, 118}, {-30, 150}, true}, {{52, 118}, {30, 150}, true});
    child.drawBehind(s);
    child.drawBody(s);
    // A long red scarf around the neck, its end hanging down the front.
    s.limb(polyline({{-34, 62}, {0, 70}, {34, 62}}), 16, look.accent, 3);
    s.limb(polyline({{18, 68}, {24, 130}}), 15, look.accent, 3);
    child.drawHands(s);
    child.drawHead(s);
    drawWoollyHat(s, look.accent);
    return s.bytes();
}

QByteArray drawWarmChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{QColor(0x8D, 0x55, 0x24), QColor(0x1E, 0x14, 0x10),
                         HairStyle::Puffs,         QColor(0xFF, 0xCA, 0x28),
                         ShirtPrint::Stripes,      QColor(0x26, 0xA6, 0x9A),
                         Bottoms::Shorts,          QColor(0xE5, 0x39, 0x35),
                         QColor(0xFF, 0xFF, 0xFF), 0.15};
    // Like the snowflakes, the sun is drawn before the transform is set, so it uses canvas
    // coordinates.
    drawSun(s, {290, 70}, 34);
    const QTransform place = childPlace(150, 150, 1.05);
    // The same point ends the right arm and places the ice cream, 8 above it, so the cone sits in
    // the hand. The cone is drawn before drawHands, so the hand is painted over it.
    const QPointF hand(84, 40);
    const ChildFigure child(look, kLeftArmDown, {{78, 100}, hand});
    s.setTransform(place);
    child.drawBehind(s);
    child.drawBody(s);
    drawIceCream(s, hand + QPointF(0, -8));
    child.drawHands(s);
    child.drawHead(s);
    return s.bytes();
}
