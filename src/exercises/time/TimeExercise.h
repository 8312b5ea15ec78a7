#pragma once
#include "exercises/frame/ExerciseForm.h"

// What the time screens share on top of the frame: pictures named by a bank line, and moving
// the frame's countdown and score where a screen's own controls leave room for them.
class TimeExercise : public ExerciseForm {
    Q_OBJECT
  public:
    using ExerciseForm::ExerciseForm;

  protected:
    // "Je hebt nog", the seconds and "seconden over" on one line from (left, top).
    void placeCountdown(int left, int top);
    // "JE SCORE IS" with the score and "op" below it, from (left, top).
    void placeScore(int left, int top);
};
