#include "PaintKit.h"

#include <QFontMetricsF>
#include <algorithm>

QImage transparentCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smoothPainting(QPainter& painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont boldFont(double pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    return path;
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, double outlineWidth) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(roundPen(outline, outlineWidth * 2));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QPen roundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor menuSkyAt(double y) {
    const QColor top(0x8C, 0xCB, 0xF2);
    const QColor horizon(0xE4, 0xF4, 0xFD);
    const double t = std::clamp(y / (kMenuHeight * 0.8), 0.0, 1.0);
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(mix(top.red(), horizon.red()), mix(top.green(), horizon.green()),
                  mix(top.blue(), horizon.blue()));
}
