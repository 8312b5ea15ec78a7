/*
 * Painting helpers shared by the picture writers: transparent canvases, antialiased painters, a
 * fixed bold font, text paths centred on their ink, outlined fills and the menu's sky colour.
 * TextPlacer and writeInBox draw text and also append a line to the one list that textMisfits
 * returns whenever a text leaves its part or box or, for TextPlacer, overlaps a text the same
 * placer wrote before it.
 */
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
    // Rounds to whole pixels, never below 1: 6.5 becomes 7 and 0.3 becomes 1.
    font.setPixelSize(std::max(1, int(pixelSize + 0.5)));
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath centredText(const QString& text, const QFont& font, const QPointF& centre) {
    QPainterPath path;
    // Laid out at the origin and then shifted by the gap between `centre` and the ink's middle, so
    // the line box and baseline do not move it.
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    path.translate(centre - ink.center());
    return path;
}

void fillOutlined(QPainter& painter, const QPainterPath& path, const QBrush& fill,
                  const QColor& outline, double outlineWidth) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Twice as wide because the fill drawn over it hides its inner half, which leaves outlineWidth
    // visible outside the path.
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
    // The sky reaches the horizon colour at 80 % of the menu's height, 596 pixels, and stays there
    // below; y 298 gives t 0.5, halfway between the two colours, with each channel rounded.
    const double t = std::clamp(y / (kMenuHeight * 0.8), 0.0, 1.0);
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(mix(top.red(), horizon.red()), mix(top.green(), horizon.green()),
                  mix(top.blue(), horizon.blue()));
}

QStringList& textMisfits() {
    // A function-local static: one list for the whole run, shared by every placer and by
    // writeInBox.
    static QStringList misfits;
    return misfits;
}

namespace {
QString rectText(const QRectF& r) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(r.x(), 0, 'f', 1)
        .arg(r.y(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}
} // namespace

void TextPlacer::write(QPainter& painter, const QString& text, const QFont& font, QPointF centre,
                       const QRectF& part) {
    const QPainterPath path = centredText(text, font, centre);
    const QRectF ink = path.boundingRect();
    // A misfit is only reported; the text is still recorded and drawn, so later texts are checked
    // against it as well.
    if (!part.contains(ink))
        textMisfits() << QStringLiteral("%1: \"%2\" at %3 leaves its part %4")
                             .arg(picture_, text, rectText(ink), rectText(part));
    for (const QRectF& other : written_)
        if (other.intersects(ink))
            textMisfits() << QStringLiteral("%1: \"%2\" at %3 touches a text at %4")
                                 .arg(picture_, text, rectText(ink), rectText(other));
    written_ << ink;
    painter.drawPath(path);
}

void writeInBox(QPainter& painter, const QString& picture, const QRectF& box, const QString& text) {
    // Unlike TextPlacer, this measures the laid-out text box from the font's metrics rather than
    // the ink.
    const QRectF needed = QFontMetricsF(painter.font()).boundingRect(box, Qt::AlignCenter, text);
    if (!box.contains(needed))
        textMisfits() << QStringLiteral("%1: \"%2\" needs %3 in its box %4")
                             .arg(picture, text, rectText(needed), rectText(box));
    painter.drawText(box, Qt::AlignCenter, text);
}
