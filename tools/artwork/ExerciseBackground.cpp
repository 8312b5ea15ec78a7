// The exercise screens' background: a pale sky that settles into light grey, with faint soft
// bubbles. It stays light everywhere, so dark blue and red text, yellow boxes and green buttons
// read well on every part of it. The screens draw it at its own size from their top-left corner
// and show their grey beyond it, so its right and bottom edges fade into that same grey.
#include "DesignPictures.h"
#include "PaintKit.h"
#include "ui/WindowGrey.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
const QColor kSkyTop(0xE4, 0xF1, 0xFB);

void drawBubbles(QPainter& p, const QSize& area) {
    uint32_t seed = 11;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(range));
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) {
        const QPointF at(next(area.width()), next(area.height()));
        const double r = 18 + next(60);
        QRadialGradient bubble(at, r);
        bubble.setColorAt(0, QColor(255, 255, 255, 0));
        bubble.setColorAt(0.75, QColor(255, 255, 255, 36));
        bubble.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(bubble);
        p.drawEllipse(at, r, r);
    }
}
} // namespace

QImage drawExerciseBackground() {
    QImage image(kExerciseBackgroundWidth, kExerciseBackgroundHeight, QImage::Format_RGB32);
    {
        QPainter p(&image);
        smoothPainting(p);
        QLinearGradient sky(0, 0, 0, image.height());
        sky.setColorAt(0, kSkyTop);
        sky.setColorAt(0.75, windowGrey());
        sky.setColorAt(1, windowGrey());
        p.fillRect(image.rect(), sky);
        drawBubbles(p, image.size());
    }
    fadeIntoWindowGrey(image, 160);
    return image;
}
