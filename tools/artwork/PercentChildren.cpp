// The children beside the percent exercises and the vats: a girl with a board of blocks, a boy
// with a chequered board, and two children beside a barrel with its level marked.
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"
#include "PercentExercisePictures.h"

namespace {
const QColor kInk(0x33, 0x2A, 0x28);
const QColor kBlock(0xFF, 0x8F, 0x00);
const QColor kEmpty(0xFF, 0xF8, 0xE1);
const QColor kGreen(0x00, 0xE6, 0x00);

// A board of 4 by 4 blocks held up, the lower `filled` of them coloured.
void drawBoard(VectorSketch& s, QRectF board, int filled, const QColor& fill) {
    QPainterPath frame;
    // A frame 6 pixels larger than the board on every side, drawn first so the cells lie over it.
    frame.addRoundedRect(board.adjusted(-6, -6, 6, 6), 6, 6);
    s.shape(frame, QColor(0x8D, 0x6E, 0x63));
    const double w = board.width() / 4, h = board.height() / 4;
    for (int i = 0; i < 16; ++i) {
        // Cells count from the bottom row up and left to right: i 0 to 3 is the bottom row, so a
        // `filled` of 8 colours the lower two rows.
        const int row = 3 - i / 4, column = i % 4;
        QPainterPath cell;
        cell.addRect(QRectF(board.left() + column * w, board.top() + row * h, w, h));
        s.shape(cell, i < filled ? fill : kEmpty, 1);
    }
}

// A wooden barrel with a window that shows its liquid, and a scale beside it.
void drawBarrel(VectorSketch& s, QRectF body, double fullShare, const QColor& liquid) {
    QPainterPath barrel;
    barrel.addRoundedRect(body, 18, 18);
    s.shape(barrel, QColor(0xA1, 0x88, 0x7F));
    // The window keeps the middle 40 % of the barrel's width and stays 16 pixels from its top and
    // bottom.
    const QRectF glass = body.adjusted(body.width() * 0.3, 16, -body.width() * 0.3, -16);
    QPainterPath window;
    window.addRect(glass);
    s.shape(window, QColor(0xE3, 0xF2, 0xFD), 2);
    QPainterPath level;
    // The liquid rises from the window's bottom by fullShare of its height: for a body 200 high
    // the window is 168 high, and 0.75 of that fills 126 pixels.
    level.addRect(QRectF(glass.left(), glass.bottom() - glass.height() * fullShare, glass.width(),
                         glass.height() * fullShare));
    s.shape(level, liquid, 2);
    // Eleven marks at tenths of the window's height; marks 0, 5 and 10 reach 20 pixels past the
    // glass instead of 12 and are thicker.
    for (int i = 0; i <= 10; ++i) {
        const double y = glass.bottom() - glass.height() * i / 10;
        s.stroke(polyline({{glass.right() + 4, y}, {glass.right() + (i % 5 ? 12 : 20), y}}), kInk,
                 i % 5 ? 1.2 : 2.5);
    }
    // Two hoops across the barrel, 10 pixels inside its top and bottom.
    for (const double y : {body.top() + 10, body.bottom() - 10})
        s.stroke(polyline({{body.left() + 4, y}, {body.right() - 4, y}}), kInk, 3);
}

// Drawn for a place about twice as wide as high, on the canvas that all the children share:
// the screen stretches it back.
QByteArray drawBarrelChild(const ChildLook& look, const QColor& liquid) {
    VectorSketch s(kChildWidth, kChildHeight);
    // Maps a 497 by 241 drawing space onto the whole child canvas, so everything drawn below is
    // laid out in that space.
    const QTransform wide = QTransform::fromScale(kChildWidth / 497.0, kChildHeight / 241.0);
    s.setTransform(wide);
    drawBarrel(s, QRectF(40, 28, 170, 200), 0.75, liquid);
    // Composed so that the child is first placed in the 497 by 241 space and then stretched along
    // with the barrel.
    const QTransform place = childPlace(360, 44, 0.62) * wide;
    const ChildFigure child(look, {{-80, 100}, {-118, 80}}, kRightArmDown);
    s.setTransform(place);
    child.draw(s);
    return s.bytes();
}
} // namespace

QByteArray drawBlocksChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xF5, 0xCB, 0xA7), QColor(0xE6, 0x9A, 0x28), HairStyle::Ponytail,
        QColor(0x7E, 0x57, 0xC2), ShirtPrint::Star,         QColor(0x1E, 0x88, 0xE5),
        Bottoms::Skirt,           QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xEB, 0x3B)};
    const QTransform place = childPlace(128, 170, 1.08);
    const QPointF hand(96, 40);
    const ChildFigure girl(look, kLeftArmDown, {{80, 100}, hand});
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    // The hand's position on the canvas: the board, drawn without the child's transform, starts 20
    // pixels left of the hand and ends 20 pixels above it.
    const QPointF at = place.map(hand);
    drawBoard(s, QRectF(at.x() - 20, at.y() - 150, 130, 130), 8, kBlock);
    // The label is centred over the board: at.x() + 45 is the board's middle (at.x() - 20 + 65),
    // 26 pixels above its top; 8 of 16 cells make the 50 % it shows.
    s.text(QStringLiteral("50 %"), {at.x() + 45, at.y() - 176}, 26, QColor(0xC6, 0x28, 0x28));
    s.setTransform(place);
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}

QByteArray drawGridChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0x8D, 0x55, 0x24), QColor(0x1B, 0x1B, 0x1B), HairStyle::Curly,
        QColor(0xFF, 0xA7, 0x26), ShirtPrint::Stripes,      QColor(0x37, 0x47, 0x4F),
        Bottoms::Trousers,        QColor(0x43, 0xA0, 0x47), QColor(0xFF, 0xFF, 0xFF)};
    const QTransform place = childPlace(128, 170, 1.08);
    const QPointF hand(92, 36);
    const ChildFigure boy(look, kLeftArmDown, {{78, 96}, hand});
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    const QPointF at = place.map(hand);
    // 4 of 16 cells for the 25 % above it; at.x() + 32 is again the board's middle (at.x() - 30 +
    // 62).
    drawBoard(s, QRectF(at.x() - 30, at.y() - 140, 124, 124), 4, kGreen);
    s.text(QStringLiteral("25 %"), {at.x() + 32, at.y() - 166}, 26, QColor(0x2E, 0x7D, 0x32));
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}

QByteArray drawVatChild() {
    const ChildLook look{
        QColor(0xF1, 0xC2, 0x7D), QColor(0x4E, 0x34, 0x2E), HairStyle::Bob,
        QColor(0x26, 0xA6, 0x9A), ShirtPrint::Pocket,       QColor(0x5C, 0x6B, 0xC0),
        Bottoms::Trousers,        QColor(0x8D, 0x6E, 0x63), QColor(0xFF, 0x70, 0x43)};
    // Both vat children go through drawBarrelChild and differ only in their look and the colour of
    // the liquid.
    return drawBarrelChild(look, QColor(0xE5, 0x39, 0x35));
}

QByteArray drawLitreVatChild() {
    const ChildLook look{
        QColor(0xC6, 0x8C, 0x53), QColor(0x21, 0x21, 0x21), HairStyle::Spiky,
        QColor(0xEC, 0x40, 0x7A), ShirtPrint::Plain,        QColor(0x42, 0x42, 0x42),
        Bottoms::Shorts,          QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xFF, 0xFF)};
    return drawBarrelChild(look, QColor(0x29, 0xB6, 0xF6));
}
