#pragma once
#include <QByteArray>
#include <QString>
#include <QTransform>

// The children beside the typed-answer exercises, one per topic, each busy with its topic.
// Vector drawings (WMF), 353 x 545, shown stretched beside the exercise.
constexpr int kChildWidth = 353;
constexpr int kChildHeight = 545;

QByteArray drawJuiceChild();       // kind01.wmf: litres, juice poured from a jug
QByteArray drawCubesChild();       // kind02.wmf: volume, a stack of cubes
QByteArray drawMeasuringChild();   // kind03.wmf: length, a tape measure
QByteArray drawWeighingChild();    // kind04.wmf: mass, a kitchen scale and a 1 kg weight
QByteArray drawTilesChild();       // kind05.wmf: area, square tiles on a floor
QByteArray drawClockChild();       // kind06.wmf: time, a big alarm clock
QByteArray drawFieldChild();       // kind07.wmf: land measures, a fenced field and a flag "ha"
QByteArray drawShopChild();        // kind08.wmf: percentages, a price tag "-25 %"
QByteArray drawThermometerChild(); // kind10.wmf: temperature, a thermometer, sun and snow

bool writeChildren(const QString& folder);

// Where a child stands: its own coordinates (face at 0, 0) scaled and moved onto the picture.
QTransform childPlace(double x, double y, double scale);
