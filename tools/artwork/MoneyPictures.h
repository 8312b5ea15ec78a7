#pragma once
#include <QImage>
#include <QString>

// The fifteen pieces of money that the money ladder and the payment screen show: our own
// simple drawings, told apart by value and colour.
constexpr int kNoteWidth = 331; // the large landscape frame of the money ladder
constexpr int kNoteHeight = 191;
constexpr int kCoinSize = 110; // the small square frame

QImage drawNote(int euros); // 5, 10, 20, 50, 100, 200 or 500
QImage drawCoin(int cents); // 1, 2, 5, 10, 20, 50, 100 or 200

// biljet5.gif ... biljet500.gif and munt1cent.gif ... munt2euro.gif into the Beeld folder.
bool writeMoneyPictures(const QString& folder);
