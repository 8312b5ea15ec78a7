// Whether Qt draws a label's text where the measure says it lies: the label is drawn as the
// screen shows it, and its text drawn again in the room the measure gives it; the two must
// cover the same pixels. A room that leaves out what Qt keeps for itself (a margin, the indent
// of a framed label) puts the text somewhere else, or cuts it.
#include "ScreenTexts.h"

#include "ui/LineBreaks.h"
#include "ui/TextRooms.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

// How much of the text's colour a pixel holds over the ground, from 0 to 1.
double coverage(QRgb pixel, const QColor& ground, const QColor& ink) {
    const int channels[3][3] = {{qRed(pixel), ground.red(), ink.red()},
                                {qGreen(pixel), ground.green(), ink.green()},
                                {qBlue(pixel), ground.blue(), ink.blue()}};
    double most = 0;
    for (const auto& c : channels)
        if (c[2] != c[1])
            most = std::max(most, double(c[0] - c[1]) / (c[2] - c[1]));
    return most;
}

// A pixel counts as the text's where it holds at least this much of it.
constexpr double kInked = 0.3;

// Where the label's text lies as Qt draws the label.
QRect drawnInk(QLabel* label) {
    const QImage glyphs = glyphsOf(label, kInked);
    QRect found;
    for (int y = 0; y < glyphs.height(); ++y) {
        const uchar* row = glyphs.constScanLine(y);
        for (int x = 0; x < glyphs.width(); ++x)
            if (row[x])
                found |= QRect(x, y, 1, 1);
    }
    return found;
}

// Where the text lies when it is drawn in the measured room, uncut, laid out as it is measured.
QRect measuredInk(QLabel* label) {
    const TextRoom room = labelTextRoom(label, label->font());
    const QString text = LineBreaks::keptWhole(label->text());
    const QRect box = QFontMetrics(label->font())
                          .boundingRect(room.rect, room.flags, text)
                          .united(label->rect())
                          .adjusted(-8, -8, 8, 8); // the ink may stand out of its line box a bit
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(room.rect.translated(-box.topLeft()), room.flags, text);
    }
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) >= 255 * kInked)
                found |= QRect(x, y, 1, 1);
    return found.translated(box.topLeft());
}

QString span(const QRect& r) {
    return QStringLiteral("x %1..%2, y %3..%4")
        .arg(r.left())
        .arg(r.right())
        .arg(r.top())
        .arg(r.bottom());
}

bool samePlace(const QRect& a, const QRect& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
           std::abs(a.top() - b.top()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

} // namespace

QImage glyphsOf(QLabel* label, double share) {
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QPalette::ColorGroup group = label->isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor ink = label->palette().color(group, label->foregroundRole());
    const bool filled = label->autoFillBackground();
    const QColor ground = label->palette().color(group, label->backgroundRole());
    const QRect contents = label->contentsRect();
    QImage glyphs(label->size(), QImage::Format_Alpha8);
    glyphs.fill(0);
    for (int y = contents.top(); y <= contents.bottom(); ++y)
        for (int x = contents.left(); x <= contents.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (filled ? coverage(pixel, ground, ink) >= share : qAlpha(pixel) >= 255 * share)
                glyphs.scanLine(y)[x] = 255;
        }
    return glyphs;
}

void TextFitCheck::checkDrawnPlace(QWidget* screen, const ShownText& text, const QString& state) {
    auto* label = qobject_cast<QLabel*>(text.control);
    if (!label || label->text() != text.text)
        return; // only what the label shows now can be drawn
    const QString key = QStringLiteral("%1|%2|%3|%4x%5")
                            .arg(quintptr(label))
                            .arg(text.text, label->font().key())
                            .arg(label->width())
                            .arg(label->height());
    if (drawnPlacesSeen_.contains(key))
        return;
    drawnPlacesSeen_.insert(key);
    const QRect drawn = drawnInk(label);
    const QRect measured = measuredInk(label);
    if (!samePlace(drawn, measured))
        add(QStringLiteral("%1 %2 %3 is drawn at %4, measured at %5%6")
                .arg(screen->objectName(), nameOf(label), quoted(text.text), span(drawn),
                     span(measured),
                     state.isEmpty() ? QString() : QStringLiteral(" (") + state + ')'));
}
