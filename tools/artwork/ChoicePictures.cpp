/*
 * Draws the measuring bars and the animal pictures, and writes them into one folder together with
 * four child drawings that come as ready-made bytes. drawMeasuringBar and drawAnimal each return a
 * finished QImage and share no state, so they can be called in any order. writeChoicePictures
 * creates the folder and then saves the children, the four bars as GIFs and the twelve animals as
 * JPGs. It tries every file even after one fails and reports false if any did.
 */
#include "ChoicePictures.h"

#include "Children.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QDir>
#include <QLinearGradient>
#include <QSaveFile>
#include <QStringList>

namespace {

const QColor kInk(0x20, 0x20, 0x60);

// The steps of a bar, dark red at the large end to yellow at the small end.
QColor stepColour(int i, int count) {
    // t runs from 0 at the first (largest) unit to 1 at the last. For 7 units and i = 3, t = 0.5,
    // which gives hue 0.075 and saturation 0.575. A single unit gets t = 0 rather than dividing by
    // zero.
    const double t = count > 1 ? double(i) / (count - 1) : 0;
    return QColor::fromHsvF(0.0 + 0.15 * t, 0.75 - 0.35 * t, 0.95);
}

// The arrow is 32 pixels long, centred on x, with its head on the right, pointing towards the
// smaller unit. The factor text goes in a 60 x 20 box just below it.
void drawFactorArrow(QPainter& p, double x, double y, const QString& text) {
    p.setPen(roundPen(kInk, 2.5));
    p.drawLine(QPointF(x - 16, y), QPointF(x + 16, y));
    p.drawLine(QPointF(x + 16, y), QPointF(x + 9, y - 6));
    p.drawLine(QPointF(x + 16, y), QPointF(x + 9, y + 6));
    p.setFont(boldFont(13));
    writeInBox(p, QStringLiteral("measuring bar"), QRectF(x - 30, y + 4, 60, 20), text);
}

// sky is the bottom colour of the background gradient (the top is a lighter shade of it). ground
// fills the hill.
struct Animal {
    const char* emoji;
    QColor sky;
    QColor ground;
};

// Big animal faces: a child sees which animal it is from the first few pieces uncovered.
const Animal kAnimals[12] = {
    {"\U0001F436", QColor(0x8E, 0xD1, 0xFC), QColor(0x7B, 0xC6, 0x5A)}, // dog
    {"\U0001F431", QColor(0xFF, 0xD1, 0xDC), QColor(0xB3, 0x88, 0xEB)}, // cat
    {"\U0001F430", QColor(0xC5, 0xF0, 0xA4), QColor(0x5D, 0xAE, 0x45)}, // rabbit
    {"\U0001F981", QColor(0xFF, 0xE0, 0x82), QColor(0xE0, 0xA0, 0x40)}, // lion
    {"\U0001F42F", QColor(0xB2, 0xEB, 0xF2), QColor(0x4C, 0xAF, 0x50)}, // tiger
    {"\U0001F43B", QColor(0xD7, 0xEC, 0xFF), QColor(0x8D, 0x6E, 0x63)}, // bear
    {"\U0001F43C", QColor(0xC8, 0xE6, 0xC9), QColor(0x66, 0xBB, 0x6A)}, // panda
    {"\U0001F428", QColor(0xE1, 0xF5, 0xFE), QColor(0x81, 0xC7, 0x84)}, // koala
    {"\U0001F438", QColor(0xFF, 0xF5, 0x9D), QColor(0x4D, 0xB6, 0xAC)}, // frog
    {"\U0001F435", QColor(0xFF, 0xCC, 0xBC), QColor(0x8B, 0xC3, 0x4A)}, // monkey
    {"\U0001F98A", QColor(0xE8, 0xEA, 0xF6), QColor(0x9C, 0xCC, 0x65)}, // fox
    {"\U0001F437", QColor(0xB3, 0xE5, 0xFC), QColor(0xA5, 0xD6, 0xA7)}, // pig
};

// The colour font has one size of its own (109 pixels) and draws nothing through a scaling
// painter: draw it there and scale the picture instead.
QImage emojiAt109(const QString& text) {
    QImage image = transparentCanvas(136, 128);
    QPainter p(&image);
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(109);
    p.setFont(emoji);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// QSaveFile writes to a temporary file and replaces the target only on commit. The && chain stops
// at the first failing step, so a short write never commits and the old file stays.
bool saveBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QImage drawMeasuringBar(const QStringList& units, int factor) {
    QImage image(kBarWidth, kBarHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xFF, 0xFF, 0xF0));
    QPainter p(&image);
    smoothPainting(p);
    // With 7 units, each cell is (493 - 16) / 7 ≈ 68.1 pixels wide. Each box is inset by 2 pixels
    // per side so that neighbours keep a gap.
    const int count = int(units.size());
    const double margin = 8;
    const double cell = (kBarWidth - 2 * margin) / count;
    const double top = 10;
    const double height = 58;
    for (int i = 0; i < count; ++i) {
        const QRectF box(margin + i * cell + 2, top, cell - 4, height);
        p.setPen(roundPen(kInk, 2));
        p.setBrush(stepColour(i, count));
        p.drawRoundedRect(box, 8, 8);
        // Units longer than three characters, such as "dam²", get the smaller 19-pixel font so
        // that they fit. "dam" itself still gets 22.
        p.setFont(boldFont(units[i].size() > 3 ? 19 : 22));
        writeInBox(p, QStringLiteral("measuring bar"), box, units[i]);
    }
    const QString text = QStringLiteral("x %1").arg(factor);
    // One arrow sits on each boundary between neighbouring cells, below the boxes: 6 arrows for 7
    // units.
    for (int i = 0; i + 1 < count; ++i)
        drawFactorArrow(p, margin + (i + 1) * cell, top + height + 14, text);
    p.setPen(roundPen(kInk, 1.5));
    p.setBrush(Qt::NoBrush);
    // The frame is inset by half its pen width so the whole 1.5-pixel line stays inside the image.
    p.drawRect(QRectF(0.75, 0.75, kBarWidth - 1.5, kBarHeight - 1.5));
    return image;
}

QImage drawAnimal(int n) {
    // Adding 12 before the modulo wraps the index: n = 1 gives the first animal, n = 12 the last,
    // n = 0 the last and n = 13 the first again.
    const Animal& a = kAnimals[(n - 1 + 12) % 12];
    QImage image(kAnimalWidth, kAnimalHeight, QImage::Format_RGB32);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient sky(0, 0, 0, kAnimalHeight);
    sky.setColorAt(0, a.sky.lighter(115));
    sky.setColorAt(1, a.sky);
    p.fillRect(image.rect(), sky);
    // A round hill under the animal and a sun in the corner.
    p.setPen(Qt::NoPen);
    p.setBrush(a.ground);
    // The ellipse is 753 wide and starts 110 pixels above the bottom edge. Only its upper arc
    // shows, as a hill wider than the picture.
    p.drawEllipse(QRectF(-120, kAnimalHeight - 110, kAnimalWidth + 240, 260));
    p.setBrush(QColor(0xFF, 0xD5, 0x4F));
    p.drawEllipse(QRectF(kAnimalWidth - 95, 18, 70, 70));
    const QImage face = emojiAt109(QString::fromUtf8(a.emoji));
    // The 136 x 128 emoji canvas is scaled by 2.4 to about 326 x 307. That centres it at x ≈ 93
    // and at y ≈ 59, which includes the 12-pixel drop towards the hill.
    const QSizeF size(face.width() * 2.4, face.height() * 2.4);
    p.drawImage(
        QRectF(QPointF((kAnimalWidth - size.width()) / 2, (kAnimalHeight - size.height()) / 2 + 12),
               size),
        face);
    return image;
}

bool writeChoicePictures(const QString& folder) {
    QDir().mkpath(folder);
    bool ok = true;
    // The children beside the unit-choice sentences, each busy with its topic.
    ok = saveBytes(folder + "/kind21.wmf", drawHeightChild()) && ok;
    ok = saveBytes(folder + "/kind34.wmf", drawPotatoChild()) && ok;
    ok = saveBytes(folder + "/kind31.wmf", drawBottleChild()) && ok;
    ok = saveBytes(folder + "/kind22.wmf", drawSquareChild()) && ok;

    const QColor matte(0xE0, 0xE0, 0xE0);
    const struct {
        const char* file;
        QStringList units;
        int factor;
    } bars[] = {
        {"maatbalk.gif", {"km", "hm", "dam", "m", "dm", "cm", "mm"}, 10},
        {"maatbalk4.gif", {"kg", "hg", "dag", "g", "dg", "cg", "mg"}, 10},
        {"maatbalk3.gif", {"kl", "hl", "dal", "l", "dl", "cl", "ml"}, 10},
        {"maatbalk2.gif", {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"}, 100},
    };
    for (const auto& bar : bars)
        ok =
            writeGif(drawMeasuringBar(bar.units, bar.factor), folder + "/" + bar.file, matte) && ok;
    for (int n = 1; n <= 12; ++n)
        ok = drawAnimal(n).save(folder + QStringLiteral("/dier%1.jpg").arg(n), "JPG", 90) && ok;
    return ok;
}
