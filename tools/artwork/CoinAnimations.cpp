// Two money animations: a euro coin turning round on its edge, and coins dropping one by one
// onto a growing stack. The coin is our own simple drawing: a gold ring, a silver centre, "€".
#include "AnimatedPictures.h"
#include "PaintKit.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

const QColor kGold(0xE8, 0xB8, 0x38);
const QColor kGoldDark(0x9A, 0x70, 0x10);
const QColor kSilver(0xDC, 0xDE, 0xE6);
const QColor kInk(0x4A, 0x38, 0x10);

// The coin seen face on, squeezed across by `turn` (1 face on, 0 on its edge, below 0 its back).
void turningCoin(QPainter& p, QPointF centre, double r, double turn) {
    // across is the horizontal radius. It never drops below 6% of r, so the coin still shows as a
    // sliver when edge-on.
    const double across = std::max(std::abs(turn), 0.06) * r;
    // The rim ellipse is shifted sideways by up to 22% of r as the coin turns, to the right for
    // the front and the left for the back. With turn = 0.5 and r = 32 that is 3.52 pixels, with
    // across = 16.
    const double edge = (1.0 - std::abs(turn)) * r * 0.22; // the rim shows as the coin turns
    p.save();
    p.translate(centre);
    QPainterPath rim;
    rim.addEllipse(QPointF(turn >= 0 ? edge : -edge, 0), across, r);
    fillOutlined(p, rim, kGoldDark, kInk, 0.8);
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), across, r);
    QLinearGradient shine(-across, -r, across, r);
    shine.setColorAt(0, kGold.lighter(130));
    shine.setColorAt(1, kGold.darker(115));
    fillOutlined(p, ring, shine, kInk, 0.8);
    QPainterPath centrePart;
    centrePart.addEllipse(QPointF(0, 0), across * 0.66, r * 0.66);
    fillOutlined(p, centrePart, turn >= 0 ? kSilver : kSilver.darker(112), kGoldDark, 0.5);
    // The € is drawn only above 0.35 so that it never appears squeezed into a thin strip. Scaling
    // x by |turn| narrows it in step with the coin.
    if (std::abs(turn) > 0.35) {
        p.scale(std::abs(turn), 1);
        fillOutlined(p, centredText(QStringLiteral("€"), boldFont(r * 0.95), QPointF(0, 0)),
                     QColor(0x30, 0x50, 0xA0), Qt::white, 0.6);
    }
    p.restore();
}

void sparkle(QPainter& p, QPointF at, double size) {
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        // Even points reach the full size and odd points 30% of it, which makes a four-pointed
        // star with slim waists.
        const double reach = i % 2 == 0 ? size : size * 0.3;
        const QPointF point = at + QPointF(std::cos(angle) * reach, std::sin(angle) * reach);
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    fillOutlined(p, star, Qt::white, QColor(0xF0, 0xC0, 0x30), 0.6);
}

// A coin lying flat, seen from a little above.
void flatCoin(QPainter& p, QPointF centre, double r, bool face) {
    // The height-to-width ratio of the coin's top, seen from above.
    const double squash = 0.34;
    QPainterPath side;
    side.addRect(QRectF(centre.x() - r, centre.y(), 2 * r, 4));
    side.addEllipse(QPointF(centre.x(), centre.y() + 4), r, r * squash);
    // A 4-pixel rectangle plus the lower ellipse give the coin's thickness. simplified merges them
    // into one outline before it is filled.
    fillOutlined(p, side.simplified(), kGoldDark, kInk, 0.6);
    QPainterPath top;
    top.addEllipse(centre, r, r * squash);
    fillOutlined(p, top, kGold, kInk, 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(kSilver);
    p.drawEllipse(centre, r * 0.62, r * squash * 0.62);
    if (face) {
        p.save();
        p.translate(centre);
        // The same vertical squash as the top ellipse, so the € lies flat on the coin.
        p.scale(1, squash);
        fillOutlined(p, centredText(QStringLiteral("€"), boldFont(r * 0.9), QPointF(0, 0)),
                     QColor(0x30, 0x50, 0xA0), Qt::white, 0.5);
        p.restore();
    }
}

} // namespace

std::vector<AnimationFrame> drawSpinningCoin() {
    std::vector<AnimationFrame> frames;
    constexpr int kTurns = 12;
    for (int n = 0; n < kTurns; ++n) {
        QImage image = animationCard(89, 87, QColor(0xFF, 0xFA, 0xE6), QColor(0xFF, 0xE6, 0xA8));
        QPainter p(&image);
        smoothPainting(p);
        // One full turn in 12 frames: n = 0 is face on (1), n = 3 is edge-on (0, clamped to the 6%
        // sliver) and n = 6 shows the back (−1).
        const double turn = std::cos(2 * std::numbers::pi * n / kTurns);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 40)); // its shadow
        // The shadow narrows with the coin but never below a fifth of its width.
        p.drawEllipse(QPointF(44.5, 78), 30 * std::max(std::abs(turn), 0.2), 4);
        turningCoin(p, QPointF(44.5, 41), 32, turn);
        if (n == 0) {
            sparkle(p, QPointF(67, 18), 8);
            sparkle(p, QPointF(20, 60), 5);
        }
        // The face-on frame with sparkles is held for 90, and the turning frames run at 6 each.
        frames.push_back({image, n == 0 ? 90 : 6});
    }
    return frames;
}

std::vector<AnimationFrame> drawGrowingCoinStack() {
    std::vector<AnimationFrame> frames;
    constexpr int kCoins = 5;
    constexpr double kBottom = 82, kStep = 7, kRadius = 22;
    const double falling[] = {10, 32, 52};
    for (int stacked = 0; stacked <= kCoins; ++stacked) {
        // Each of the first five stack heights gets three falling frames, and the full stack one
        // final frame: 5 × 3 + 1 = 16 frames in all.
        const int drops = stacked < kCoins ? 3 : 1;
        for (int d = 0; d < drops; ++d) {
            QImage image =
                animationCard(65, 95, QColor(0xEE, 0xF6, 0xFF), QColor(0xC8, 0xDC, 0xF4));
            QPainter p(&image);
            smoothPainting(p);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 40));
            p.drawEllipse(QPointF(32.5, kBottom + 8), kRadius + 4, 5);
            for (int c = 0; c < stacked; ++c)
                flatCoin(p, QPointF(32.5, kBottom - c * kStep), kRadius, c == stacked - 1);
            if (stacked < kCoins) {
                const double landing = kBottom - stacked * kStep;
                // The falling coin stops 8 pixels above the spot where it will land. With 4 coins
                // stacked, landing is 54, so the drops sit at y = 10, 32 and 46, the last clamped
                // from 52.
                flatCoin(p, QPointF(32.5, std::min(falling[d], landing - 8)), kRadius, true);
            } else {
                // The sparkle goes 6 pixels above the top of the full stack: 82 − 35 − 6 = 41.
                sparkle(p, QPointF(50, kBottom - kCoins * kStep - 6), 7);
            }
            // The finished stack is held for 100 so the picture rests before the animation starts
            // again, and the drop frames run at 7.
            frames.push_back({image, stacked == kCoins ? 100 : 7});
        }
    }
    return frames;
}
