// Two laughing faces: the small smiley of the cheat sheet and the big laugh beside the area
// exercise. Both squeeze their eyes shut, open and close their mouths and shake with laughter.
#include "AnimatedPictures.h"
#include "PaintKit.h"

#include <QRadialGradient>
#include <cmath>

namespace {

// teeth switches on the white strip across the top of the open mouth.
struct FaceLook {
    QColor skin;
    QColor shade;
    QColor outline;
    bool teeth;
};

// One moment of a laugh: how far the mouth is open (0..1), how the head tilts and bobs.
struct LaughPose {
    // open drives three things: whether the eyes are squeezed (above 0.2), how deep the mouth is,
    // and, in the callers, whether laugh words appear. bob moves the head down and tiltDegrees
    // rotates it about its centre.
    double open;
    double tiltDegrees;
    double bob;
    bool tears;
};

void eyes(QPainter& p, double r, bool squeezed, const QColor& ink) {
    // The pen grows with r but is never thinner than 1.6. The brush is reset after each open eye,
    // so the squeezed arcs are stroked without any fill.
    p.setPen(roundPen(ink, std::max(1.6, r * 0.07)));
    p.setBrush(Qt::NoBrush);
    for (const double side : {-1.0, 1.0}) {
        const QPointF centre(side * r * 0.36, -r * 0.22);
        if (squeezed) { // "^ ^": shut with laughing
            QPainterPath arc;
            arc.moveTo(centre + QPointF(-r * 0.16, r * 0.06));
            arc.quadTo(centre + QPointF(0, -r * 0.18), centre + QPointF(r * 0.16, r * 0.06));
            p.drawPath(arc);
        } else {
            p.setBrush(ink);
            p.drawEllipse(centre, r * 0.07, r * 0.1);
            p.setBrush(Qt::NoBrush);
        }
    }
}

void mouth(QPainter& p, double r, double open, const FaceLook& look) {
    const double width = r * 0.62;
    const double top = r * 0.12;
    // The depth runs from 0.14 r with the mouth shut to 0.56 r fully open. For r = 29 and open = 1
    // that is 16.2, with the lower lip's control points at top + 19.5.
    const double depth = r * (0.14 + 0.42 * open);
    QPainterPath lips;
    lips.moveTo(-width, top);
    lips.quadTo(0, top + r * 0.08, width, top);
    lips.cubicTo(width * 0.8, top + depth * 1.2, -width * 0.8, top + depth * 1.2, -width, top);
    fillOutlined(p, lips, QColor(0x7A, 0x10, 0x18), look.outline, std::max(0.8, r * 0.035));
    p.save();
    // The tongue and teeth are clipped to the lips, so only the parts inside the mouth show. The
    // teeth strip starts 0.1 r above the lip line, and its upper part is cut away. restore removes
    // the clip again.
    p.setClipPath(lips);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF2, 0x6A, 0x7A)); // the tongue
    p.drawEllipse(QPointF(0, top + depth * 0.95), width * 0.55, depth * 0.45);
    if (look.teeth) {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(-width, top - r * 0.1, width * 2, r * 0.17));
    }
    p.restore();
}

void tears(QPainter& p, double r) {
    p.setPen(QPen(QColor(0x30, 0x80, 0xD0), 0.8));
    p.setBrush(QColor(0x9C, 0xD8, 0xFF));
    for (const double side : {-1.0, 1.0}) {
        // One drop is drawn on each side at ±0.62 r, outside the eyes at ±0.36 r. Each reaches
        // from 0.12 r above that point to 0.1 r below it.
        const QPointF at(side * r * 0.62, -r * 0.08);
        QPainterPath drop;
        drop.moveTo(at + QPointF(0, -r * 0.12));
        drop.cubicTo(at + QPointF(r * 0.1, r * 0.02), at + QPointF(r * 0.07, r * 0.1),
                     at + QPointF(0, r * 0.1));
        drop.cubicTo(at + QPointF(-r * 0.07, r * 0.1), at + QPointF(-r * 0.1, r * 0.02),
                     at + QPointF(0, -r * 0.12));
        p.drawPath(drop);
    }
}

void face(QPainter& p, QPointF centre, double r, const LaughPose& pose, const FaceLook& look) {
    p.save();
    // Everything is drawn about (0, 0) in the moved and tilted frame. restore gives the caller
    // back the untransformed painter. Parts are layered head, cheeks, eyes, mouth, then tears.
    p.translate(centre + QPointF(0, pose.bob));
    p.rotate(pose.tiltDegrees);
    QRadialGradient skin(QPointF(-r * 0.3, -r * 0.35), r * 1.4);
    skin.setColorAt(0, look.skin.lighter(125));
    skin.setColorAt(0.6, look.skin);
    skin.setColorAt(1, look.shade);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), r, r);
    fillOutlined(p, head, skin, look.outline, std::max(1.0, r * 0.045));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x60, 0x60, 90)); // rosy cheeks
    p.drawEllipse(QPointF(-r * 0.58, r * 0.12), r * 0.17, r * 0.11);
    p.drawEllipse(QPointF(r * 0.58, r * 0.12), r * 0.17, r * 0.11);
    eyes(p, r, pose.open > 0.2, look.outline);
    mouth(p, r, pose.open, look);
    if (pose.tears)
        tears(p, r);
    p.restore();
}

// "ha" words that pop up beside the face while it laughs.
void laughWord(QPainter& p, const QString& word, QPointF at, double size, const QColor& colour) {
    fillOutlined(p, centredText(word, boldFont(size), at), colour, Qt::white, 1.2);
}

// A smile, then a laugh that shakes the head from side to side.
const LaughPose kLaugh[] = {
    {0.0, 0, 0, false}, {0.5, -4, -1, false}, {1.0, 5, 1, false}, {0.6, -5, -1, true},
    {1.0, 6, 1, true},  {0.5, -5, -1, true},  {1.0, 4, 1, false}, {0.3, 0, 0, false},
};

} // namespace

std::vector<AnimationFrame> drawLaughingFace() {
    const FaceLook look{QColor(0xFF, 0xD8, 0x2E), QColor(0xF0, 0xA0, 0x10),
                        QColor(0x6A, 0x3A, 0x08), false};
    std::vector<AnimationFrame> frames;
    int n = 0;
    // This makes one frame per pose. The first frame gets delay 80 and the rest 12. "ha" appears
    // only when open is 1.0, at n 2, 4 and 6: n % 4 == 2 puts it on the left at n 2 and 6, and on
    // the right at n 4.
    for (const LaughPose& pose : kLaugh) {
        QImage image = animationCard(89, 79, QColor(0xE8, 0xF7, 0xFF), QColor(0xB8, 0xE2, 0xFF));
        QPainter p(&image);
        smoothPainting(p);
        face(p, QPointF(44.5, 42), 29, pose, look);
        if (pose.open > 0.8)
            laughWord(p, QStringLiteral("ha"), QPointF(n % 4 == 2 ? 13 : 76, 12), 13,
                      QColor(0xE0, 0x30, 0x60));
        frames.push_back({image, n == 0 ? 80 : 12});
        ++n;
    }
    return frames;
}

std::vector<AnimationFrame> drawLaughingMouth() {
    const FaceLook look{QColor(0xFF, 0xB0, 0x50), QColor(0xE8, 0x7A, 0x20),
                        QColor(0x5A, 0x2A, 0x08), true};
    std::vector<AnimationFrame> frames;
    int n = 0;
    for (const LaughPose& pose : kLaugh) {
        QImage image = animationCard(161, 167, QColor(0xF4, 0xFF, 0xE8), QColor(0xC8, 0xF0, 0xB0));
        QPainter p(&image);
        smoothPainting(p);
        // The same poses are reused for the bigger face, with tilt scaled by 1.4 and bob by 3. The
        // large "HA" shows for open above 0.4, at n 1 to 6, on the left for odd n. The second,
        // blue one shows only at n 2, 4 and 6, which are all even, so it always sits at x 34.
        face(p, QPointF(80.5, 92), 58,
             {pose.open, pose.tiltDegrees * 1.4, pose.bob * 3, pose.tears}, look);
        if (pose.open > 0.4) {
            const bool left = n % 2 == 1;
            laughWord(p, QStringLiteral("HA"), QPointF(left ? 30 : 131, left ? 22 : 18), 22,
                      QColor(0xE0, 0x30, 0x60));
            if (pose.open > 0.8)
                laughWord(p, QStringLiteral("HA"), QPointF(left ? 128 : 34, 24), 17,
                          QColor(0x30, 0x70, 0xE0));
        }
        frames.push_back({image, n == 0 ? 70 : 10});
        ++n;
    }
    return frames;
}
