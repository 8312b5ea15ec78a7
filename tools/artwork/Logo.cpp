// The makers' logo: "Zorvali" in balloon colours over a ruler, on a rounded card.
#include "DesignPictures.h"
#include "PaintKit.h"

#include <QFontMetricsF>
#include <QLinearGradient>

namespace {
const QColor kNavy(0x1A, 0x2F, 0x7A);

void drawCard(QPainter& p) {
    QLinearGradient paper(0, 0, 0, 145);
    paper.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1, QColor(0xFF, 0xF4, 0xD0));
    p.setPen(QPen(kNavy, 3));
    p.setBrush(paper);
    // The card is inset 3.5 so the 3 px pen stays inside the 233 x 145 canvas. The outline reaches
    // at most x 231 and y 143.
    p.drawRoundedRect(QRectF(3.5, 3.5, 226, 138), 18, 18);
}

void drawWord(QPainter& p) {
    const QString word = QStringLiteral("Zorvali");
    const QColor colours[] = {QColor(0xE8, 0x2E, 0x2E), QColor(0xFF, 0x8A, 0x00),
                              QColor(0x22, 0xA8, 0x4E), QColor(0x1E, 0x7F, 0xE8),
                              QColor(0x6A, 0x4C, 0xE6), QColor(0xA8, 0x3C, 0xC8),
                              QColor(0xF5, 0x5C, 0xA8)};
    const QFont font = boldFont(50);
    const QFontMetricsF metrics(font);
    // The word is centred using its whole advance, then each letter is placed by its own advance.
    // Every letter first gets a translucent navy shadow, offset (2, 2.5), and is then drawn on top
    // of it with a white outline. The seven colours cycle with i % 7.
    double x = (233 - metrics.horizontalAdvance(word)) / 2;
    const double baseline = 76;
    for (int i = 0; i < word.size(); ++i) {
        QPainterPath letter;
        letter.addText(x, baseline, font, word.mid(i, 1));
        p.save();
        p.translate(2, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1A, 0x2F, 0x7A, 90));
        p.drawPath(letter);
        p.restore();
        fillOutlined(p, letter, colours[i % 7], QColor(0xFF, 0xFF, 0xFF), 1.5);
        x += metrics.horizontalAdvance(word.at(i));
    }
}

void drawRuler(QPainter& p) {
    const QRectF ruler(22, 92, 189, 34);
    QLinearGradient wood(0, ruler.top(), 0, ruler.bottom());
    wood.setColorAt(0, QColor(0xFF, 0xE0, 0x82));
    wood.setColorAt(1, QColor(0xF6, 0xB9, 0x3B));
    p.setPen(QPen(kNavy, 2));
    p.setBrush(wood);
    p.drawRoundedRect(ruler, 4, 4);
    const double step = 17.0; // a centimetre, with millimetre halves
    QFont numbers = boldFont(10);
    p.setFont(numbers);
    for (int i = 0; i <= 20; ++i) {
        // There are 21 ticks 8.5 px apart, from x 31.5 to 201.5. Even ticks are 12 long and carry
        // the numbers 0 to 10 below them; odd ticks are 6 long.
        const double x = ruler.left() + 9.5 + i * step / 2;
        const double length = i % 2 == 0 ? 12 : 6;
        p.setPen(QPen(kNavy, 1.3));
        p.drawLine(QPointF(x, ruler.top()), QPointF(x, ruler.top() + length));
        if (i % 2 == 0) {
            p.setPen(kNavy);
            writeInBox(p, QStringLiteral("logo ruler"), QRectF(x - 8, ruler.top() + 13, 16, 14),
                       QString::number(i / 2));
        }
    }
}
} // namespace

QImage drawLogo() {
    QImage image = transparentCanvas(233, 145);
    QPainter p(&image);
    smoothPainting(p);
    drawCard(p);
    drawWord(p);
    drawRuler(p);
    return image;
}
