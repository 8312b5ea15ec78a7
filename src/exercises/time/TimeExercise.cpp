/*
 * Moves the frame's countdown and score labels as blocks, each label offset in twips from one
 * corner, so a screen places either group with a single call.
 */
#include "exercises/time/TimeExercise.h"

#include "ui/Twips.h"

#include <QLabel>

void TimeExercise::placeCountdown(int left, int top) {
    if (!lblTijd)
        return;
    // lblTijd stands 120 higher than the words around it; with no lblTijd nothing moves.
    lblTijd3->setGeometry(Twips::rect(left, top, 1935, 495));
    lblTijd->setGeometry(Twips::rect(left + 1920, top - 120, 495, 495));
    lblTijd2->setGeometry(Twips::rect(left + 2520, top, 2415, 495));
}

void TimeExercise::placeScore(int left, int top) {
    lbl1->setGeometry(Twips::rect(left, top, 2415, 375));
    placeScoreNumber(left + 120, top + 360);
    lbl2->setGeometry(Twips::rect(left + 720, top + 360, 975, 615));
    lblMaxScore->setGeometry(Twips::rect(left + 1680, top + 360, 735, 615));
}
