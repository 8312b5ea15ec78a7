/*
 * Places a frame control at a rectangle given in twips, skipping a null control.
 */
#include "exercises/instruments/InstrumentLayout.h"

#include "ui/Twips.h"

#include <QWidget>

void placeControl(QWidget* control, const QRect& twips) {
    if (control)
        control->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
}
