// Screen code: frmTemperatuur1
#pragma once
#include "exercises/frame/ExerciseForm.h"
#include "exercises/instruments/ThermometerTable.h"

#include <QByteArray>

class ImageControl;
class QLabel;
class QLineEdit;
class QTimer;
class ShapeControl;

// The thermometer that the child raises or lowers by holding an arrow until it shows the
// temperature the question names; "Juist ?" judges the index it shows.
class ThermometerSettingExercise : public ExerciseForm {
    Q_OBJECT
  public:
    ThermometerSettingExercise(const ExerciseEntry& entry, const FrameOptions& options);

    // The thermometer at every index the arrows reach: one that cannot be shown is passed over.
    static constexpr FixedFile kSettingPictures = FixedFiles::run(
        FixedFiles::question("Beeld3/thermom%1.gif",
                             "Die stand van de thermometer slaan de pijltjes over."),
        0, ThermometerTable::kHighestIndex, 2);
    // The arrows that move it, which the child presses.
    static constexpr FixedFile kArrowUp = FixedFiles::pressed("Beeld/design/pijl_omhoog.png");
    static constexpr FixedFile kArrowDown = FixedFiles::pressed("Beeld/design/pijl_omlaag.png");
    static constexpr FixedFile kHoliday = FixedFiles::decoration("Beeld/vakantie1.gif");

    void cmdControle_Click() override;
    void imgB1_MouseDown();
    void imgO1_MouseDown();
    void arrow_MouseUp();
    void tmrBewegen_Timer();
    void ShowThermometerPicture();

  protected:
    void kindReset() override;
    void kindLoadQuestion(const QStringList& fields) override;
    FileTexts kindFileTexts(const QStringList& fields) const override;
    void kindStart() override;
    void kindBeforeMark(bool right) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildInstructions();
    void buildQuestion();
    void buildScale();
    void startMoving();
    void step(int direction);
    void openOnAShownStand();
    // Whether the thermometer at that index can be shown.
    static bool standShown(int index);

    QLabel* lblVraag2;
    QLabel* lblVraag;
    ImageControl* img02;
    ShapeControl* shp01;
    ImageControl* imgB1;
    ImageControl* imgO1;
    ImageControl* imgTemp1;
    QLineEdit* txtAntwoord;
    QLineEdit* txtWoordA1;
    QLineEdit* txtWoordA2;
    QLineEdit* txtWoordB1;
    QTimer* tmrBewegen;
    bool MovingUp = false;
    bool MovingDown = false;
    QByteArray ClickSound;
};
