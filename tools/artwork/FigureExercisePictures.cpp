// Blocks in oblique view and flat figures, each with its measures written along its sides, and
// two children: one with a stack of blue blocks (volume), one with a coloured floor plan (area).
#include "FigureExercisePictures.h"

#include "../../src/exercises/figures/FigureCatalogue.h"
#include "ChildFigure.h"
#include "Children.h"
#include "FigureParts.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {
using FigureCatalogue::Figure;
using FigureCatalogue::Kind;

constexpr int kSide = 193; // 2895 twips: the figure's box on the screen
const QColor kInk(0x20, 0x20, 0x30);
const QColor kBlue(0x1E, 0x6F, 0xE8);
const QColor kPartColours[3] = {QColor(0xE5, 0x39, 0x35), QColor(0x43, 0xA0, 0x47),
                                QColor(0xFD, 0xC0, 0x24)};
const QColor kFlatColours[4] = {QColor(0x1E, 0x88, 0xE5), QColor(0xE5, 0x39, 0x35),
                                QColor(0x43, 0xA0, 0x47), QColor(0xAB, 0x47, 0xBC)};

QString number(double v) {
    QString s = QString::number(v, 'f', 2);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith('.')))
        s.chop(1);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString measureText(const Figure& f, int i) {
    return number(f.m[i]) + QLatin1Char(' ') + QString::fromLatin1(f.unit);
}

// The card's face, inside its border: where the measures of a block or rectangle must stay.
const QRectF kCardFace(3, 3, kSide - 6, kSide - 6);

void label(QPainter& p, TextPlacer& placer, const QString& text, QPointF centre) {
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    placer.write(p, text, boldFont(13), centre, kCardFace);
}

// A card the figure stands on, so that it reads well on any background.
void drawCard(QPainter& p) {
    p.setPen(QPen(QColor(0x90, 0x90, 0xA0), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1, 1, kSide - 2, kSide - 2), 10, 10);
}

void drawFace(QPainter& p, const QPolygonF& face, const QColor& fill) {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(face);
}

QImage drawBlock(const Figure& f) {
    QImage image = transparentCanvas(kSide, kSide);
    QPainter p(&image);
    smoothPainting(p);
    drawCard(p);
    const double length = f.m[0], depth = f.m[1], height = f.m[2];
    const double slant = 0.5; // the depth runs back at 45 degrees, half as long
    const double spanX = length + depth * slant * 0.7071;
    const double spanY = height + depth * slant * 0.7071;
    // Room is left free for the height on the left, the depth on the right and the length below.
    const QRectF room(46, 14, kSide - 46 - 46, kSide - 14 - 32);
    const double scale = std::min(room.width() / spanX, room.height() / spanY);
    const QPointF d(depth * slant * 0.7071 * scale, -depth * slant * 0.7071 * scale);
    const double w = length * scale, h = height * scale;
    const QPointF frontTopLeft(room.left() + (room.width() - spanX * scale) / 2,
                               room.top() - d.y() + (room.height() - spanY * scale) / 2);
    const QRectF front(frontTopLeft, QSizeF(w, h));
    drawFace(
        p,
        QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}),
        kBlue.lighter(135));
    drawFace(p,
             QPolygonF({front.topRight(), front.topRight() + d, front.bottomRight() + d,
                        front.bottomRight()}),
             kBlue.darker(125));
    drawFace(p, QPolygonF(front), kBlue);
    TextPlacer placer(QString::fromLatin1(f.picture));
    label(p, placer, measureText(f, 0), QPointF(front.center().x(), front.bottom() + 13));
    label(p, placer, measureText(f, 2), QPointF(front.left() - 23, front.center().y()));
    const QPointF depthMiddle = front.bottomRight() + d / 2;
    label(p, placer, measureText(f, 1), depthMiddle + QPointF(22, 6));
    return image;
}

QImage drawRectangle(const Figure& f, const QColor& fill) {
    QImage image = transparentCanvas(kSide, kSide);
    QPainter p(&image);
    smoothPainting(p);
    drawCard(p);
    const double scale = std::min(120 / f.m[0], 120 / f.m[1]);
    const double w = f.m[0] * scale, h = f.m[1] * scale;
    const QRectF box(52 + (120 - w) / 2, 22 + (120 - h) / 2, w, h);
    p.setPen(QPen(kInk, 2));
    p.setBrush(fill);
    p.drawRect(box);
    TextPlacer placer(QString::fromLatin1(f.picture));
    label(p, placer, measureText(f, 0), QPointF(box.center().x(), box.bottom() + 14));
    label(p, placer, measureText(f, 1), QPointF(box.left() - 25, box.center().y()));
    return image;
}

// A measure written on a picture: the letters and the room they take, their tag included.
struct PlacedMeasure {
    QPainterPath letters;
    QRectF room;
    bool tagged = false;
};

bool clearOf(const QRectF& room, const QList<QRectF>& taken) {
    return std::none_of(taken.begin(), taken.end(),
                        [&room](const QRectF& t) { return room.intersects(t); });
}

PlacedMeasure measureAt(const QString& text, double size, QPointF centre, double turn = 0) {
    PlacedMeasure m;
    m.letters = centredText(text, boldFont(size), centre);
    if (turn != 0)
        m.letters = QTransform()
                        .translate(centre.x(), centre.y())
                        .rotate(turn)
                        .translate(-centre.x(), -centre.y())
                        .map(m.letters);
    m.room = m.letters.boundingRect();
    return m;
}

// A part's height, in the first place where it is read whole: inside the part on its tag, in
// smaller type if need be, or written upwards inside it; else above the part or beside the outer
// ones, clear of every part and of every measure written before; else inside in small type.
std::optional<PlacedMeasure> placeHeight(const QString& text, const QRectF& part,
                                         const QList<QRectF>& taken) {
    const QRectF inside = part.adjusted(2, 2, -2, -2);
    auto within = [&](std::initializer_list<double> sizes) -> std::optional<PlacedMeasure> {
        for (double size : sizes)
            for (double turn : {0.0, -90.0}) {
                PlacedMeasure m = measureAt(text, size, part.center(), turn);
                m.room.adjust(-3, -2, 3, 2);
                m.tagged = true;
                if (inside.contains(m.room))
                    return m;
            }
        return std::nullopt;
    };
    if (auto m = within({11, 10, 9}))
        return m;
    const QRectF card(4, 4, kSide - 8, kSide - 8);
    for (double size : {11.0, 10.0, 9.0}) {
        const QRectF ink = measureAt(text, size, {}).room;
        const QPointF places[] = {{part.center().x(), part.top() - 4 - ink.height() / 2},
                                  {part.right() + 4 + ink.width() / 2, part.center().y()},
                                  {part.left() - 4 - ink.width() / 2, part.center().y()}};
        for (const QPointF& at : places) {
            PlacedMeasure m = measureAt(text, size, at);
            if (card.contains(m.room) && clearOf(m.room.adjusted(-1, -1, 1, 1), taken))
                return m;
        }
    }
    return within({8});
}

void drawMeasure(QPainter& p, const PlacedMeasure& m) {
    p.setPen(Qt::NoPen);
    if (m.tagged) {
        p.setBrush(QColor(255, 255, 255, 215));
        p.drawRoundedRect(m.room, 4, 4);
    }
    p.setBrush(kInk);
    p.drawPath(m.letters);
}

// Three rectangles side by side on one base line, each with its width under it and its height
// written inside it where that reads well. Gives a null picture when a measure finds no place.
QImage drawThreeParts(const Figure& f) {
    QImage image = transparentCanvas(kSide, kSide);
    QPainter p(&image);
    smoothPainting(p);
    drawCard(p);
    const double total = f.m[0] + f.m[2] + f.m[4];
    const double tallest = std::max({f.m[1], f.m[3], f.m[5]});
    const double scale = std::min(171 / total, 130 / tallest);
    double left = (kSide - total * scale) / 2;
    const double base = 24 + (130 + tallest * scale) / 2;
    QList<QRectF> taken;
    for (int i = 0; i < 3; ++i) {
        const double w = f.m[2 * i] * scale, h = f.m[2 * i + 1] * scale;
        const QRectF part(left, base - h, w, h);
        p.setPen(QPen(kInk, 2));
        p.setBrush(kPartColours[i]);
        p.drawRect(part);
        taken << part.adjusted(-1, -1, 1, 1);
        left += w;
    }
    const QList<QRectF> parts = taken;
    for (int i = 0; i < 3; ++i) {
        PlacedMeasure width =
            measureAt(measureText(f, 2 * i), 11, {parts[i].center().x(), base + 12 + (i % 2) * 13});
        // A width near the card's edge moves in, so that it stays on the card.
        const double shift =
            std::max(6 - width.room.left(), 0.0) + std::min(kSide - 6 - width.room.right(), 0.0);
        width.letters.translate(shift, 0);
        width.room.translate(shift, 0);
        if (!clearOf(width.room, taken))
            return {};
        drawMeasure(p, width);
        taken << width.room;
    }
    for (int i = 0; i < 3; ++i) {
        const std::optional<PlacedMeasure> height =
            placeHeight(measureText(f, 2 * i + 1), parts[i].adjusted(1, 1, -1, -1), taken);
        if (!height)
            return {};
        drawMeasure(p, *height);
        taken << height->room;
    }
    return image;
}

QByteArray drawVolumeChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xF1, 0xC2, 0x9A), QColor(0x3E, 0x27, 0x23), HairStyle::Spiky,
        QColor(0x26, 0xA6, 0x9A), ShirtPrint::Pocket,       QColor(0x5D, 0x40, 0x37),
        Bottoms::Shorts,          QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xCA, 0x28)};
    const QTransform place = childPlace(250, 170, 1.0);
    const ChildFigure boy(look, {{-74, 130}, {-108, 166}}, kRightArmDown);
    s.setTransform(place);
    boy.drawBehind(s);
    boy.drawBody(s);
    s.setTransform(QTransform());
    // A long blue block with a cube on it: "how much fits in?"
    auto block = [&s](QPointF at, double w, double h, double depth, const QColor& c) {
        const QPointF d(depth, -depth);
        QPainterPath top, side, front;
        top.addPolygon(QPolygonF({at, at + d, at + d + QPointF(w, 0), at + QPointF(w, 0), at}));
        side.addPolygon(
            QPolygonF({at + QPointF(w, 0), at + d + QPointF(w, 0), at + d + QPointF(w, h),
                       at + QPointF(w, h), at + QPointF(w, 0)}));
        front.addRect(QRectF(at, QSizeF(w, h)));
        s.shape(top, c.lighter(135));
        s.shape(side, c.darker(125));
        s.shape(front, c);
    };
    block({16, 440}, 130, 70, 20, kBlue);
    block({46, 378}, 56, 56, 16, QColor(0xFD, 0xC0, 0x24));
    s.text(QStringLiteral("cm³"), {82, 478}, 26, Qt::white);
    s.setTransform(place);
    boy.drawHands(s);
    boy.drawHead(s);
    return s.bytes();
}

QByteArray drawAreaChild() {
    VectorSketch s(kChildWidth, kChildHeight);
    const ChildLook look{
        QColor(0xC6, 0x86, 0x42), QColor(0x1B, 0x1B, 0x1B), HairStyle::Puffs,
        QColor(0xEC, 0x40, 0x7A), ShirtPrint::Star,         QColor(0x3F, 0x51, 0xB5),
        Bottoms::Skirt,           QColor(0x6D, 0x4C, 0x41), QColor(0xFF, 0xEB, 0x3B)};
    const QTransform place = childPlace(252, 200, 1.0);
    const ChildFigure girl(look, {{-72, 120}, {-104, 150}}, kRightArmDown);
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    // A sheet with a coloured floor plan of three rooms, held up beside her.
    QPainterPath sheet;
    sheet.addRect(QRectF(8, 300, 146, 120));
    s.shape(sheet, Qt::white);
    const QRectF rooms[3] = {{16, 336, 44, 76}, {60, 368, 54, 44}, {114, 310, 32, 102}};
    for (int i = 0; i < 3; ++i) {
        QPainterPath room;
        room.addRect(rooms[i]);
        s.shape(room, kPartColours[i]);
    }
    s.text(QStringLiteral("m²"), {38, 318}, 22, kInk);
    s.setTransform(place);
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}

bool saveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

bool writeFigureExercisePictures(const QString& folder) {
    QDir().mkpath(folder);
    bool ok = true;
    for (const Figure& f : FigureCatalogue::kBlocks)
        ok = writeGif(drawBlock(f), folder + "/" + f.picture) && ok;
    int i = 0;
    for (const Figure& f : FigureCatalogue::kRectangles)
        ok = writeGif(drawRectangle(f, kFlatColours[i++ % 4]), folder + "/" + f.picture) && ok;
    for (const Figure& f : FigureCatalogue::kThreeParts) {
        const QImage picture = drawThreeParts(f);
        if (picture.isNull())
            qWarning("%s: a measure finds no place where it is read whole", f.picture);
        ok = !picture.isNull() && writeGif(picture, folder + "/" + f.picture) && ok;
    }
    ok = saveBytes(folder + "/kind27.wmf", drawVolumeChild()) && ok;
    ok = saveBytes(folder + "/kind24.wmf", drawAreaChild()) && ok;
    return writeContentSortPictures(folder) && ok;
}
