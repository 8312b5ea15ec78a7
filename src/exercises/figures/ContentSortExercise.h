// Screen code: frmInhoudK1
#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class ImageControl;
class ManualDrag;
class QLabel;
class QLineEdit;

// The content sort: one object at a time, dragged into the blue list frame when it holds a
// content or into the bin when it does not. The drop is the answer; objects with a place in
// the list have their name written there.
class ContentSortExercise : public ExerciseForm {
    Q_OBJECT
  public:
    ContentSortExercise(const ExerciseEntry& entry, const FrameOptions& options);

    void imgVoorwerp_MouseDown(QPoint global);
    void imgLijst_DragDrop();
    void imgVuilbak_DragDrop();
    ManualDrag* drag() const { return drag_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    void kindSettingsOpened() override;

  private:
    void JudgeDrop();
    void ListContentItem();
    void ClearContentList();
    void setDraggable(bool draggable);

    ImageControl* imgVoorwerp;
    QLabel* lblVraag;
    QLabel* lblVraag2;
    QLabel* lblAntwoord3;
    QLabel* lblAntwoord;
    QLabel* lblAntwoord2;
    ImageControl* imgLijst;
    ImageControl* imgVuilbak;
    std::array<QLabel*, 18> lblKeuze{};
    QLineEdit* txtKeuze;
    QLineEdit* txtJuist;
    QLineEdit* txtControle;
    ManualDrag* drag_;
};
