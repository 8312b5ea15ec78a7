// The children's hair: what lies behind the body, what hangs beside the face, and the fringe.
#include "ChildFigure.h"

#include "FigureParts.h"

#include <cmath>

namespace {
// A cloud of curls: round bumps along an ellipse round the head, filled in between.
QPainterPath curlCloud(QPointF centre, double rx, double ry, double bump, int bumps) {
    // Bumps sit at equal angles on the ellipse. For example, the afro uses 16 bumps of radius 17,
    // one every 22.5 degrees, each united into the filled ellipse.
    QPainterPath cloud = ellipsePath(centre, rx, ry);
    for (int i = 0; i < bumps; ++i) {
        const double angle = 2 * M_PI * i / bumps;
        const QPointF at = centre + QPointF(rx * std::cos(angle), ry * std::sin(angle));
        cloud = cloud.united(ellipsePath(at, bump, bump));
    }
    // simplified() merges the overlapping circles and the ellipse into a single outline.
    return cloud.simplified();
}

// The smooth hair cap over the top of the head.
QPainterPath hairCap() {
    // The cap is centred 8 units above the face centre and is a little larger than the face (50 x
    // 47). It reaches up to y -60.
    return ellipsePath({0, -8}, 54, 52);
}

// The hairline of a cap with a parting: the cap without the face below it.
QPainterPath cappedHairline() {
    // Removing a face-sized ellipse leaves only the band of hair over the forehead.
    return hairCap().subtracted(ellipsePath({0, 8}, 48, 43));
}

QPainterPath wavyFringe() {
    // The path goes over the top of the head from side to side, then back along a scalloped lower
    // edge before closing.
    QPainterPath fringe;
    fringe.moveTo(-50, -2);
    fringe.cubicTo(-53, -48, -22, -61, 0, -61);
    fringe.cubicTo(22, -61, 53, -48, 50, -2);
    fringe.quadTo(41, -26, 28, -30);
    fringe.quadTo(20, -18, 6, -22);
    fringe.quadTo(-4, -30, -12, -34);
    fringe.quadTo(-22, -20, -34, -24);
    fringe.quadTo(-44, -18, -50, -2);
    fringe.closeSubpath();
    return fringe;
}

QPainterPath sweptFringe() {
    QPainterPath fringe;
    fringe.moveTo(-50, 0);
    fringe.cubicTo(-54, -50, -24, -62, 2, -62);
    fringe.cubicTo(30, -62, 54, -46, 50, 0);
    fringe.quadTo(47, -22, 36, -30);
    fringe.quadTo(10, -18, -14, -36);
    fringe.quadTo(-30, -24, -42, -26);
    fringe.quadTo(-48, -16, -50, 0);
    fringe.closeSubpath();
    return fringe;
}

QPainterPath spikyHair() {
    // The first sixteen points trace the outer spikes over the head. The rest zigzag back across
    // the forehead as the fringe.
    const QPointF points[] = {{-50, 0},   {-55, -30}, {-68, -42}, {-50, -52}, {-58, -74},
                              {-32, -66}, {-26, -88}, {-6, -70},  {8, -92},   {20, -68},
                              {42, -84},  {42, -60},  {66, -64},  {54, -40},  {64, -24},
                              {50, 0},    {45, -20},  {34, -32},  {26, -22},  {14, -34},
                              {2, -22},   {-10, -34}, {-20, -22}, {-32, -34}, {-42, -22}};
    QPainterPath hair;
    hair.moveTo(points[0]);
    for (const QPointF& p : points)
        hair.lineTo(p);
    hair.closeSubpath();
    return hair;
}

// The bob is wider than the face (x -60 to 60) and ends in rounded corners at y 46. It is drawn
// behind the head, so it frames the face.
QPainterPath bobBack() {
    QPainterPath bob;
    bob.moveTo(-60, 36);
    bob.lineTo(-60, -10);
    bob.cubicTo(-60, -76, 60, -76, 60, -10);
    bob.lineTo(60, 36);
    bob.quadTo(60, 46, 50, 46);
    bob.lineTo(-50, 46);
    bob.quadTo(-60, 46, -60, 36);
    bob.closeSubpath();
    return bob;
}

// The fringe's sides reach down to y 30, covering the edges of the face. Its front edge dips from
// y -20 at the sides to -16 in the middle.
QPainterPath bobFringe() {
    QPainterPath fringe;
    fringe.moveTo(-54, 30);
    fringe.cubicTo(-58, -54, -24, -64, 0, -64);
    fringe.cubicTo(24, -64, 58, -54, 54, 30);
    fringe.lineTo(45, 30);
    fringe.lineTo(44, -20);
    fringe.quadTo(0, -12, -44, -20);
    fringe.lineTo(-45, 30);
    fringe.closeSubpath();
    return fringe;
}

// The tail leaves the upper right of the head and curls down to (84, 52).
QPainterPath ponytail() {
    QPainterPath tail;
    tail.moveTo(36, -44);
    tail.cubicTo(86, -60, 100, -4, 84, 52);
    tail.cubicTo(80, 30, 74, 4, 48, -6);
    tail.closeSubpath();
    return tail;
}
} // namespace

void ChildFigure::drawHairBack(VectorSketch& s) const {
    const QColor hair = look_.hair;
    switch (look_.hairStyle) {
    case HairStyle::Afro:
        // The curl clouds here match those drawHairFront uses for Afro and Curly, so the front
        // part lines up with the back.
        s.shape(curlCloud({0, -16}, 60, 52, 17, 16), hair);
        break;
    case HairStyle::Curly:
        s.shape(curlCloud({0, -16}, 50, 44, 13, 16), hair);
        break;
    case HairStyle::Ponytail:
        // The tail and its tie are drawn before the cap, so the cap hides where they join the
        // head. The puffs below follow the same order.
        s.shape(ponytail(), hair);
        s.ellipse({44, -38}, 8, 10, look_.accent, 2); // the hair tie
        s.shape(hairCap(), hair);
        break;
    case HairStyle::Bob:
        s.shape(bobBack(), hair);
        break;
    case HairStyle::Puffs:
        for (const double side : {-1.0, 1.0}) {
            s.shape(curlCloud({side * 50, -44}, 19, 19, 9, 10), hair);
            s.ellipse({side * 38, -34}, 7, 9, look_.accent, 2);
        }
        s.shape(hairCap(), hair);
        break;
    // Short, Spiky and Braids get only the plain cap behind the head.
    default:
        s.shape(hairCap(), hair);
        break;
    }
}

void ChildFigure::drawHairBeside(VectorSketch& s) const {
    if (look_.hairStyle != HairStyle::Braids)
        return;
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 6; ++i) {
            // The six beads step 17 down and 1.6 outward, from (47, 14) to (55, 99) on each side.
            const QPointF at(side * (47 + i * 1.6), 14 + i * 17);
            s.ellipse(at, 11, 11, look_.hair, 2);
        }
        // The tuft and the bow hang below the last bead. The knot circle is drawn last, covering
        // the point where the two loops meet.
        const QPointF end(side * 57, 116);
        QPainterPath tuft;
        tuft.moveTo(end + QPointF(-6, -4));
        tuft.lineTo(end + QPointF(6, -4));
        tuft.lineTo(end + QPointF(10, 16));
        tuft.lineTo(end + QPointF(0, 10));
        tuft.lineTo(end + QPointF(-10, 16));
        tuft.closeSubpath();
        s.shape(tuft, look_.hair, 2);
        QPainterPath bow; // two loops round a knot
        bow.moveTo(end);
        bow.lineTo(end + QPointF(-14, -9));
        bow.lineTo(end + QPointF(-14, 9));
        bow.closeSubpath();
        bow.moveTo(end);
        bow.lineTo(end + QPointF(14, -9));
        bow.lineTo(end + QPointF(14, 9));
        bow.closeSubpath();
        s.shape(bow, look_.accent, 2);
        s.ellipse(end, 4, 4, look_.accent, 2);
    }
}

void ChildFigure::drawHairFront(VectorSketch& s) const {
    const QColor hair = look_.hair;
    switch (look_.hairStyle) {
    case HairStyle::Short:
        s.shape(sweptFringe(), hair);
        break;
    case HairStyle::Spiky:
        s.shape(spikyHair(), hair);
        break;
    case HairStyle::Afro:
        // The face-shaped hole lets the curls frame the face rather than cover it, and the thick
        // band lies across the top.
        s.shape(curlCloud({0, -16}, 60, 52, 17, 16).subtracted(ellipsePath({0, 10}, 47, 42)), hair);
        s.stroke(polyline({{-46, -22}, {-20, -36}, {20, -36}, {46, -22}}), look_.accent, 9);
        break;
    case HairStyle::Curly:
        s.shape(curlCloud({0, -16}, 50, 44, 13, 16).subtracted(ellipsePath({0, 8}, 46, 40)), hair);
        break;
    case HairStyle::Ponytail:
        s.shape(wavyFringe(), hair);
        break;
    case HairStyle::Bob:
        s.shape(bobFringe(), hair);
        break;
    case HairStyle::Puffs:
    case HairStyle::Braids:
        s.shape(cappedHairline(), hair);
        s.stroke(polyline({{0, -60}, {0, -40}}), hair.darker(150), 2.5); // the parting
        break;
    }
    QPainterPath shine;
    shine.arcMoveTo(QRectF(-30, -56, 60, 40), 60);
    // The shine follows the arc from 60 to 120 degrees along the top of its box. The two curly
    // styles get no shine.
    shine.arcTo(QRectF(-30, -56, 60, 40), 60, 60);
    if (look_.hairStyle != HairStyle::Afro && look_.hairStyle != HairStyle::Curly)
        s.stroke(shine, hair.lighter(150), 3);
}
