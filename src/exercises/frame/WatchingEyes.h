#pragma once
#include "exercises/frame/EyesGeometry.h"
#include "platform/Picture.h"
#include "ui/FixedFiles.h"

#include <QWidget>
#include <array>

class ImageControl;
class QTimer;

// A pair of eyes on an exercise screen whose pupils follow the mouse pointer over the whole
// screen and which blink every few seconds.
class WatchingEyes : public QWidget {
    Q_OBJECT
  public:
    // `place` is the top-left corner in twips on the screen.
    WatchingEyes(QWidget* screen, QPoint place);

    // The eye whites behind, the pupils, and the lids from open to closed: all decoration.
    static constexpr FixedFile kWhites = FixedFiles::decoration("Beeld/design/ogen_achter.png");
    static constexpr FixedFile kPupil = FixedFiles::decoration("Beeld/design/pupil.png");
    static constexpr FixedFile kLids =
        FixedFiles::run(FixedFiles::decoration("Beeld/design/ogen%1.png"), 0, 3, 1);
    static constexpr std::array<FixedFile, 3> kPictures{kWhites, kPupil, kLids};

    // Starts both timers; they run as long as the screen is open.
    void start();
    void computeGeometry();
    void tmrOgen1_Timer();
    void tmrOgen2_Timer();

    int blinkFrame() const { return blink_.frame; }
    int blinkInterval() const;
    const EyesGeometry& geometry() const { return geometry_; }

  private:
    ImageControl* imgOgenAchter;
    ImageControl* imgOgen;
    std::array<ImageControl*, 2> Pupil{};
    std::array<Picture, 4> Image1;
    QTimer* tmrOgen1;
    QTimer* tmrOgen2;
    EyesGeometry geometry_;
    Blink blink_;
};
