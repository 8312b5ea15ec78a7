#pragma once
#include <QPointF>
#include <QSize>
#include <QSizeF>

// Where the pupils of the watching eyes stand, in twips within the eyes' box, for a pointer
// position on the whole screen. Both pupils move by the same amount: the pointer in the screen's
// middle puts them in the middle of their range. Nothing is clamped.
struct EyesGeometry {
    double baseX0 = 0;
    double baseX1 = 0;
    double baseY = 0;
    double travel = 0;
    double screenWidth = 1;
    double screenHeight = 1;

    // From the eyes picture's place and size and the pupil's size (twips), and the screen (pixels).
    static EyesGeometry compute(QPointF eyesTopLeft, QSizeF eyesSize, QSizeF pupilSize,
                                QSize screenPixels);
    QPointF leftPupil(QPointF pointerPixels) const;
    QPointF rightPupil(QPointF pointerPixels) const;
};

// The blink: frames 0 (open) to 3, walked up and down; frame 0 stays 3000 ms, the others 100 ms.
struct Blink {
    int frame = 0;
    int step = 1;
    // One tick: the new frame; `interval()` then tells how long it stays.
    int tick();
    int interval() const { return frame == 0 ? 3000 : 100; }
};
