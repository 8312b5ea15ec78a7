#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// The pictures of the unit-choice and conversion-grid exercises: the children beside the
// unit-choice sentences, the four measuring bars shown with their answers, and the twelve
// animals that the conversion grids uncover.
constexpr int kBarWidth = 493; // 7395 x 1770 twips
constexpr int kBarHeight = 118;
constexpr int kAnimalWidth = 513; // 7695 x 6015 twips, the grid's rectangle
constexpr int kAnimalHeight = 401;

// The children beside the unit-choice sentences (WMF, as the typed-answer children).
QByteArray drawHeightChild(); // kind21.wmf: length, a height chart
QByteArray drawPotatoChild(); // kind34.wmf: mass, a bag of potatoes
QByteArray drawBottleChild(); // kind31.wmf: litres, a bottle of lemonade
QByteArray drawSquareChild(); // kind22.wmf: area, a square decimetre

// A measuring bar: the units from large to small in coloured steps, with the factor between
// neighbours ("x 10" or "x 100").
QImage drawMeasuringBar(const QStringList& units, int factor);
// Animal `n` (1 to 12), large and friendly on a bright field.
QImage drawAnimal(int n);

bool writeChoicePictures(const QString& folder);
