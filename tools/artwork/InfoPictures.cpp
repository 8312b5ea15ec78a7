// The information screens' buttons: the way back, the way on, and the two ladder arrows.
#include "InfoPictures.h"
#include "PaintKit.h"

#include <QDir>
#include <QLinearGradient>

namespace {
// Canvas sizes in pixels: 42 x 42 for the two info icons and 23 x 23 for the ladder arrow buttons.
// The coordinates hard-coded below assume exactly these sizes.
constexpr int kIcon = 42;
constexpr int kArrow = 23;
const QColor kInk(0x22, 0x22, 0x3A);

// The colour changes only with y, running from top at y0 to bottom at y1. Each caller passes its
// own shape's height, so the whole gradient falls on that shape.
QLinearGradient downwards(const QColor& top, const QColor& bottom, double y0, double y1) {
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// A thick arrow pointing left, its tip at (tipX, y).
QPainterPath leftArrow(double tipX, double tailX, double y, double shaft, double head,
                       double headLength) {
    // The outline is traced from the tip up to the head's top corner, in to the shaft, back to the
    // tail and round the lower half to the tip again. The head spans x tipX..tipX+headLength, and
    // the shaft runs on from there to tailX.
    QPainterPath arrow;
    arrow.moveTo(tipX, y);
    arrow.lineTo(tipX + headLength, y - head / 2);
    arrow.lineTo(tipX + headLength, y - shaft / 2);
    arrow.lineTo(tailX, y - shaft / 2);
    arrow.lineTo(tailX, y + shaft / 2);
    arrow.lineTo(tipX + headLength, y + shaft / 2);
    arrow.lineTo(tipX + headLength, y + head / 2);
    arrow.closeSubpath();
    return arrow;
}

// Order matters here. The doorway is painted over the frame, so the frame remains only as a 3 px
// border on the left, top and right, because both rects end at y 39. The leaf comes last and
// overlaps the frame's right edge, from x 28 to 38.
void drawOpenDoor(QPainter& p) {
    QPainterPath frame;
    frame.addRect(QRectF(9, 4, 22, 35));
    fillOutlined(p, frame, QColor(0x8D, 0x5A, 0x2B), kInk, 1.0);
    QPainterPath doorway;
    doorway.addRect(QRectF(12, 7, 16, 32));
    // Pen and brush are set again here so the doorway and, further down, the knob get no outline,
    // whatever fillOutlined has left on the painter.
    p.setPen(Qt::NoPen);
    p.setBrush(downwards(QColor(0xFF, 0xF3, 0xB0), QColor(0xF2, 0xC9, 0x4C), 7, 39));
    p.drawPath(doorway); // daylight through the open door
    QPainterPath leaf;   // the door swung open towards us
    leaf.moveTo(28, 7);
    leaf.lineTo(38, 2);
    leaf.lineTo(38, 41);
    leaf.lineTo(28, 39);
    leaf.closeSubpath();
    fillOutlined(p, leaf, downwards(QColor(0xC8, 0x84, 0x44), QColor(0x93, 0x57, 0x24), 2, 41),
                 kInk, 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF5, 0xD0, 0x3A));
    p.drawEllipse(QPointF(35.5, 22), 1.6, 1.6); // the knob
}

// A hand with its index finger pointing right, about 30 x 14 at (x, y).
QPainterPath pointingHand(double x, double y) {
    QPainterPath palm;
    palm.addRoundedRect(QRectF(x, y + 2, 13, 13), 4, 4);
    QPainterPath finger;
    finger.addRoundedRect(QRectF(x + 9, y + 2, 21, 5), 2.5, 2.5);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(x + 6, y - 1, 8, 5), 2.5, 2.5);
    QPainterPath cuff;
    cuff.addRect(QRectF(x - 4, y + 3, 5, 11));
    // The four parts are united into one path, so fillOutlined draws a single outline round the
    // silhouette and none where the parts overlap. At (7, 4) the hand spans x 3..37 and y 3..19,
    // which matches the 3..19 gradient in drawNextPageIcon.
    return palm.united(finger).united(thumb).united(cuff);
}

// This is a ">" shape of width thickness + depth: the outer edge points to x + thickness + depth
// and the inner notch to x + depth. Called with (8, 24, 15, 8, 5) it spans x 8..21 and y 24..39.
QPainterPath chevron(double x, double top, double height, double depth, double thickness) {
    QPainterPath c;
    c.moveTo(x, top);
    c.lineTo(x + thickness, top);
    c.lineTo(x + thickness + depth, top + height / 2);
    c.lineTo(x + thickness, top + height);
    c.lineTo(x, top + height);
    c.lineTo(x + depth, top + height / 2);
    c.closeSubpath();
    return c;
}
} // namespace

QImage drawBackThroughDoorIcon() {
    QImage image = transparentCanvas(kIcon, kIcon);
    QPainter p(&image);
    smoothPainting(p);
    drawOpenDoor(p);
    // Here the tip is at (2, 24) and the head spans x 2..12 and y 15.5..32.5. The shaft is 7 high,
    // from x 12 to 40, which ends past the door leaf's edge at 38. The gradient runs from 15 to 33
    // to cover the head.
    const QPainterPath arrow = leftArrow(2, 40, 24, 7, 17, 10);
    fillOutlined(p, arrow, downwards(QColor(0x6E, 0xE0, 0x5A), QColor(0x1B, 0x8A, 0x2A), 15, 33),
                 kInk, 1.1);
    return image;
}

QImage drawNextPageIcon() {
    QImage image = transparentCanvas(kIcon, kIcon);
    QPainter p(&image);
    smoothPainting(p);
    const QPainterPath hand = pointingHand(7, 4);
    fillOutlined(p, hand, downwards(QColor(0xFF, 0xDB, 0xB0), QColor(0xE9, 0xA8, 0x6E), 3, 19),
                 kInk, 1.0);
    // These lines are drawn after the hand's fill, so they lie on top of it.
    p.setPen(QPen(QColor(0xB0, 0x70, 0x40), 0.9));
    p.drawLine(QPointF(11, 11), QPointF(17, 11)); // the folded fingers
    p.drawLine(QPointF(11, 14.5), QPointF(17, 14.5));
    // The second chevron starts at x 20 and the first ends at 21. Uniting them makes one path with
    // a single outline.
    const QPainterPath arrows = chevron(8, 24, 15, 8, 5).united(chevron(20, 24, 15, 8, 5));
    fillOutlined(p, arrows, downwards(QColor(0x5C, 0x9D, 0xFF), QColor(0x12, 0x3E, 0xB8), 24, 39),
                 kInk, 1.0);
    return image;
}

QImage drawLadderArrow(bool up) {
    QImage image = transparentCanvas(kArrow, kArrow);
    QPainter p(&image);
    smoothPainting(p);
    // A grey square button with a light upper-left and a dark lower-right edge.
    p.fillRect(QRectF(0, 0, kArrow, kArrow), QColor(0xC0, 0xC0, 0xC0));
    // The white bevel is drawn first and the dark one second. Both pens are 2 wide and centred 1
    // px in, so the dark edges cover the white at the bottom-left and top-right corners.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(1, 1), QPointF(kArrow - 1, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, kArrow - 1));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.drawLine(QPointF(1, kArrow - 1), QPointF(kArrow - 1, kArrow - 1));
    p.drawLine(QPointF(kArrow - 1, 1), QPointF(kArrow - 1, kArrow - 1));
    QPainterPath triangle;
    // With up set, the apex is at y 5.5 and the base at 17.5; otherwise the two are swapped. The
    // base runs from x 4.5 to 18.5, so it is centred at 11.5 on the 23-wide button.
    const double top = up ? 5.5 : 17.5;
    const double base = up ? 17.5 : 5.5;
    triangle.moveTo(11.5, top);
    triangle.lineTo(18.5, base);
    triangle.lineTo(4.5, base);
    triangle.closeSubpath();
    fillOutlined(p, triangle, QColor(0x10, 0x30, 0xE0), QColor(0x00, 0x10, 0x60), 0.6);
    return image;
}

bool writeInfoPictures(const QString& folder) {
    // The result of mkpath is not checked. If the folder is missing, the saves below fail and the
    // function returns false.
    QDir().mkpath(folder);
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"info_terug.png", drawBackThroughDoorIcon()},
        {"info_volgende.png", drawNextPageIcon()},
        {"pijl_omhoog.png", drawLadderArrow(true)},
        {"pijl_omlaag.png", drawLadderArrow(false)},
    };
    bool ok = true;
    for (const auto& picture : pictures)
        ok = picture.image.save(folder + "/" + picture.file, "PNG") && ok;
    return ok;
}
