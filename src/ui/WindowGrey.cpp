/*
 * Gives the window's grey and fades the bottom and right edges of a picture into it, each pixel
 * mixed towards the grey by the larger of its vertical and horizontal edge weights. The image must
 * hold 32-bit pixels, as each scan line is read as QRgb values.
 */
#include "ui/WindowGrey.h"

#include <QImage>
#include <algorithm>

namespace {
// 0 inside, rising smoothly to 1 on the last of `band` pixels before `end`.
double edgeWeight(int at, int end, int band) {
    // With band 4 and end 100, pixel 96 gets t = 0 and pixel 99 gets t = 1; t * t * (3 - 2t) then
    // eases in and out between them.
    const double t = std::clamp(double(at - (end - band)) / (band - 1), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}
} // namespace

QColor windowGrey() {
    return QColor(0xE0, 0xE0, 0xE0);
}

void fadeIntoWindowGrey(QImage& image, int band) {
    const QColor grey = windowGrey();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double down = edgeWeight(y, image.height(), band);
        for (int x = 0; x < image.width(); ++x) {
            // Near the corner the stronger of the two fades wins, so the last row and the last
            // column are both wholly grey.
            const double w = std::max(down, edgeWeight(x, image.width(), band));
            // Adding 0.5 before truncating rounds each channel to the nearest value.
            auto mix = [w](int from, int to) { return int(from + (to - from) * w + 0.5); };
            const QRgb c = line[x];
            line[x] = qRgb(mix(qRed(c), grey.red()), mix(qGreen(c), grey.green()),
                           mix(qBlue(c), grey.blue()));
        }
    }
}
