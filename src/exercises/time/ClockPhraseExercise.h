// Screen code: frmTijd1
#pragma once
#include "exercises/time/TimeExercise.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// The clock phrase exercise: the child builds the Dutch phrase for the clock of the question
// with number buttons and phrase buttons, and "Juist ?" compares it with the bank's phrase.
class ClockPhraseExercise : public TimeExercise {
    Q_OBJECT
  public:
    ClockPhraseExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void cmdControle_Click() override;
    void cmdTijd1_Click(int index);
    void cmdTijd2_Click(int index);
    void cmdWissen_Click();
    void ShowExerciseInstructions();
    void tmrInfo_Timer();

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;

  private:
    void buildButtons();
    void ComposeClockAnswer();

    std::array<QPushButton*, 12> cmdTijd1{};
    std::array<QPushButton*, 6> cmdTijd2{};
    QPushButton* cmdWissen;
    QLabel* lblKeuze;
    ImageControl* img2;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    ImageControl* imgInfo1;
    ImageControl* imgInfo2;
    QTimer* tmrInfo;
    QLineEdit* txtKnop;
    QLineEdit* txtKnop1B;
    QLineEdit* txtKnop2;
    QLineEdit* txtKnop3;
    QLineEdit* txtAntwoord;
    QLineEdit* txtWoordA1;
    QByteArray BlipSound;
};
