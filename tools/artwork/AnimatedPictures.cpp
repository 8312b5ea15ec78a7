/*
 * Draws the calculator face and five animations and writes them under a stage folder. The face
 * goes through writeGif into Beeld over a peach matte. The animations go through writeAnimatedGif
 * into Beeld2 with its default matte. animationCard gives frames an opaque gradient background
 * with a border.
 */
#include "AnimatedPictures.h"

#include "GifWriter.h"
#include "PaintKit.h"

#include <QLinearGradient>

QImage animationCard(int width, int height, const QColor& top, const QColor& bottom) {
    QImage card(width, height, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&card);
    smoothPainting(p);
    QLinearGradient fill(0, 0, 0, height);
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(card.rect(), fill);
    p.setPen(QPen(bottom.darker(135), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the one-pixel border on pixel centres, so it stays sharp.
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    return card;
}

bool writeAnimatedPictures(const QString& stage) {
    const QString animations = stage + "/Beeld2/";
    const struct {
        const char* file;
        std::vector<AnimationFrame> frames;
    } pictures[] = {
        {"lachen.gif", drawLaughingFace()},      {"lachebek.gif", drawLaughingMouth()},
        {"indianen.gif", drawDancingChildren()}, {"euro.gif", drawSpinningCoin()},
        {"euro2a.gif", drawGrowingCoinStack()},
    };
    bool ok =
        writeGif(drawCalculatorFace(), stage + "/Beeld/rekenmachine.gif", QColor(0xFF, 0xE0, 0xC0));
    for (const auto& picture : pictures)
        ok = writeAnimatedGif(picture.frames, animations + picture.file) && ok;
    return ok;
}
