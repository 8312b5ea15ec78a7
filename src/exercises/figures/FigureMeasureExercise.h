#pragma once
#include "exercises/frame/ExerciseForm.h"

class ImageControl;
class QLabel;
class QLineEdit;

// One figure-measure screen's own values: its banks, question wording and places (twips).
struct FigureMeasureScreen {
    const char* name = "";
    const char* decoration = ""; // in Beeld
    QRect decorationPlace{};
    QRect figurePlace{};
    const char* wording1 = "";      // the question at level 1 (the only one without levels)
    const char* wording2 = nullptr; // at level 2, or null
    const char* bank1 = "";
    const char* bank2 = ""; // "" without levels
};

// The figure measure exercise: a pictured figure, its volume or area typed into the yellow box
// in the unit beside it, judged exactly against the bank's answer, the worked solution after
// every answer and time-out.
class FigureMeasureExercise : public ExerciseForm {
    Q_OBJECT
  public:
    FigureMeasureExercise(const ExerciseEntry& entry, const FrameOptions& options,
                          const FigureMeasureScreen& screen);

    void cmdControle_Click() override;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    void kindLevelChosen() override;

  private:
    // With levels the question, the answer box and the figure are hidden between series.
    bool hidesBetweenSeries() const { return options().levels; }
    void ClearAnswer();
    void showQuestion();
    QString wording() const;
    void placeFrameParts();

    const FigureMeasureScreen& screen_;
    QLabel* lblVraag2;
    QLabel* lblVraag;
    QLabel* lblVraag3;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtAntwoord;
    ImageControl* img2;
    QLineEdit* txtOplossing;
    QLineEdit* txtWoordA1;
    QLineEdit* txtWoordA2;
};

// The screen values of a figure screen, or null.
const FigureMeasureScreen* figureMeasureScreen(const QString& name);
