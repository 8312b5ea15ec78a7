/*
 * Draws the artwork of the ordering screens and writes it below a pictures folder. Each entry of
 * the children table goes through drawOrderChild, which layers a ChildFigure and a staircase of
 * three labelled blocks on one VectorSketch and returns its bytes, saved under the file name the
 * entry carries. The plant GIFs, the two arrow buttons and the length screen's background are
 * painted as QImages instead and written by writeGif or QImage::save. writeOrderingPictures runs
 * every writer even after one has failed and returns whether all of them succeeded.
 */
#include "OrderingPictures.h"

#include "ChildFigure.h"
#include "Children.h"
#include "DesignPictures.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QDir>
#include <QSaveFile>

namespace {

const QColor kInk(0x33, 0x2A, 0x28);

// Three blocks of a topic, largest first, and the child who has put them in order.
struct OrderChild {
    // Name the sketch is saved under, directly inside the pictures folder.
    const char* file;
    ChildLook look;
    // Labels written on the blocks, index 0 on the bottom block, which is the largest.
    const char* units[3];
    // Fill of each block, in the same order as units.
    QColor fills[3];
};

// The staircase of three blocks standing on the ground at `base`, largest at the bottom.
void drawBlocks(VectorSketch& s, QPointF base, const OrderChild& c) {
    // Edge lengths in pixels, bottom to top; each block is a square whose bottom edge rests on the
    // top of the block below it.
    const double sizes[3] = {104, 78, 54};
    // Worked through for a base at y 520: the blocks span y 416 to 520, 338 to 416 and 284 to 338,
    // all centred on base.x().
    double bottom = base.y();
    for (int i = 0; i < 3; ++i) {
        const double w = sizes[i];
        QPainterPath block;
        block.addRect(QRectF(base.x() - w / 2, bottom - w, w, w));
        s.shape(block, c.fills[i]);
        // The label is centred in its block and shrinks with it: 28, 22 and 16 pixels for i = 0, 1
        // and 2.
        s.text(QString::fromUtf8(c.units[i]), {base.x(), bottom - w / 2}, 28 - 6 * i,
               QColor(0, 0, 0xC0));
        // Raises the ground to the top of this block so that the next one stands on it.
        bottom -= w;
    }
}

QByteArray drawOrderChild(const OrderChild& c) {
    VectorSketch s(kChildWidth, kChildHeight);
    // The child stands right of the picture's middle, which keeps its left part free for the
    // blocks that reach over it on the mass screens. The right hand points up at the top of the
    // staircase.
    const QTransform place = childPlace(160, 150, 0.95);
    // The right arm's two points are in the same coordinates as the body, which `place` maps onto
    // the canvas when the child is drawn.
    const ChildFigure child(c.look, kLeftArmDown, {{84, 96}, {124, 60}});
    s.setTransform(place);
    child.drawBehind(s);
    child.drawBody(s);
    // Back to the identity, so the staircase is laid out in canvas pixels whatever the child's
    // place and scale.
    s.setTransform(QTransform());
    drawBlocks(s, {280, 520}, c);
    // The hands and head are drawn after the blocks so that they lie over the staircase, while the
    // body and what is behind it stay beneath.
    s.setTransform(place);
    child.drawHands(s);
    child.drawHead(s);
    return s.bytes();
}

// Fills for the first three children's blocks; the later children take kGreen for all three.
const QColor kRungs[7] = {QColor(0xC0, 0xC0, 0xFF), QColor(0x80, 0xFF, 0x80),
                          QColor(0xFF, 0xC0, 0xFF), QColor(0x00, 0xFF, 0xFF),
                          QColor(0xFF, 0xC0, 0xC0), QColor(0xC0, 0xFF, 0xC0),
                          QColor(0xFF, 0xFF, 0x80)};
const QColor kGreen(0x00, 0xE0, 0x00);

// clang-format off
const OrderChild kChildren[] = {
    {"kind19.wmf", {QColor(0xFF, 0xDB, 0xB8), QColor(0xF2, 0xC1, 0x4E), HairStyle::Ponytail, QColor(0xE9, 0x1E, 0x63), ShirtPrint::Star, QColor(0x3F, 0x51, 0xB5), Bottoms::Skirt, QColor(0x79, 0x55, 0x48), Qt::white},
     {"km", "m", "cm"}, {kRungs[0], kRungs[3], kRungs[5]}},
    {"kind33.wmf", {QColor(0x8D, 0x55, 0x24), QColor(0x1B, 0x12, 0x0E), HairStyle::Afro, QColor(0xFF, 0x98, 0x00), ShirtPrint::Stripes, QColor(0x26, 0x32, 0x38), Bottoms::Trousers, QColor(0xD3, 0x2F, 0x2F), Qt::white},
     {"kg", "g", "mg"}, {kRungs[0], kRungs[3], kRungs[6]}},
    {"kind28.wmf", {QColor(0xF1, 0xC2, 0x9A), QColor(0x5D, 0x40, 0x37), HairStyle::Bob, QColor(0x00, 0x96, 0x88), ShirtPrint::Pocket, QColor(0xFF, 0xC1, 0x07), Bottoms::Shorts, QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xEB, 0x3B)},
     {"hl", "l", "dl"}, {kRungs[1], kRungs[3], kRungs[4]}},
    {"kind20.wmf", {QColor(0xE0, 0xAC, 0x69), QColor(0x3E, 0x27, 0x23), HairStyle::Spiky, QColor(0x43, 0xA0, 0x47), ShirtPrint::Plain, QColor(0x5D, 0x40, 0x37), Bottoms::Trousers, QColor(0x21, 0x21, 0x21), Qt::white},
     {"2 km", "5 m", "9 cm"}, {kGreen, kGreen, kGreen}},
    {"kind35.wmf", {QColor(0xFF, 0xE0, 0xBD), QColor(0xB7, 0x1C, 0x1C), HairStyle::Curly, QColor(0x7E, 0x57, 0xC2), ShirtPrint::Star, QColor(0x00, 0x89, 0x7B), Bottoms::Shorts, QColor(0xFF, 0x57, 0x22), QColor(0xFF, 0xEB, 0x3B)},
     {"3 kg", "8 hg", "40 g"}, {kGreen, kGreen, kGreen}},
    {"kind30.wmf", {QColor(0x6D, 0x3B, 0x1E), QColor(0x14, 0x0C, 0x08), HairStyle::Braids, QColor(0xFF, 0xEB, 0x3B), ShirtPrint::Plain, QColor(0xE9, 0x1E, 0x63), Bottoms::Skirt, QColor(0x5E, 0x35, 0xB1), QColor(0xE9, 0x1E, 0x63)},
     {"5 l", "7 dl", "2 cl"}, {kGreen, kGreen, kGreen}},
    {"kind25.wmf", {QColor(0xC6, 0x86, 0x42), QColor(0x2A, 0x1B, 0x14), HairStyle::Short, QColor(0x79, 0x55, 0x48), ShirtPrint::Pocket, QColor(0x33, 0x69, 0x1E), Bottoms::Trousers, QColor(0x4E, 0x34, 0x2E), QColor(0x8B, 0xC3, 0x4A)},
     {"4 ha", "9 a", "6 ca"}, {kGreen, kGreen, kGreen}},
    {"kind26.wmf", {QColor(0xFF, 0xD5, 0xB0), QColor(0xFF, 0xB7, 0x4D), HairStyle::Puffs, QColor(0x03, 0xA9, 0xF4), ShirtPrint::Stripes, QColor(0xF4, 0x43, 0x36), Bottoms::Skirt, QColor(0x37, 0x47, 0x4F), QColor(0xFF, 0x40, 0x81)},
     {"1 m³", "3 dm³", "7 cm³"}, {kGreen, kGreen, kGreen}},
    {"kind23.wmf", {QColor(0xE8, 0xB9, 0x8A), QColor(0x4E, 0x34, 0x2E), HairStyle::Curly, QColor(0xF4, 0x51, 0x1E), ShirtPrint::Plain, QColor(0x15, 0x65, 0xC0), Bottoms::Trousers, QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xCA, 0x28)},
     {"6 m²", "8 dm²", "5 cm²"}, {kGreen, kGreen, kGreen}},
};
// clang-format on

// A plant in a terracotta pot, from the colour emoji font, standing on the window's grey.
QImage drawPlant(char32_t emoji, int width, int height) {
    QImage image = transparentCanvas(width, height);
    QPainter p(&image);
    smoothPainting(p);
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The glyph is sized to the smaller side less 12 pixels of margin: a 137 by 145 plant is drawn
    // 125 pixels high, centred.
    font.setPixelSize(std::min(width, height) - 12);
    p.setFont(font);
    // fromUcs4 with a length of 1 turns the single code point, which lies above the 16-bit range,
    // into its surrogate pair.
    p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QString::fromUcs4(&emoji, 1));
    return image;
}

// A grey button with a big blue arrow, pointing left or right.
QImage drawSideArrow(bool left) {
    constexpr int kSize = 42;
    QImage image = transparentCanvas(kSize, kSize);
    QPainter p(&image);
    smoothPainting(p);
    p.fillRect(QRectF(0, 0, kSize, kSize), QColor(0xC0, 0xC0, 0xC0));
    // Light lines on the top and left edges and dark ones on the bottom and right give the button
    // a raised rim.
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(1, 1), QPointF(kSize - 1, 1));
    p.drawLine(QPointF(1, 1), QPointF(1, kSize - 1));
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 2));
    p.drawLine(QPointF(1, kSize - 1), QPointF(kSize - 1, kSize - 1));
    p.drawLine(QPointF(kSize - 1, 1), QPointF(kSize - 1, kSize - 1));
    QPainterPath arrow;
    // The path is built pointing left, its tip at (6, 21), halfway down the 42-pixel button.
    arrow.moveTo(6, 21);
    arrow.lineTo(20, 7);
    arrow.lineTo(20, 15);
    arrow.lineTo(35, 15);
    arrow.lineTo(35, 27);
    arrow.lineTo(20, 27);
    arrow.lineTo(20, 35);
    arrow.closeSubpath();
    // For the right arrow the path is mirrored about the button's vertical middle: x becomes 42 -
    // x, so the tip moves to (36, 21).
    if (!left)
        arrow = QTransform(-1, 0, 0, 1, kSize, 0).map(arrow);
    fillOutlined(p, arrow, QColor(0x10, 0x30, 0xE0), QColor(0x00, 0x10, 0x60), 1.2);
    return image;
}

// The first length screen's own background: the exercise background with a yellow folding rule
// lying on the grey below the tool bar's row, marked in centimetres, its two ends rounded off
// well inside the picture.
QImage drawLengthBackground() {
    // Paints over the shared exercise background, so the rule lies on top of everything in it.
    QImage image = drawExerciseBackground();
    QPainter p(&image);
    smoothPainting(p);
    // 134 millimetres at 4 pixels each: the rule is 536 pixels long and 22 high.
    const QRectF rule(292, 555, 134 * 4, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28)); // its shadow on the floor
    // The shadow goes first, 3 pixels right and 2 down, so the rule covers all of it except a rim
    // along its lower right.
    p.drawRoundedRect(rule.translated(3, 2), 5, 5);
    p.setPen(QPen(QColor(0xC8, 0xA4, 0x3C), 1.5));
    p.setBrush(QColor(0xFF, 0xF3, 0xB0));
    p.drawRoundedRect(rule, 5, 5);
    p.setFont(boldFont(11));
    // Ticks run from 1 to 133 mm, leaving both rounded ends bare; a tick is 9 pixels at each
    // centimetre, 6 at each half and 3.5 otherwise. For example, mm 20 lies at x 372 with a
    // 9-pixel tick and the label "2".
    for (int mm = 1; mm < 134; ++mm) {
        const double x = rule.left() + mm * 4.0;
        const double length = mm % 10 == 0 ? 9 : (mm % 5 == 0 ? 6 : 3.5);
        p.setPen(QPen(QColor(0x8A, 0x6D, 0x1E), 1));
        p.drawLine(QPointF(x, rule.top() + 1), QPointF(x, rule.top() + 1 + length));
        // The centimetre number goes in a 24 by 13 box under its tick; if it does not fit,
        // writeInBox reports it as a misfit under the name "ruler".
        if (mm % 10 == 0)
            writeInBox(p, QStringLiteral("ruler"), QRectF(x - 12, rule.top() + 9, 24, 13),
                       QString::number(mm / 10));
    }
    return image;
}

bool save(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and replaces `path` only on commit; the chain stops at
    // the first failing step, so a short write is never committed.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

bool writeOrderingPictures(const QString& pictures) {
    // Making the design folder also makes the pictures folder itself, where the WMF and GIF files
    // go.
    QDir().mkpath(pictures + "/design");
    bool ok = true;
    // The save stands before `&& ok`, so every file is still attempted after an earlier failure,
    // while any failure keeps ok false.
    for (const OrderChild& c : kChildren)
        ok = save(pictures + "/" + c.file, drawOrderChild(c)) && ok;
    ok = writeGif(drawPlant(U'\U0001FAB4', 137, 145), pictures + "/plant01.gif") && ok;
    ok = writeGif(drawPlant(U'\U0001F33B', 121, 145), pictures + "/plant02.gif") && ok;
    ok = drawSideArrow(true).save(pictures + "/design/pijl_links.png", "PNG") && ok;
    ok = drawSideArrow(false).save(pictures + "/design/pijl_rechts.png", "PNG") && ok;
    ok = drawLengthBackground().save(pictures + "/design/oefening_achtergrond_lengte.png", "PNG") &&
         ok;
    return ok;
}
