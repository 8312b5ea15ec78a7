#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// The pictures of the percent exercises and of the vat screen of the litres topic.

// procentA00.gif to procentA50.gif (Beeld4), 225 x 233: a field of 10 by 10 blocks, of which
// picture n fills 2 x n blocks from the bottom row up, so that it shows 2 x n %.
QImage drawPercentField(int picture);
// knopB1.gif to knopB4.gif, 97 x 97: round buttons in navy, red, light yellow and green.
QImage drawRoundButton(int number);
// keuzeknop.png (design), 121 x 50: the face under a choice of the first percent screen.
QImage drawChoiceFace();
// vragend.gif 297 x 401, sportwagen2.gif 473 x 217, winkelwagen.gif 233 x 249: the sale's
// start screen and its shopping trolley.
QImage drawWonderingChild();
QImage drawSportsCar();
QImage drawTrolley();

// The children beside the screens (WMF, 353 x 545 as every child): kind13 with a board of
// blocks, kind15 with a chequered board, kind14 and kind29 beside a barrel, drawn for a place
// about twice as wide as high.
QByteArray drawBlocksChild();
QByteArray drawGridChild();
QByteArray drawVatChild();
QByteArray drawLitreVatChild();

// Writes them all below the stage folder.
bool writePercentExercisePictures(const QString& stage);
