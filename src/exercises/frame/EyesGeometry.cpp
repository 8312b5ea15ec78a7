/*
 * Places the two pupils for a pointer position. compute fixes both pupils' bases, the travel and
 * the screen size once. leftPupil and rightPupil then add to a base the travel scaled by the
 * pointer's share of the screen. Blink walks the lid frames up and down.
 */
#include "exercises/frame/EyesGeometry.h"

EyesGeometry EyesGeometry::compute(QPointF eyesTopLeft, QSizeF eyesSize, QSizeF pupilSize,
                                   QSize screenPixels) {
    EyesGeometry g;
    g.baseX0 = eyesTopLeft.x() - pupilSize.width() / 2 + 250 + 30;
    g.baseX1 = eyesTopLeft.x() + eyesSize.width() / 2 - pupilSize.width() / 2 + 250 - 30;
    g.baseY = eyesTopLeft.y() - pupilSize.height() / 2 + 250;
    g.travel = eyesSize.width() / 2 - 500;
    // A screen size of zero or less counts as 1, so the divisions below never divide by zero.
    g.screenWidth = screenPixels.width() > 0 ? screenPixels.width() : 1;
    g.screenHeight = screenPixels.height() > 0 ? screenPixels.height() : 1;
    return g;
}

QPointF EyesGeometry::leftPupil(QPointF pointer) const {
    return {travel * pointer.x() / screenWidth + baseX0,
            travel * pointer.y() / screenHeight + baseY};
}

QPointF EyesGeometry::rightPupil(QPointF pointer) const {
    return {travel * pointer.x() / screenWidth + baseX1,
            travel * pointer.y() / screenHeight + baseY};
}

int Blink::tick() {
    // The step turns before the frame would leave 0 to 3, so from frame 0 the ticks give 1, 2, 3,
    // 2, 1, 0, 1 and so on.
    if (frame + step < 0 || frame + step > 3)
        step = -step;
    frame += step;
    return frame;
}
