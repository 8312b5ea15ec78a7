// Screen code: frmTemperatuur2
#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <QByteArray>
#include <array>

class ImageControl;
class QLabel;
class QLineEdit;

// Three thermometers side by side: the child clicks the one that shows the temperature the
// question names. The click is the answer; marks under the thermometers show which was right.
class ThermometerChoiceExercise : public ExerciseForm {
    Q_OBJECT
  public:
    ThermometerChoiceExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void imgTemp_Click(int thermometer); // 1 to 3
    void CheckThermometerChoice();
    void MarkChoiceThermometers();

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void ShowChoiceThermometer(int thermometer, const QStringList& fields);

    QLabel* lblVraag2;
    QLabel* lblVraag;
    std::array<ImageControl*, 3> imgTemp{};
    std::array<ImageControl*, 3> imgControleer{};
    ImageControl* imgControle1;
    ImageControl* imgControle2;
    std::array<QLineEdit*, 4> txtWoordA{};
    QLineEdit* txtWoordB1;
    QLineEdit* txtAntwoord;
    bool judgingClick_ = false;
    bool clickRight_ = false;
    QByteArray goodSound_;
    QByteArray wrongSound_;
};
