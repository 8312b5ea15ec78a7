#include "CashRegisterPictures.h"

#include "GifWriter.h"
#include "PaintKit.h"
#include "wmf/WmfWriter.h"

#include <QLinearGradient>

namespace {
const QColor kScreen(0xE0, 0xE0, 0xE0);
const QColor kInk(0x20, 0x28, 0x38);

// The till: body, drawer, keys and the dark window where the display stands.
QImage drawTill() {
    QImage image = transparentCanvas(313, 177);
    QPainter p(&image);
    smoothPainting(p);
    QLinearGradient metal(QPointF(0, 0), QPointF(0, 177));
    metal.setColorAt(0, QColor(0xF0, 0x6A, 0x5A));
    metal.setColorAt(1, QColor(0xA8, 0x2E, 0x28));
    p.setPen(QPen(kInk, 2));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(40, 4, 180, 120), 10, 10); // the head that carries the display
    p.drawRoundedRect(QRectF(4, 110, 305, 63), 8, 8);   // the base with the drawer
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(50, 14, 160, 56), 5, 5);
    p.setBrush(QColor(0xE8, 0xE8, 0xF0));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRoundedRect(QRectF(232 + col * 14, 20 + row * 16, 10, 11), 2, 2);
    p.setBrush(QColor(0xD8, 0xDC, 0xE4));
    p.drawRect(QRectF(20, 140, 273, 8));
    p.setBrush(QColor(0xF0, 0xC8, 0x40));
    p.drawEllipse(QRectF(148, 152, 16, 14));
    return image;
}

// A child with a full shopping bag: shown before the first question.
QImage drawShopping() {
    QImage image = transparentCanvas(265, 305);
    QPainter p(&image);
    smoothPainting(p);
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(150);
    p.setFont(emoji);
    p.drawText(QRectF(0, 0, 265, 190), Qt::AlignCenter, QString::fromUcs4(U"\U0001F6CD", 1));
    // The bread keeps clear of the picture's lower right corner, where the countdown line of the
    // cash register screen begins.
    emoji.setPixelSize(90);
    p.setFont(emoji);
    p.drawText(QRectF(0, 175, 132, 120), Qt::AlignCenter, QString::fromUcs4(U"\U0001F34E", 1));
    p.drawText(QRectF(118, 168, 120, 120), Qt::AlignCenter, QString::fromUcs4(U"\U0001F35E", 1));
    return image;
}

// The empty shopping cart, with room in its basket for what was paid.
QImage drawCart() {
    QImage image = transparentCanvas(225, 233);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(6, 30), QPointF(36, 30)); // the handle
    QPainterPath basket;
    basket.moveTo(34, 40);
    basket.lineTo(218, 40);
    basket.lineTo(196, 170);
    basket.lineTo(56, 170);
    basket.closeSubpath();
    p.setBrush(QColor(0x9C, 0xC8, 0xF0, 90));
    p.drawPath(basket);
    p.setPen(QPen(QColor(0x40, 0x60, 0x90), 2));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(34 + i * 23, 40), QPointF(56 + i * 17.5, 170));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(34 + i * 5.5, 40 + i * 32.5), QPointF(218 - i * 5.5, 40 + i * 32.5));
    p.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(56, 170), QPointF(50, 195));
    p.drawLine(QPointF(50, 195), QPointF(200, 195));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(66, 212), 14, 14);
    p.drawEllipse(QPointF(184, 212), 14, 14);
    return image;
}

// A closed cardboard box with its tape.
QImage drawBox() {
    QImage image = transparentCanvas(111, 137);
    QPainter p(&image);
    smoothPainting(p);
    p.setPen(QPen(QColor(0x6A, 0x44, 0x1C), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xD8, 0xA8, 0x68));
    p.drawPolygon(QPolygonF({{8, 40}, {70, 40}, {70, 130}, {8, 130}}));
    p.setBrush(QColor(0xC0, 0x8E, 0x50));
    p.drawPolygon(QPolygonF({{70, 40}, {104, 20}, {104, 110}, {70, 130}}));
    p.setBrush(QColor(0xE8, 0xBE, 0x80));
    p.drawPolygon(QPolygonF({{8, 40}, {42, 20}, {104, 20}, {70, 40}}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xF0, 0xE0, 0xB0));
    p.drawPolygon(QPolygonF({{33, 40}, {45, 40}, {77, 20}, {65, 20}}));
    p.drawRect(QRectF(33, 40, 12, 30));
    return image;
}

// A bag of groceries as a drawing: bread, a bottle and vegetables in a paper bag.
bool writeGroceries(const QString& path) {
    WmfWriter w(95, 129);
    w.setPen(QColor(0x30, 0x60, 0x20), 1);
    w.setBrush(QColor(0x40, 0xA0, 0x30));
    w.ellipse(QRectF(8, 14, 26, 36)); // lettuce
    w.setPen(QColor(0x20, 0x40, 0x80), 1);
    w.setBrush(QColor(0x60, 0xA0, 0xE0));
    w.rectangle(QRectF(56, 4, 14, 14));
    w.rectangle(QRectF(52, 18, 22, 36)); // a bottle
    w.setPen(QColor(0x80, 0x50, 0x20), 1);
    w.setBrush(QColor(0xE0, 0xB0, 0x60));
    w.roundRectangle(QRectF(24, 20, 34, 30), 12, 12); // bread
    w.setPen(QColor(0x80, 0x1C, 0x10), 1);
    w.setBrush(QColor(0xE0, 0x30, 0x28));
    w.ellipse(QRectF(70, 30, 18, 18)); // an apple
    w.setPen(QColor(0x6A, 0x48, 0x20), 2);
    w.setBrush(QColor(0xC8, 0x9A, 0x5C));
    w.polygon(QPolygonF({{4, 44}, {91, 44}, {84, 125}, {11, 125}})); // the paper bag
    w.setPen(QColor(0x6A, 0x48, 0x20), 1);
    w.line(QPointF(30, 60), QPointF(30, 110));
    w.line(QPointF(65, 60), QPointF(65, 110));
    return w.save(path);
}
} // namespace

bool writeCashRegisterPictures(const QString& beeld) {
    bool ok = writeGif(drawTill(), beeld + "/kassa2.gif", kScreen);
    ok = writeGif(drawShopping(), beeld + "/inkopen.gif", kScreen) && ok;
    ok = writeGif(drawCart(), beeld + "/winkelkar0.gif", kScreen) && ok;
    ok = writeGif(drawBox(), beeld + "/kartondoos.gif", kScreen) && ok;
    ok = writeGroceries(beeld + "/boodschappen.wmf") && ok;
    return ok;
}
