// The exercise screens' background: a pale sky that fades into light grey, with faint soft
// bubbles. It stays light everywhere, so dark blue and red text, yellow boxes, green buttons
// and the child picture on the right read well on every part of it, whatever the screen's size.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace {
const QColor kSkyTop(0xE4, 0xF1, 0xFB);
const QColor kGrey(0xE0, 0xE0, 0xE0);

void drawBubbles(QPainter& p) {
    uint32_t seed = 11;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % uint32_t(range));
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 34; ++i) {
        const QPointF at(next(kMenuWidth), next(kMenuHeight));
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
    QImage image(kMenuWidth, kMenuHeight, QImage::Format_RGB32);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient sky(0, 0, 0, kMenuHeight);
    sky.setColorAt(0, kSkyTop);
    sky.setColorAt(0.75, kGrey);
    sky.setColorAt(1, kGrey);
    p.fillRect(image.rect(), sky);
    drawBubbles(p);
    return image;
}
