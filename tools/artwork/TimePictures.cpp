/*
 * Draws the pictures of the time exercises with QPainter and writes them under a stage folder.
 * drawDial and drawHands work on the same centre and face radius, 0.86 times the ring radius.
 * Callers pass these separately and must keep them matching. writeTimePictures creates the
 * folders, then writes every picture even after a failure, and reports whether all succeeded. GIFs
 * are written against kScreen, the ground they are shown on.
 */
#include "TimePictures.h"

#include "Children.h"
#include "ExplanationPictures.h"
#include "GifWriter.h"
#include "PaintKit.h"

#include <QDir>
#include <QFile>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {
const QColor kInk(0x20, 0x20, 0x30);
const QColor kHourHand(0xC6, 0x28, 0x28);
const QColor kMinuteHand(0x1A, 0x23, 0x7E);
const QColor kScreen(0xE8, 0xF0, 0xFF); // the light ground the pictures are shown on

// Turns a fraction of a full turn, clockwise from twelve o'clock, into a unit vector in screen
// coordinates where y grows downward: 0.25 gives (1, 0), pointing at three.
QPointF direction(double turn) {
    const double a = 2 * std::numbers::pi * turn;
    return QPointF(std::sin(a), -std::cos(a));
}

// Seven-point outline: a short tail behind the centre, full width at the centre, tapering to 30 %
// of the width at 80 % of the length, then the tip. The outline is a darker shade of the fill.
void drawHand(QPainter& p, const QPointF& centre, double turn, double length, double width,
              const QColor& colour) {
    const QPointF d = direction(turn);
    const QPointF side(-d.y(), d.x());
    QPolygonF hand;
    hand << centre - d * (length * 0.12) + side * (width * 0.4) << centre + side * (width / 2)
         << centre + d * (length * 0.8) + side * (width * 0.3) << centre + d * length
         << centre + d * (length * 0.8) - side * (width * 0.3) << centre - side * (width / 2)
         << centre - d * (length * 0.12) - side * (width * 0.4);
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawPolygon(hand);
}

// A round wall clock: a coloured ring, a white dial with minute marks and the twelve numbers.
void drawDial(QPainter& p, const QPointF& c, double r, const QColor& ring) {
    p.setPen(QPen(kInk, 2));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient glow(c - QPointF(r / 3, r / 3), r * 1.4);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, QColor(0xF2, 0xEE, 0xE0));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(glow);
    const double face = r * 0.86;
    p.drawEllipse(c, face, face);
    // Sixty marks; every fifth is an hour mark, longer (from 0.85 of the face) and thicker than
    // the minute marks.
    for (int i = 0; i < 60; ++i) {
        const bool hour = i % 5 == 0;
        const QPointF d = direction(i / 60.0);
        p.setPen(QPen(kInk, hour ? face * 0.04 : face * 0.015, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(c + d * face * (hour ? 0.85 : 0.91), c + d * face * 0.97);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    // Numbers sit at 0.68 of the face, inside the marks, with h / 12 giving their turn.
    for (int h = 1; h <= 12; ++h)
        p.drawPath(centredText(QString::number(h), boldFont(face * 0.22),
                               c + direction(h / 12.0) * face * 0.68));
}

void drawHands(QPainter& p, const QPointF& c, double face, int hours, int minutes) {
    // The hour hand also advances with the minutes: 3:30 gives (3 + 0.5) / 12 ≈ 0.29 of a turn,
    // and 12 o'clock wraps to 0. The minute hand is drawn after it so it lies on top, and the hub
    // comes last.
    const double hourTurn = ((hours % 12) + minutes / 60.0) / 12.0;
    drawHand(p, c, hourTurn, face * 0.5, face * 0.12, kHourHand);
    drawHand(p, c, minutes / 60.0, face * 0.8, face * 0.08, kMinuteHand);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawEllipse(c, face * 0.06, face * 0.06);
}

QImage drawInfoIcon(const QColor& ground, const QColor& letter) {
    QImage image = transparentCanvas(42, 42);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(ground.darker(150), 2));
    p.setBrush(ground);
    p.drawEllipse(QPointF(21, 21), 19, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(letter);
    p.drawEllipse(QPointF(21, 11.5), 3.5, 3.5);
    p.drawRoundedRect(QRectF(17.5, 17, 7, 17), 2, 2);
    return image;
}

// A fat arrow pointing left (or right) on a light square, for paging the calendar.
QImage drawPageArrow(bool right) {
    // Unlike the other pictures, it fills an opaque background instead of starting from a
    // transparent canvas.
    QImage image(25, 25, QImage::Format_ARGB32);
    image.fill(QColor(0xFF, 0xFF, 0xC0));
    QPainter p(&image);
    smoothPainting(p);
    QPolygonF arrow;
    arrow << QPointF(4, 12.5) << QPointF(13, 3) << QPointF(13, 8) << QPointF(21, 8)
          << QPointF(21, 17) << QPointF(13, 17) << QPointF(13, 22);
    // Mirrors across the vertical centre: x becomes 25 - x, so the tip at x 4 moves to 21.
    if (right)
        arrow = QTransform(-1, 0, 0, 1, 25, 0).map(arrow);
    p.setPen(QPen(QColor(0, 0, 0x80), 1.2));
    p.setBrush(QColor(0x1E, 0x88, 0xE5));
    p.drawPolygon(arrow);
    return image;
}

bool writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // An empty byte array counts as a failure, and so does a short write.
    return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The objects of the word problems and the parts of the day, as colour emoji.
const struct {
    const char* file;
    char32_t emoji;
    // Size 100 for the parts of the day and 210 for the objects; the larger size makes
    // drawEmojiPicture put them on a plate.
    int size;
} kEmojiPictures[] = {
    {"ochtend.gif", 0x1F305, 100}, {"middag.gif", 0x1F31E, 100}, {"avond.gif", 0x1F307, 100},
    {"nacht.gif", 0x1F303, 100},   {"trein.gif", 0x1F686, 210},  {"bus.gif", 0x1F68C, 210},
    {"film.gif", 0x1F3AC, 210},    {"voetbal.gif", 0x26BD, 210}, {"taart.gif", 0x1F382, 210},
    {"zwemmen.gif", 0x1F3CA, 210}, {"fiets.gif", 0x1F6B2, 210},  {"vliegtuig.gif", 0x2708, 210},
    {"school.gif", 0x1F3EB, 210},  {"wekker.gif", 0x23F0, 210},  {"tv.gif", 0x1F4FA, 210},
    {"auto.gif", 0x1F697, 210},    {"boek.gif", 0x1F4D6, 210},   {"pizza.gif", 0x1F355, 210},
};
} // namespace

QImage drawQuestionClock(int hours, int minutes) {
    QImage image = transparentCanvas(200, 200);
    QPainter p(&image);
    smoothPainting(p);
    const QPointF c(100, 100);
    drawDial(p, c, 96, QColor(0x43, 0xA0, 0x47));
    // A face radius of 96 × 0.86 matches the face that drawDial computes for ring radius 96.
    drawHands(p, c, 96 * 0.86, hours, minutes);
    return image;
}

QImage drawGrandfatherClock() {
    QImage image = transparentCanvas(177, 345);
    QPainter p(&image);
    smoothPainting(p);
    const QColor wood(0x8D, 0x55, 0x24);
    p.setPen(QPen(kInk, 2));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(14, 8, 149, 160), 18, 18); // the hood
    p.drawRect(QRectF(34, 160, 109, 150));              // the trunk
    p.drawRect(QRectF(20, 306, 137, 34));               // the base
    p.setBrush(QColor(0xFF, 0xF3, 0xC4));
    p.drawRect(QRectF(50, 180, 77, 116)); // the window with the pendulum
    p.setPen(QPen(QColor(0xB0, 0x8A, 0x1E), 3));
    p.drawLine(QPointF(88.5, 180), QPointF(100, 262));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawEllipse(QPointF(101, 270), 14, 14);
    drawDial(p, QPointF(88.5, 88), 64, QColor(0xFF, 0xC1, 0x07));
    // The hands stand at three o'clock, centred on the same point as the dial.
    drawHands(p, QPointF(88.5, 88), 64 * 0.86, 3, 0);
    return image;
}

QImage drawEmojiPicture(const QString& emoji, int size) {
    QImage image = transparentCanvas(size, size);
    QPainter p(&image);
    smoothPainting(p);
    if (size > 150) { // the objects of the word problems stand on a light round plate
        QRadialGradient plate(QPointF(size / 2.0, size / 2.0), size / 2.0);
        plate.setColorAt(0, QColor(0xFF, 0xFF, 0xF0));
        plate.setColorAt(1, QColor(0xCF, 0xE8, 0xFF));
        p.setPen(QPen(QColor(0x90, 0xB8, 0xE0), 2));
        p.setBrush(plate);
        p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    }
    QFont font(QStringLiteral("Noto Color Emoji"));
    // The glyph fills 80 % of the picture. The font name is only a request, so the result depends
    // on the fonts installed.
    font.setPixelSize(int(size * 0.8));
    p.setFont(font);
    p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, emoji);
    return image;
}

bool writeTimePictures(const QString& stage) {
    const QString beeld = stage + "/Beeld";
    const QString beeld5 = stage + "/Beeld5";
    QDir().mkpath(beeld + "/design");
    QDir().mkpath(beeld5);
    // Each later write is written as write && ok so that it still runs after an earlier failure.
    bool ok = writeGif(drawAlarmClock(), beeld5 + "/klok1.gif", kScreen);
    ok = writeGif(drawGrandfatherClock(), beeld + "/klok03.gif", kScreen) && ok;
    // 144 clocks at every five minutes from 1:00 to 12:55, named with two-digit hours and minutes:
    // 3:05 becomes klok_0305.gif.
    for (int h = 1; h <= 12; ++h)
        for (int m = 0; m < 60; m += 5)
            ok = writeGif(drawQuestionClock(h, m),
                          beeld5 + QString("/klok_%1%2.gif")
                                       .arg(h, 2, 10, QChar('0'))
                                       .arg(m, 2, 10, QChar('0')),
                          kScreen) &&
                 ok;
    for (const auto& e : kEmojiPictures)
        ok = writeGif(drawEmojiPicture(QString::fromUcs4(&e.emoji, 1), e.size),
                      beeld5 + "/" + e.file, kScreen) &&
             ok;
    ok = drawInfoIcon(QColor(0x1E, 0x88, 0xE5), Qt::white).save(beeld + "/design/tijd_info1.png") &&
         ok;
    ok = drawInfoIcon(QColor(0xFF, 0xD5, 0x4F), QColor(0xC6, 0x28, 0x28))
             .save(beeld + "/design/tijd_info2.png") &&
         ok;
    ok = drawPageArrow(false).save(beeld + "/design/kalender_vorig.png") && ok;
    ok = drawPageArrow(true).save(beeld + "/design/kalender_volgend.png") && ok;
    const QByteArray child = drawClockChild();
    // The same child picture is saved under four names.
    for (const char* name : {"kind16.wmf", "kind17.wmf", "kind18.wmf", "kind36.wmf"})
        ok = writeBytes(child, beeld + "/" + name) && ok;
    return ok;
}
