// The body of the exercise screens' children: legs and shoes, shirt, arms, hands and face.
#include "ChildFigure.h"

#include "FigureParts.h"

#include <cmath>

namespace {
const QColor kSock(0xFF, 0xFF, 0xFF);
const QColor kMouth(0xB3, 0x26, 0x2E);
const QColor kTongue(0xFF, 0x8A, 0x8A);
const QColor kEyeDark(0x2B, 0x1B, 0x17);

// The point `fraction` of the way along the polyline from `a` through `b` to `c`.
QPointF alongArm(QPointF a, QPointF b, QPointF c, double fraction) {
    // Measures both segments and walks fraction of their total length. For example, with a (0, 0),
    // b (3, 4), c (3, 10) and fraction 0.5, the segment lengths are 5 and 6, so at is 5.5. That is
    // past the first segment, so the result is b + (c - b) * 0.5 / 6 = (3, 4.5). std::max keeps a
    // zero-length segment from dividing by zero.
    const double first = std::hypot(b.x() - a.x(), b.y() - a.y());
    const double second = std::hypot(c.x() - b.x(), c.y() - b.y());
    const double at = fraction * (first + second);
    if (at <= first)
        return a + (b - a) * (at / std::max(first, 1e-6));
    return b + (c - b) * ((at - first) / std::max(second, 1e-6));
}

QPainterPath shirtShape() {
    QPainterPath shirt;
    shirt.moveTo(-22, 54);
    shirt.lineTo(22, 54);
    shirt.quadTo(46, 56, 50, 80);
    shirt.lineTo(53, 170);
    shirt.quadTo(0, 180, -53, 170);
    shirt.lineTo(-50, 80);
    shirt.quadTo(-46, 56, -22, 54);
    shirt.closeSubpath();
    return shirt;
}

QPainterPath starShape(QPointF centre, double outer, double inner) {
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up, alternating between the outer and
        // inner radius, make a five-pointed star.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? inner : outer;
        const QPointF p = centre + QPointF(std::cos(angle), std::sin(angle)) * r;
        i ? star.lineTo(p) : star.moveTo(p);
    }
    star.closeSubpath();
    return star;
}
} // namespace

QPainterPath ellipsePath(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QColor mixColours(const QColor& a, const QColor& b, double t) {
    // Each channel moves linearly from a toward b and is rounded. For example, red 200 mixed
    // toward 255 at t 0.45 gives 224.75, which rounds to 225. The result is always opaque.
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

// Each later call paints over the earlier ones, so this order decides what covers what.
void ChildFigure::draw(VectorSketch& s) const {
    drawBehind(s);
    drawBody(s);
    drawHands(s);
    drawHead(s);
}

void ChildFigure::drawBehind(VectorSketch& s) const {
    drawHairBack(s);
}

void ChildFigure::drawBody(VectorSketch& s) const {
    drawLegs(s);
    drawBottoms(s);
    // The neck runs down to y 58, below the shirt's top edge at 54, so the shirt drawn later hides
    // where it ends.
    s.limb(polyline({{0, 36}, {0, 58}}), 24, look_.skin); // the neck
    const struct {
        QPointF shoulder;
        ArmPose arm;
    } arms[] = {{kLeftShoulder, left_}, {kRightShoulder, right_}};
    // The whole arms are drawn before the shirt, so the shirt covers the shoulders. An arm marked
    // inFront has its forearm drawn again over the shirt.
    for (const auto& a : arms) // the arms come out from under the shirt
        s.limb(polyline({a.shoulder, a.arm.elbow, a.arm.hand}), 17, look_.skin);
    drawShirt(s);
    for (const auto& a : arms) {
        if (a.arm.inFront)
            s.limb(polyline({a.arm.elbow, a.arm.hand}), 17, look_.skin);
        drawSleeve(s, a.shoulder, a.arm);
    }
}

void ChildFigure::drawHands(VectorSketch& s) const {
    drawHand(s, left_.hand);
    drawHand(s, right_.hand);
}

void ChildFigure::drawLegs(VectorSketch& s) const {
    // The legs run from y 160, under the bottoms, down to the shoes. Each shoe is centred at y 296
    // with a half-height of 13, so the soles reach y 309.
    const double feetY = 292;
    const bool trousers = look_.bottomsStyle == Bottoms::Trousers;
    for (const double side : {-1.0, 1.0}) {
        s.limb(polyline({{side * 22, 160}, {side * 24, feetY - 6}}), 26,
               trousers ? look_.bottoms : look_.skin);
        if (!trousers) // white socks above the shoes
            s.limb(polyline({{side * 24, feetY - 14}, {side * 24, feetY - 6}}), 27, kSock, 2);
        s.ellipse(QPointF(side * 30, feetY + 4), 25, 13, look_.shoes);
        s.ellipse(QPointF(side * 30 - 8, feetY - 1), 7, 3.5, look_.shoes.lighter(150), 0);
    }
}

void ChildFigure::drawBottoms(VectorSketch& s) const {
    QPainterPath bottoms;
    switch (look_.bottomsStyle) {
    case Bottoms::Trousers:
        // Trousers are only a short block here. drawLegs already colours the legs in the trouser
        // colour, and together the two form the trousers.
        bottoms.addRoundedRect(QRectF(-48, 150, 96, 46), 10, 10);
        s.shape(bottoms, look_.bottoms);
        s.stroke(polyline({{0, 178}, {0, 200}}), look_.bottoms.darker(130), 1.5);
        return;
    case Bottoms::Shorts:
        // The line up to (0, 192) cuts a notch between the two legs of the shorts.
        bottoms.moveTo(-50, 150);
        bottoms.lineTo(50, 150);
        bottoms.lineTo(54, 222);
        bottoms.lineTo(4, 222);
        bottoms.lineTo(0, 192);
        bottoms.lineTo(-4, 222);
        bottoms.lineTo(-54, 222);
        bottoms.closeSubpath();
        s.shape(bottoms, look_.bottoms);
        return;
    case Bottoms::Skirt:
        bottoms.moveTo(-48, 150);
        bottoms.lineTo(48, 150);
        bottoms.lineTo(72, 226);
        bottoms.quadTo(0, 240, -72, 226);
        bottoms.closeSubpath();
        s.shape(bottoms, look_.bottoms);
        // The middle pleat ends lower, at 232, because the hem's curve dips to about y 233 in the
        // middle: 0.25 * 226 + 0.5 * 240 + 0.25 * 226.
        for (const double x : {-1.0, 0.0, 1.0}) // pleats
            s.stroke(polyline({{x * 30, 166}, {x * 40, x == 0 ? 232.0 : 228.0}}),
                     look_.bottoms.darker(125), 3);
        return;
    }
}

void ChildFigure::drawShirt(VectorSketch& s) const {
    const QPainterPath shirt = shirtShape();
    s.shape(shirt, look_.shirt);
    switch (look_.print) {
    case ShirtPrint::Stripes:
        for (int i = 0; i < 4; ++i) {
            QPainterPath band;
            band.addRect(QRectF(-60, 86 + i * 22, 120, 10));
            // Intersecting each band with the shirt keeps the stripes inside the outline. The
            // bands start at y 86, 108, 130 and 152.
            s.shape(band.intersected(shirt), look_.accent, 0);
        }
        break;
    case ShirtPrint::Star:
        s.shape(starShape({0, 112}, 24, 10), look_.accent, 2);
        break;
    case ShirtPrint::Pocket: {
        QPainterPath pocket;
        pocket.addRoundedRect(QRectF(10, 90, 26, 26), 4, 4);
        s.shape(pocket, look_.shirt.lighter(115), 2);
        s.stroke(polyline({{10, 98}, {36, 98}}), look_.accent, 3);
        break;
    }
    case ShirtPrint::Plain:
        break;
    }
    // Two curves meet at the shirt's top corners (-22, 54) and (22, 54), forming a crescent.
    QPainterPath collar; // a round neckline
    collar.moveTo(-22, 54);
    collar.quadTo(0, 74, 22, 54);
    collar.quadTo(0, 64, -22, 54);
    collar.closeSubpath();
    s.shape(collar, look_.accent, 2);
}

void ChildFigure::drawSleeve(VectorSketch& s, QPointF shoulder, const ArmPose& arm) const {
    if (look_.sleeve <= 0)
        return;
    const QPointF start = alongArm(shoulder, arm.elbow, arm.hand, 0.07);
    const QPointF end = alongArm(shoulder, arm.elbow, arm.hand, look_.sleeve);
    // For example, sleeve 0.3 gives 0.6, and the sleeve is drawn straight. Sleeve 0.6 gives 1.2,
    // and the sleeve bends through the elbow.
    const double elbowShare = look_.sleeve * 2; // past the elbow the sleeve bends with it
    if (elbowShare > 1.05)
        s.limb(polyline({start, arm.elbow, end}), 23, look_.shirt);
    else
        s.limb(polyline({start, end}), 23, look_.shirt);
}

void ChildFigure::drawHand(VectorSketch& s, QPointF at) const {
    s.ellipse(at, 11.5, 11.5, look_.skin);
}

void ChildFigure::drawHead(VectorSketch& s) const {
    drawHairBeside(s);
    // The ears are drawn before the face, so the face ellipse (half-width 50) covers their inner
    // halves.
    if (look_.hairStyle != HairStyle::Bob) // the bob covers the ears
        for (const double side : {-1.0, 1.0})
            s.ellipse(QPointF(side * 49, 8), 9, 11, look_.skin, 2);
    drawFace(s);
    drawHairFront(s);
}

void ChildFigure::drawFace(VectorSketch& s) const {
    s.ellipse({0, 0}, 50, 47, look_.skin);
    for (const double side : {-1.0, 1.0}) {
        const QPointF eye(side * 18, 4);
        s.ellipse(eye, 6.5, 9, kEyeDark, 0);
        s.ellipse(eye + QPointF(-2, -3.6), 2.5, 2.5, Qt::white, 0);
        s.ellipse(eye + QPointF(2.3, 3.2), 1.2, 1.2, Qt::white, 0);
        QPainterPath brow;
        // The arc sweeps clockwise from 150 to 30 degrees, across the top of its box, so the brow
        // bows upward.
        brow.arcMoveTo(QRectF(side * 18 - 9, -16, 18, 10), 150);
        brow.arcTo(QRectF(side * 18 - 9, -16, 18, 10), 150, -120);
        s.stroke(brow, kFigureOutline, 2.6);
        // The cheeks are the skin colour moved 45 % of the way toward pink.
        s.ellipse(QPointF(side * 31, 21), 9, 6,
                  mixColours(look_.skin, QColor(0xFF, 0x6B, 0x7E), 0.45), 0);
    }
    QPainterPath nose;
    // Angles 200 to 340 run along the lower half of the box, giving a short curve under the nose.
    nose.arcMoveTo(QRectF(-5, 8, 10, 8), 200);
    nose.arcTo(QRectF(-5, 8, 10, 8), 200, 140);
    s.stroke(nose, kFigureOutline, 2.2);
    const QPointF left(-16, 24), right(16, 24);
    if (!look_.laughing) {
        QPainterPath smile;
        smile.moveTo(left);
        smile.quadTo(QPointF(0, 40), right);
        s.stroke(smile, kFigureOutline, 3);
        return;
    }
    const double depth = 19;
    const QPointF middle = (left + right) / 2;
    QPainterPath mouth;
    mouth.moveTo(left);
    // The top lip bows up only slightly, by 19 * 0.12 = 2.28, while the lower edge drops about 17
    // units.
    mouth.quadTo(middle + QPointF(0, -depth * 0.12), right);
    mouth.cubicTo(right + QPointF(-2, depth * 0.9), left + QPointF(2, depth * 0.9), left);
    mouth.closeSubpath();
    s.shape(mouth, kMouth, 2);
    const QPainterPath tongue = ellipsePath(middle + QPointF(0, depth * 0.8), 9.6, depth * 0.32);
    // The tongue is clipped to the mouth shifted up one unit, so it stays inside the mouth's lower
    // outline.
    s.shape(tongue.intersected(mouth.translated(0, -1)), kTongue, 0);
}
