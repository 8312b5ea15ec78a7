#pragma once
#include "exercises/frame/EyesGeometry.h"
#include "platform/Picture.h"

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

    // Starts both timers; they run as long as the screen is open.
    void start();
    void computeGeometry();
    void tmrOgen1_Timer();
    void tmrOgen2_Timer();

    int blinkFrame() const { return blink_.frame; }
    int blinkInterval() const;
    const EyesGeometry& geometry() const { return geometry_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Picture background_;
    ImageControl* imgOgen;
    std::array<ImageControl*, 2> Pupil{};
    std::array<Picture, 4> Image1;
    QTimer* tmrOgen1;
    QTimer* tmrOgen2;
    EyesGeometry geometry_;
    Blink blink_;
};
