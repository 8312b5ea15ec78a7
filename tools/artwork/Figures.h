#pragma once
#include <QImage>
#include <QString>

QImage drawWavingChild(); // kind00.gif, 244 x 313: a girl waving, on the menu
QImage drawFarmerBoy();   // boertje.gif, 180 x 421: a farmer boy, on the score board

bool writeFigures(const QString& folder);
