#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// The pictures of the thermometer and balance exercises.

// The thermometer that the arrows move: index 0 to 63 (-15 °C to 48 °C), 81 x 465, its
// degrees at the heights of the screen's scale beside it.
QImage drawSettingThermometer(int index);
// The thermometers to choose from, with their own scale: picture 1 to 27, 0 for an empty one;
// 41 x 353.
QImage drawChoiceThermometer(int number);
QImage drawHoliday(); // vakantie1.gif, 273 x 249: a beach in the sun

// The balance: level (1), right pan heavier (2), left pan heavier (3); 494 x 262.
QImage drawBalance(int picture);
QImage drawBlock(int number); // blokje1.gif to blokje6.gif, 105 x 51
QImage drawHeavy();           // zwaar.gif, 185 x 241
QImage drawHand();            // hand.png, 32 x 32: the pointer of a block being dragged
QImage drawFace(bool happy);  // gezicht_blij.png and gezicht_droef.png, 49 x 49

// The children beside the two thermometer screens, as WMF.
QByteArray drawColdChild(); // kind11.wmf: wrapped up against the frost
QByteArray drawWarmChild(); // kind12.wmf: an ice cream in the sun

// Writes them all below the stage folder (Beeld, Beeld2, Beeld3 and Beeld/design).
bool writeInstrumentPictures(const QString& stage);
