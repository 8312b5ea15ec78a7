#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Places and sizes are written in twips, as the screens were designed; 15 twips make a pixel.
namespace Twips {
constexpr int perPixel = 15;
constexpr int px(int twips) {
    return twips >= 0 ? (twips + 7) / perPixel : -((-twips + 7) / perPixel);
}
constexpr QPoint point(int left, int top) {
    return QPoint(px(left), px(top));
}
constexpr QSize size(int width, int height) {
    return QSize(px(width), px(height));
}
constexpr QRect rect(int left, int top, int width, int height) {
    return QRect(point(left, top), size(width, height));
}
constexpr QRect rect(const QRect& twips) {
    return rect(twips.x(), twips.y(), twips.width(), twips.height());
}
} // namespace Twips
