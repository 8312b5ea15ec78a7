// The content sort's pictures: the objects from the colour emoji font, the bin, and a child
// carrying a bucket beside the list.
#include "FigureExercisePictures.h"

#include "../../src/exercises/figures/ContentSortRules.h"
#include "ChildFigure.h"
#include "FigureParts.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QSaveFile>

namespace {
// An emoji centred on a transparent picture of the given size.
QImage drawEmoji(char32_t emoji, int width, int height) {
    QImage image = transparentCanvas(width, height);
    QPainter p(&image);
    smoothPainting(p);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(std::min(width, height) - 16);
    p.setFont(font);
    p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QString::fromUcs4(&emoji, 1));
    return image;
}

// A girl carrying a bucket of water, with a watering can on the grass: 273 x 185, shown
// stretched beside the bin.
QByteArray drawBucketChild() {
    VectorSketch s(273, 185);
    const ChildLook look{
        QColor(0xFF, 0xDB, 0xC0), QColor(0xE0, 0x8A, 0x2E), HairStyle::Ponytail,
        QColor(0xAB, 0x47, 0xBC), ShirtPrint::Stripes,      QColor(0x1E, 0x88, 0xE5),
        Bottoms::Shorts,          QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0xEB, 0x3B)};
    QPainterPath grass;
    grass.addRoundedRect(QRectF(4, 160, 265, 22), 10, 10);
    s.shape(grass, QColor(0x81, 0xC7, 0x84), 0);
    const QTransform place = [] {
        QTransform t = QTransform::fromTranslate(92, 42);
        t.scale(0.42, 0.42);
        return t;
    }();
    const ChildFigure girl(look, kLeftArmDown, {{60, 130}, {70, 176}});
    s.setTransform(place);
    girl.drawBehind(s);
    girl.drawBody(s);
    s.setTransform(QTransform());
    const QPointF hand = place.map(QPointF(70, 176));
    QPainterPath bucket;
    bucket.moveTo(hand + QPointF(-14, 8));
    bucket.lineTo(hand + QPointF(14, 8));
    bucket.lineTo(hand + QPointF(10, 36));
    bucket.lineTo(hand + QPointF(-10, 36));
    bucket.closeSubpath();
    s.stroke(polyline({hand + QPointF(-13, 8), hand + QPointF(0, -4), hand + QPointF(13, 8)}),
             QColor(0x60, 0x60, 0x60), 2);
    s.shape(bucket, QColor(0xFF, 0x70, 0x43));
    QPainterPath water;
    water.addEllipse(hand + QPointF(0, 9), 13, 3);
    s.shape(water, QColor(0x4F, 0xC3, 0xF7), 1);
    s.setTransform(place);
    girl.drawHands(s);
    girl.drawHead(s);
    return s.bytes();
}
} // namespace

bool writeContentSortPictures(const QString& folder) {
    bool ok = true;
    for (const ContentSortRules::Object& o : ContentSortRules::kObjects)
        ok = writeGif(drawEmoji(o.emoji, 152, 148), folder + "/" + o.picture) && ok;
    ok = writeGif(drawEmoji(0x1F5D1, 167, 188), folder + "/afvalbak.gif") && ok;
    QSaveFile child(folder + "/kind32.wmf");
    const QByteArray bytes = drawBucketChild();
    ok = child.open(QIODevice::WriteOnly) && child.write(bytes) == bytes.size() && child.commit() &&
         ok;
    return ok;
}
