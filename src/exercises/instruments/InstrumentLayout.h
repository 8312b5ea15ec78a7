#pragma once
#include <QRect>

class QWidget;

// Moves a control of the frame to the place a screen gives it (twips).
void placeControl(QWidget* control, const QRect& twips);
