/*
 * Paints the pictures of the percent exercises and writes them below a stage folder. Pictures
 * built from emoji go through emojiPicture, which renders one glyph at a fixed size and scales it
 * into place; the percent fields, round buttons and choice face are drawn from plain shapes and
 * gradients. writePercentExercisePictures creates the Beeld and Beeld4 folders and writes every
 * picture as GIF, PNG or, for the children's sketches, raw WMF bytes. It keeps going past a failed
 * write and returns whether all of them succeeded.
 */
#include "PercentExercisePictures.h"

#include "GifWriter.h"
#include "PaintKit.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSaveFile>

namespace {
const QColor kInk(0x30, 0x30, 0x38);

// The colour emoji font has one bitmap size: draw it there and scale the result.
QImage emojiPicture(const QString& emoji, int width, int height, int size) {
    // The glyph is rendered at 109 pixels in a 136-pixel square; the result is then scaled to a
    // `size` by `size` square centred in width by height.
    QImage glyph = transparentCanvas(136, 136);
    {
        QPainter g(&glyph);
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(109);
        g.setFont(font);
        g.drawText(QRectF(0, 0, 136, 136), Qt::AlignCenter, emoji);
    }
    QImage image = transparentCanvas(width, height);
    QPainter p(&image);
    smoothPainting(p);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF((width - size) / 2.0, (height - size) / 2.0, size, size), glyph);
    return image;
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

QImage drawPercentField(int picture) {
    // Opaque and filled white, unlike the transparent canvases the other pictures start from.
    QImage image(225, 233, QImage::Format_ARGB32);
    image.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter p(&image);
    smoothPainting(p);
    // Ten cells of 20.5 pixels make 205; from the origin (10, 14) the grid ends at (215, 219),
    // inside the 225 by 233 picture.
    const double cell = 20.5;
    const QPointF origin(10, 14);
    const int filled = 2 * picture;
    for (int i = 0; i < 100; ++i) {
        // Blocks count from the bottom row up and left to right: picture 13 fills 26 blocks, the
        // bottom two rows and six of the third.
        const int row = 9 - i / 10, column = i % 10;
        const QRectF block(origin + QPointF(column * cell, row * cell), QSizeF(cell, cell));
        if (i < filled) {
            QLinearGradient shade(block.topLeft(), block.bottomRight());
            shade.setColorAt(0, QColor(0xFF, 0xB7, 0x4D));
            shade.setColorAt(1, QColor(0xE6, 0x51, 0x00));
            p.setBrush(shade);
        } else {
            p.setBrush(QColor(0xE3, 0xF2, 0xFD));
        }
        p.setPen(QPen(QColor(0x90, 0xA4, 0xAE), 1));
        // Inset by half a pixel so each 1-pixel border stays inside its own cell.
        p.drawRect(block.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // The heavy frame is drawn last, over the outer edges of the cells.
    p.drawRect(QRectF(origin, QSizeF(10 * cell, 10 * cell)));
    return image;
}

QImage drawRoundButton(int number) {
    static const QColor kFaces[4] = {QColor(0x1A, 0x23, 0x7E), QColor(0xD3, 0x2F, 0x2F),
                                     QColor(0xFF, 0xF5, 0x9D), QColor(0x2E, 0x7D, 0x32)};
    // Clamped so that any number picks a face: 0 or less gives the first, 5 or more the last.
    const QColor face = kFaces[std::clamp(number, 1, 4) - 1];
    QImage image = transparentCanvas(97, 97);
    QPainter p(&image);
    smoothPainting(p);
    // The highlight is centred up and left of the button's middle (48.5, 48.5) and fades into the
    // plain face at radius 70.
    QRadialGradient shine(QPointF(36, 32), 70);
    shine.setColorAt(0, face.lighter(150));
    shine.setColorAt(1, face);
    p.setPen(QPen(kInk, 3));
    p.setBrush(shine);
    p.drawEllipse(QRectF(4, 4, 89, 89));
    p.setPen(QPen(face.darker(140), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(12, 12, 73, 73));
    return image;
}

QImage drawChoiceFace() {
    QImage image = transparentCanvas(121, 50);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient face(0, 0, 0, 50);
    face.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
    face.setColorAt(1, QColor(0xFF, 0xE0, 0x82));
    p.setPen(QPen(QColor(0x00, 0x00, 0xC0), 2.5));
    p.setBrush(face);
    // Inset 2 pixels so the 2.5-pixel pen stays inside the 121 by 50 canvas.
    p.drawRoundedRect(QRectF(2, 2, 117, 46), 12, 12);
    return image;
}

// The top left stays free for "Kopen ?" and "Betalen ?", which stand over the picture.
QImage drawWonderingChild() {
    QImage image = transparentCanvas(297, 401);
    QPainter p(&image);
    smoothPainting(p);
    // The emoji's 297 by 351 area starts 50 pixels down and so ends at the picture's bottom edge,
    // 401; the 230-pixel glyph is centred in it.
    p.drawImage(QPointF(0, 50), emojiPicture(QString::fromUcs4(U"\U0001F914", 1), 297, 351, 230));
    p.setPen(Qt::NoPen);
    const struct {
        QPointF at;
        double size;
        QColor colour;
    } marks[] = {{{255, 110}, 90, QColor(0x1E, 0x88, 0xE5)},
                 {{35, 190}, 60, QColor(0xE5, 0x39, 0x35)},
                 {{250, 360}, 60, QColor(0x43, 0xA0, 0x47)},
                 {{50, 365}, 50, QColor(0xFF, 0x8F, 0x00)}};
    // The question marks come after the emoji so that they lie over it.
    for (const auto& m : marks) {
        p.setBrush(m.colour);
        p.drawPath(centredText(QStringLiteral("?"), boldFont(m.size), m.at));
    }
    return image;
}

QImage drawSportsCar() {
    QImage image = emojiPicture(QString::fromUcs4(U"\U0001F3CE", 1), 473, 217, 260);
    QPainter p(&image);
    smoothPainting(p);
    // A price tag with a discount on the car.
    QPainterPath tag;
    tag.addRoundedRect(QRectF(330, 20, 130, 60), 10, 10);
    fillOutlined(p, tag, QColor(0xFF, 0xEB, 0x3B), kInk, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD3, 0x2F, 0x2F));
    // Centred on the tag's middle, (395, 50).
    p.drawPath(centredText(QStringLiteral("-20 %"), boldFont(34), QPointF(395, 50)));
    return image;
}

// A shopping trolley full of things bought in the sale.
QImage drawTrolley() {
    QImage image = transparentCanvas(233, 249);
    QPainter p(&image);
    smoothPainting(p);
    const struct {
        char32_t emoji;
        QRectF place;
    } goods[] = {{U'\U0001F4E6', {62, 20, 90, 90}},   // a parcel
                 {U'\U0001F45F', {120, 40, 80, 80}},  // shoes
                 {U'\U0001F9F8', {40, 56, 80, 80}},   // a teddy bear
                 {U'\U0001F3B8', {100, 70, 70, 70}}}; // a guitar
    // The goods go first at glyph scale and are fitted into their places; the trolley is drawn
    // after them, so it lies in front of them.
    for (const auto& g : goods) {
        const QImage item = emojiPicture(QString::fromUcs4(&g.emoji, 1), 136, 136, 136);
        p.drawImage(g.place, item);
    }
    p.drawImage(QPointF(0, 12), emojiPicture(QString::fromUcs4(U"\U0001F6D2", 1), 233, 237, 237));
    return image;
}

bool writePercentExercisePictures(const QString& stage) {
    const QString beeld = stage + QStringLiteral("/Beeld");
    const QString beeld4 = stage + QStringLiteral("/Beeld4");
    QDir().mkpath(beeld4);
    QDir().mkpath(beeld + QStringLiteral("/design"));
    bool ok = true;
    for (int n = 0; n <= 50; ++n)
        ok = writeGif(drawPercentField(n),
                      beeld4 + QStringLiteral("/procentA%1.gif").arg(n, 2, 10, QLatin1Char('0'))) &&
             ok;
    for (int n = 1; n <= 4; ++n)
        ok = writeGif(drawRoundButton(n), beeld + QStringLiteral("/knopB%1.gif").arg(n)) && ok;
    ok = drawChoiceFace().save(beeld + QStringLiteral("/design/keuzeknop.png")) && ok;
    ok = writeGif(drawWonderingChild(), beeld + QStringLiteral("/vragend.gif")) && ok;
    ok = writeGif(drawSportsCar(), beeld + QStringLiteral("/sportwagen2.gif")) && ok;
    ok = writeGif(drawTrolley(), beeld + QStringLiteral("/winkelwagen.gif")) && ok;
    const struct {
        const char* file;
        QByteArray (*draw)();
    } children[] = {{"kind13.wmf", drawBlocksChild},
                    {"kind15.wmf", drawGridChild},
                    {"kind14.wmf", drawVatChild},
                    {"kind29.wmf", drawLitreVatChild}};
    // Each child's draw function is called here and its bytes written as is under the table's file
    // name.
    for (const auto& child : children)
        ok = writeBytes(beeld + QLatin1Char('/') + QLatin1String(child.file), child.draw()) && ok;
    return ok;
}
