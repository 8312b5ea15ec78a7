// Screen code: frmVlakte5
#pragma once
#include "exercises/frame/ExerciseForm.h"

#include <array>

class AnimatedGifPlayer;
class ImageControl;
class QLabel;
class QLineEdit;
class ShapeControl;

// The rectangle area choice: a coloured rectangle or square with its two sides written beside
// it, the area asked in a unit, and four boxes to choose the answer from. At level 2 a miss
// shows the conversion bar and, on some lines, a hint to convert first.
class RectangleAreaExercise : public ExerciseForm {
    Q_OBJECT
  public:
    RectangleAreaExercise(const ExerciseEntry& entry, const FrameOptions& options);
    // The bar beside the answer and the laughing face: both decorate.
    static constexpr FixedFile kBar = FixedFiles::decoration("Beeld/maatbalk2.gif");
    static constexpr FixedFile kLaughing = FixedFiles::decoration("Beeld2/lachebek.gif");

    void lblKnop_Click(int index);
    void cmdControle_Click() override;
    int chosenBox() const { return ChosenBox; }
    AnimatedGifPlayer* animation() const { return animation_; }

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindNext() override;
    void kindShowSolution() override;
    void kindLevelChosen() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildQuestion();
    void buildChoices();
    void buildAnswer();
    void buildShapesPanel();
    void ClearChoices();
    void forgetChoice();
    void ColourFigure();
    void ArrangeToolbarForLevel();
    void showConversionHelp();
    void writeLimitCaption();
    int level() const;
    // The answer under "Het juiste antwoord is :" for the line's fields.
    QString answerText(const QStringList& fields, bool withUnits) const;

    std::array<ShapeControl*, 2> shpVorm{};
    QLabel* lblVraag;
    std::array<QLabel*, 12> lblVraagN{}; // lblVraag2 to lblVraag11 at their own numbers
    std::array<QLabel*, 4> lblKnop{};
    QLabel* lblAntwoord;
    QLabel* lblAntwoord2;
    QLabel* lblAntwoord3;
    QLabel* lblAntwoord4;
    ShapeControl* shpVormen;
    QWidget* fraVormen;
    ImageControl* imgOplossing;
    QLineEdit* txtAntwoord;
    QLineEdit* txtOplossing;
    std::array<QLineEdit*, 5> txtWoordA{};
    AnimatedGifPlayer* animation_;

    int ChosenBox = -1; // none
    int FigureShape = 0;
    bool judgedByClick_ = false;
};
