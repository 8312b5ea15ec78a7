/*
 * Paints a bordered bar in three layers: the background fill, then hatch lines clipped to the
 * inside, then the border on top, so that no hatch line covers it.
 */
#include "info/HatchedBar.h"

#include <QPainter>

HatchedBar::HatchedBar(QWidget* parent, const QString& name, Hatch hatch)
    : QWidget(parent), hatch_(hatch) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void HatchedBar::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

void HatchedBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Taken one pixel in from the right and bottom so that the pen's border falls inside the
    // widget.
    const QRect inside = rect().adjusted(0, 0, -1, -1);
    p.fillRect(inside, background_);
    p.setPen(Qt::black);
    p.setClipRect(inside);
    // Thin lines eight pixels apart, upright or falling to the right.
    const int h = height();
    const bool upright = hatch_ == Hatch::Upright;
    // Falling lines start h further left so that their lower ends, at x + h, reach the bar's left
    // part; e.g. h = 20 starts them at -16, -8, 0, ...
    for (int x = upright ? 4 : 4 - h; x < width(); x += 8)
        p.drawLine(x, 0, upright ? x : x + h, h);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.drawRect(inside);
}
