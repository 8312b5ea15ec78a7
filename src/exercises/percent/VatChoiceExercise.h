#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class ImageControl;
class QLabel;
class QLineEdit;
class QTimer;
class ShapeControl;

// What differs between the screens that show the six vats.
struct VatScreen {
    const char* name = "";
    const char* bank = "";
    const char* decoration = ""; // the child beside the vats, in Beeld
    QRect decorationPlace{};     // twips
};

// Six vats filled to their own levels and a question that means one of them: the click on a
// vat is the answer. A right vat fills to the brim before "Volgende" is offered.
class VatChoiceExercise : public ExerciseForm {
    Q_OBJECT
  public:
    VatChoiceExercise(const ExerciseEntry& entry, const FrameOptions& options,
                      const VatScreen& screen);

    void ChooseVat(int n); // n from 1 to 6
    void CheckVat();
    void FillChosenVat();
    void tmrVullen_Timer() { FillChosenVat(); }
    int cover(int vat) const { return covers_[vat - 1]; } // twips, vat from 1 to 6
    bool filling() const;

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    void kindSettingsOpened() override;

  private:
    void buildVats();
    void buildScales();
    void setCover(int index, int twips);
    void offerVolgende();
    bool seriesEnding() const;

    std::array<ShapeControl*, 6> shpVatB{}; // the liquids, shpVat1b to shpVat6b
    std::array<ShapeControl*, 6> shpVat{};  // the covers
    std::array<ImageControl*, 6> imgVat{};
    std::array<int, 6> covers_{};
    std::array<QLineEdit*, 9> txtWoordA{};
    QLabel* lblVraag2;
    QLabel* lblVraag;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord;
    QLineEdit* txtAntwoord;
    QTimer* tmrVullen;
    bool chosenRight_ = false;
};

// The two screens with vats.
const VatScreen* vatScreen(const QString& name);
