// Screen code: frmProcent1
#pragma once
#include "exercises/percent/PercentFieldExercise.h"

class ImageControl;
class Picture;

// The first percent screen: a field picture partly filled with blocks, and four percentages on
// button faces beside it.
class PercentPictureExercise : public PercentFieldExercise {
    Q_OBJECT
  public:
    PercentPictureExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void ShowFieldPicture();
    void ResetChoiceColours();
    const Picture& img2Picture() const;

  protected:
    void kindReset() override;
    void kindNext() override;
    void showField() override { ShowFieldPicture(); }
    void choiceChosen(int n) override { colourChoice(n); }
    void choiceHovered(int n) override { colourChoice(n); }

  private:
    void colourChoice(int n);

    ImageControl* img2;
};
