// Length and mass: a girl holds out a tape measure, a boy weighs apples with a 1 kg weight.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"

namespace {
const QColor kTape(0xFF, 0xD6, 0x00);
const QColor kCase(0xE5, 0x39, 0x35);
const QColor kIron(0x45, 0x4F, 0x5C);
const QColor kInk(0x33, 0x2A, 0x28);

// The yellow tape from `from` to the case at `to`, marked in centimetres.
void drawTape(VectorSketch& s, QPointF from, QPointF to) {
    const double height = 26;
    QPainterPath tape;
    // The tape is a band 26 tall, centred on from.y and reaching from from.x to to.x.
    tape.addRect(QRectF(from.x(), from.y() - height / 2, to.x() - from.x(), height));
    s.shape(tape, kTape, 2);
    const double step = 5.5;
    // There is a tick every 5.5 px, one per centimetre. Ticks stop 20 px before `to`, inside the
    // case of radius 30 that is drawn later. Every fifth tick is 8 long and every tenth is 12 long
    // and numbered: the tick with i = 10 sits at from.x + 55 and is labelled "10".
    for (int i = 1; from.x() + i * step < to.x() - 20; ++i) {
        const double x = from.x() + i * step;
        const double length = i % 10 == 0 ? 12 : (i % 5 == 0 ? 8 : 5);
        s.stroke(polyline({{x, from.y() - height / 2}, {x, from.y() - height / 2 + length}}), kInk,
                 1);
        if (i % 10 == 0)
            s.text(QString::number(i), {x, from.y() + 6}, 10, kInk);
    }
    s.shape(
        [&] { // the metal hook at the end
            QPainterPath hook;
            hook.addRect(QRectF(from.x() - 6, from.y() - height / 2 - 3, 7, height + 6));
            return hook;
        }(),
        QColor(0xB0, 0xB8, 0xC2), 2);
    // The case is drawn last, so it covers the end of the tape and its last ticks.
    s.ellipse(to, 30, 30, kCase);
    s.ellipse(to, 19, 19, kCase.lighter(130), 2);
    s.text(QStringLiteral("cm"), to, 13, Qt::white);
}

// A round kitchen scale with a bowl of apples and a dial in kilograms, standing on `base`.
void drawScale(VectorSketch& s, QPointF base) {
    QPainterPath body;
    body.moveTo(base + QPointF(-62, 0));
    body.lineTo(base + QPointF(-52, -96));
    body.lineTo(base + QPointF(52, -96));
    body.lineTo(base + QPointF(62, 0));
    body.closeSubpath();
    // This is the stem between the body and the pan; the body and the pan are drawn later and
    // cover its ends.
    s.limb(polyline({base + QPointF(0, -100), base + QPointF(0, -112)}), 10,
           QColor(0x90, 0x9A, 0xA8));
    // The pan with apples on it.
    s.ellipse(base + QPointF(-30, -132), 15, 14, QColor(0xE5, 0x39, 0x35));
    s.ellipse(base + QPointF(2, -134), 15, 14, QColor(0x8B, 0xC3, 0x4A));
    s.ellipse(base + QPointF(32, -130), 15, 14, QColor(0xE5, 0x39, 0x35));
    s.ellipse(base + QPointF(-14, -146), 15, 14, QColor(0xF4, 0x43, 0x36));
    s.ellipse(base + QPointF(18, -148), 15, 14, QColor(0xFF, 0xB3, 0x00));
    // The stalks start 14 above the two top apples' centres, at their upper edges, since their
    // vertical radius is 14.
    for (const QPointF apple : {QPointF(-14, -160), QPointF(18, -162)})
        s.stroke(polyline({base + apple, base + apple + QPointF(3, -6)}), QColor(0x6D, 0x43, 0x22),
                 3);
    QPainterPath pan;
    pan.moveTo(base + QPointF(-74, -124));
    pan.lineTo(base + QPointF(74, -124));
    pan.quadTo(base + QPointF(64, -100), base + QPointF(0, -102));
    pan.quadTo(base + QPointF(-64, -100), base + QPointF(-74, -124));
    pan.closeSubpath();
    s.shape(pan, QColor(0xCF, 0xD8, 0xDC));
    // The body is drawn after the pan and the stem, so it covers the stem's foot.
    s.shape(body, QColor(0x29, 0xB6, 0xF6));
    const QPointF dial = base + QPointF(0, -48);
    s.ellipse(dial, 36, 36, Qt::white);
    // Ten ticks, 30 degrees apart, from -135 to 135 degrees and centred on the top. Each starts
    // from the point (0, -inner) pointing straight up and is turned about the dial. The ticks with
    // i = 0 and 5, at -135 and 15 degrees, are the longer ones.
    for (int i = 0; i < 10; ++i) {
        QTransform turn = QTransform::fromTranslate(dial.x(), dial.y());
        turn.rotate(-135 + i * 30);
        const double inner = i % 5 == 0 ? 24 : 28;
        s.stroke(polyline({turn.map(QPointF(0, -inner)), turn.map(QPointF(0, -32))}), kInk, 2);
    }
    s.text(QStringLiteral("kg"), dial + QPointF(0, 16), 14, QColor(0xD3, 0x2F, 0x2F));
    s.stroke(polyline({dial, dial + QPointF(18, -20)}), QColor(0xD3, 0x2F, 0x2F), 3); // needle
    s.ellipse(dial, 4, 4, kInk, 0);
}

// An iron weight held by its handle at `handle`.
void drawWeight(VectorSketch& s, QPointF handle) {
    s.limb(polyline({handle + QPointF(-10, 8), handle + QPointF(-10, 0), handle + QPointF(10, 0),
                     handle + QPointF(10, 8)}),
           6, kIron);
    // The weight widens from 48 across under the handle to 68 across at its base, 54 below the
    // handle.
    QPainterPath weight;
    weight.moveTo(handle + QPointF(-24, 8));
    weight.lineTo(handle + QPointF(24, 8));
    weight.lineTo(handle + QPointF(34, 54));
    weight.lineTo(handle + QPointF(-34, 54));
    weight.closeSubpath();
    s.shape(weight, kIron);
    s.text(QStringLiteral("1 kg"), handle + QPointF(0, 33), 17, Qt::white);
}
} // namespace

QByteArray drawMeasuringChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xC6, 0x86, 0x42), QColor(0x2A, 0x1B, 0x14), HairStyle::Puffs,
        QColor(0x8E, 0x44, 0xAD), ShirtPrint::Plain,        QColor(0x26, 0xA6, 0x9A),
        Bottoms::Shorts,          QColor(0xFF, 0x70, 0x43), QColor(0xFF, 0x80, 0xAB)};
    const QTransform place = childPlace(176, 126, 1.15);
    // Both arms reach out to the sides, at (±122, 128) and (120, 128), where the tape's ends are.
    const ChildFigure girl(look, {{-78, 100}, {-122, 128}, true}, {{78, 100}, {120, 128}, true});
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    // The tape is drawn with the identity transform between mapped points 248 local units apart,
    // so its ticks and text keep their pixel size whatever the figure's scale.
    drawTape(s, place.map(QPointF(-124, 128)), place.map(QPointF(124, 128)) + QPointF(4, 0));
    s.setTransform(place);
    // Only the left hand, at the hook end, is drawn over the tape. The case, drawn by drawTape,
    // lies over the right arm's end.
    girl.drawHand(s, {-122, 128});
    girl.drawHead(s);
    return s.bytes();
}

QByteArray drawWeighingChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xFF, 0xDF, 0xC4), QColor(0xE0, 0x70, 0x2A), HairStyle::Spiky,
        QColor(0x1E, 0x88, 0xE5), ShirtPrint::Stripes,      QColor(0x54, 0x6E, 0x7A),
        Bottoms::Trousers,        QColor(0x6D, 0x43, 0x22), Qt::white};
    const QTransform place = childPlace(110, 140, 1.08);
    const ChildFigure boy(look, kLeftArmDown, {{76, 118}, {120, 130}});
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    // The scale stands at (270, 520) in sketch coordinates; only the weight is tied to the boy's
    // hand.
    drawScale(s, {270, 520});
    drawWeight(s, place.map(QPointF(120, 130)));
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}
