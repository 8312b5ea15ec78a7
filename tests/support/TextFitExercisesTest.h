#pragma once
#include <QObject>

// Checks every text of one part of the exercise screens, each screen a row: the screens are split
// over programs that run side by side.
class TextFitExercisesTest : public QObject {
    Q_OBJECT
  public:
    TextFitExercisesTest(int part, int parts) : part_(part), parts_(parts) {}

  private Q_SLOTS:
    void initTestCase();
    void everyExercise_data();
    void everyExercise();

  private:
    int part_;
    int parts_;
};

// The main of a program that checks part `part` of `parts`, as QtTest runs a test.
int runTextFitExercises(int argc, char** argv, int part, int parts);
