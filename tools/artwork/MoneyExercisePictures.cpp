/*
 * Draws the pictures of the money exercises and writes them as GIFs against the light grey
 * kScreen. writeMoneyExercisePictures creates Beeld, Beeld/design and Beeld6 under the stage
 * folder. It writes each coin at its drawn size and again at a pile size, and each note scaled to
 * a width that grows with its value. It then writes the composite pictures drawn here, the cash
 * register pictures, and the plus/minus switch as a PNG. Every write is attempted even after one
 * fails, and the result is false if any failed.
 */
#include "MoneyExercisePictures.h"

#include "CashRegisterPictures.h"
#include "GifWriter.h"
#include "MoneyPictures.h"
#include "PaintKit.h"

#include <QDir>
#include <QLinearGradient>
#include <QRadialGradient>

namespace {
const QColor kScreen(0xE0, 0xE0, 0xE0);

// Ignores the aspect ratio, so a note is stretched to the given box: the 5 euro note becomes 200
// by 123.
QImage scaled(const QImage& image, int width, int height) {
    return image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Real coins differ in size: the pile shows them so, the 2 euro coin largest.
int pileCoinSize(int cents) {
    // The default covers 1 cent, the smallest at 72 pixels. The 50 cent coin is drawn larger than
    // the 1 euro coin (105 against 101).
    switch (cents) {
    case 200:
        return 112;
    case 100:
        return 101;
    case 50:
        return 105;
    case 20:
        return 97;
    case 10:
        return 86;
    case 5:
        return 92;
    case 2:
        return 82;
    default:
        return 72;
    }
}

// Notes grow a little with their value, as real ones do.
int noteWidth(int euros) {
    // The default covers 500 euros, and any other value, at 240.
    switch (euros) {
    case 5:
        return 200;
    case 10:
        return 208;
    case 20:
        return 216;
    case 50:
        return 224;
    case 100:
        return 230;
    case 200:
        return 236;
    default:
        return 240;
    }
}

// Values of 100 and up use whole euros: 200 with "v" gives "2ev.gif", and 5 with "2" gives
// "5c2.gif".
QString coinName(int cents, const char* set) {
    return cents >= 100 ? QStringLiteral("%1e%2.gif").arg(cents / 100).arg(QLatin1String(set))
                        : QStringLiteral("%1c%2.gif").arg(cents).arg(QLatin1String(set));
}

// A heap of coins and a note: the euro picture beside the eight-coin payment.
QImage drawEuroHeap() {
    // The note is drawn first and the coins over it, each one covering part of the one before. The
    // 10 cent coin comes last, so it lies on top.
    QImage image = transparentCanvas(166, 150);
    QPainter p(&image);
    smoothPainting(p);
    p.drawImage(QRectF(8, 10, 150, 86), drawNote(20));
    p.drawImage(QRectF(4, 62, 70, 70), drawCoin(200));
    p.drawImage(QRectF(54, 76, 62, 62), drawCoin(100));
    p.drawImage(QRectF(100, 70, 58, 58), drawCoin(50));
    p.drawImage(QRectF(76, 104, 44, 44), drawCoin(10));
    return image;
}

// The round switch of plus and minus mode.
QImage drawPlusMinus() {
    QImage image = transparentCanvas(42, 42);
    QPainter p(&image);
    smoothPainting(p);
    QRadialGradient shine(QPointF(15, 13), 30);
    shine.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    shine.setColorAt(1, QColor(0x9C, 0xC8, 0xF0));
    p.setPen(QPen(QColor(0x30, 0x50, 0x90), 2));
    p.setBrush(shine);
    p.drawEllipse(QRectF(2, 2, 38, 38));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0xFF));
    // The plus is blue in the upper left and the minus red in the lower right, both filled as text
    // paths with no outline.
    p.drawPath(centredText(QStringLiteral("+"), boldFont(20), QPointF(14, 17)));
    p.setBrush(QColor(0xFF, 0, 0));
    p.drawPath(centredText(QStringLiteral("-"), boldFont(24), QPointF(28, 26)));
    return image;
}

// A shopkeeper behind his till.
QImage drawTillMan() {
    QImage image = transparentCanvas(201, 233);
    QPainter p(&image);
    smoothPainting(p);
    // The man is a colour emoji chosen by font family. The till is drawn after him, so it covers
    // his lower half.
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(110);
    p.setFont(emoji);
    p.drawText(QRectF(20, 0, 160, 130), Qt::AlignCenter, QString::fromUcs4(U"\U0001F468", 1));
    // The till: a body, a slanted keyboard and a display.
    const QColor body(0x5A, 0x6E, 0x8C);
    QLinearGradient metal(QPointF(0, 120), QPointF(0, 230));
    metal.setColorAt(0, body.lighter(130));
    metal.setColorAt(1, body.darker(130));
    p.setPen(QPen(QColor(0x20, 0x28, 0x38), 2));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(12, 150, 177, 78), 8, 8);
    p.setBrush(QColor(0xD8, 0xDC, 0xE4));
    p.drawRoundedRect(QRectF(30, 126, 141, 30), 5, 5);
    // The display shows no amount: beside the answer box a child would read one as a hint.
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(118, 102, 56, 26), 3, 3);
    p.setPen(Qt::NoPen);
    // Two rows of seven keys at x = 38 + 19·col; the seventh column (x 152 to 166) is green.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 7; ++col) {
            p.setBrush(col == 6 ? QColor(0x40, 0xC0, 0x50) : QColor(0xFF, 0xFF, 0xFF));
            p.drawRoundedRect(QRectF(38 + col * 19, 130 + row * 12, 14, 8), 2, 2);
        }
    p.setBrush(QColor(0x20, 0x28, 0x38));
    p.drawRect(QRectF(30, 190, 141, 6)); // the drawer
    return image;
}
// A tall paging arrow, pointing left (back) or right (forward).
QImage drawPageArrow(bool forward) {
    QImage image = transparentCanvas(49, 97);
    QPainter p(&image);
    smoothPainting(p);
    QPainterPath arrow;
    arrow.moveTo(4, 48.5);
    arrow.lineTo(40, 6);
    arrow.lineTo(40, 30);
    arrow.lineTo(46, 30);
    arrow.lineTo(46, 67);
    arrow.lineTo(40, 67);
    arrow.lineTo(40, 91);
    arrow.closeSubpath();
    // The forward arrow is mirrored by x → 49 − x, so the tip at x 4 moves to x 45 and points
    // right.
    if (forward)
        p.setTransform(QTransform(-1, 0, 0, 1, 49, 0));
    QLinearGradient fill(QPointF(0, 6), QPointF(0, 91));
    fill.setColorAt(0, QColor(0x7C, 0xE0, 0x6A));
    fill.setColorAt(1, QColor(0x1E, 0x8C, 0x2A));
    p.setPen(QPen(QColor(0x10, 0x50, 0x18), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(arrow);
    return image;
}

// What fills the place of the note rows at the easy level: a purse with coins.
QImage drawPurse() {
    QImage image = transparentCanvas(294, 206);
    QPainter p(&image);
    smoothPainting(p);
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(150);
    p.setFont(emoji);
    // The purse emoji fills the left 200 pixels, and three coins overlap it on the right.
    p.drawText(QRectF(0, 0, 200, 206), Qt::AlignCenter, QString::fromUcs4(U"\U0001F45B", 1));
    p.drawImage(QRectF(170, 40, 84, 84), drawCoin(200));
    p.drawImage(QRectF(200, 110, 76, 76), drawCoin(50));
    p.drawImage(QRectF(150, 128, 58, 58), drawCoin(5));
    return image;
}
} // namespace

bool writeMoneyExercisePictures(const QString& stage) {
    const QString beeld = stage + "/Beeld";
    const QString beeld6 = stage + "/Beeld6";
    QDir().mkpath(beeld + "/design");
    QDir().mkpath(beeld6);
    bool ok = true;
    for (int cents : {200, 100, 50, 20, 10, 5, 2, 1}) {
        const QImage coin = drawCoin(cents);
        // The write comes before "&& ok" so it still runs once ok is false. With the order
        // swapped, short-circuiting would skip every later write.
        ok = writeGif(coin, beeld6 + "/" + coinName(cents, "v"), kScreen) && ok;
        const int size = pileCoinSize(cents);
        ok = writeGif(scaled(coin, size, size), beeld6 + "/" + coinName(cents, "2"), kScreen) && ok;
    }
    for (int euros : {500, 200, 100, 50, 20, 10, 5})
        ok = writeGif(scaled(drawNote(euros), noteWidth(euros), 123),
                      beeld6 + QStringLiteral("/%1e2.gif").arg(euros), kScreen) &&
             ok;
    ok = writeGif(drawEuroHeap(), beeld + "/euro2.gif", kScreen) && ok;
    ok = writeGif(drawTillMan(), beeld + "/man-kassa.gif", kScreen) && ok;
    ok = writeGif(drawPageArrow(false), beeld + "/pijlO2.gif", kScreen) && ok;
    ok = writeGif(drawPageArrow(true), beeld + "/pijlB2.gif", kScreen) && ok;
    ok = writeGif(drawPurse(), beeld + "/geld2.gif", kScreen) && ok;
    ok = writeCashRegisterPictures(beeld) && ok;
    // The switch is saved as a PNG, keeping its transparency, rather than flattened onto kScreen.
    ok = drawPlusMinus().save(beeld + "/design/plusmin.png") && ok;
    return ok;
}
