#pragma once
#include "ui/Form.h"

struct ExerciseEntry;
class ImageControl;
class QLabel;

// Holds the place of an exercise screen that is still being made: it carries the screen's
// title, hands its score cell "-" over when left, opens its information screen, and follows
// the chain with its next button, so every topic can be walked from its balloon to the menu.
class StandInExercise : public Form {
    Q_OBJECT
  public:
    explicit StandInExercise(const ExerciseEntry& entry);
    void Form_Load() override;

    void imgVerder_Click();
    void imgInfo_Click();
    void imgMuziek_Click();

  private:
    ImageControl* makeToolIcon(const QString& name, int left, const QString& toolTip);

    const ExerciseEntry& entry_;
    QLabel* lblScore;
    QLabel* lblMaxScore;
    ImageControl* imgMuziek;
    ImageControl* imgInfo = nullptr;
    ImageControl* imgVerder;
};
