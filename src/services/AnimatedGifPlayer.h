#pragma once
#include "services/AnimatedGif.h"

#include <QObject>
#include <QRect>
#include <vector>

class QTimer;
class QWidget;

// A screen's animated picture: the frame array imgAnimGif, whose element 0 stands where the
// screen puts it and stretches each frame to its size, and the timer tmrAnimGif that steps
// through the frames, each shown for its own delay. A delay of 0 leaves the picture standing.
// The frame count belongs to this player alone.
class AnimatedGifPlayer : public QObject {
    Q_OBJECT
  public:
    AnimatedGifPlayer(QWidget* screen, const QRect& placeTwips);

    // Loads the picture afresh and starts the timer with the first frame's delay. Right after
    // the start every frame is visible, the earlier ones on top, so the first pass runs through
    // them as the later passes do. A picture that cannot be loaded has been reported by the
    // loader; the timer then stays off.
    void start(const QString& path);
    // Hides the frame shown and shows the next one, after the last one the first.
    void tmrAnimGif_Timer();

    const std::vector<AnimGifElement>& imgAnimGif() const { return imgAnimGif_; }
    QTimer* tmrAnimGif() const { return tmrAnimGif_; }
    int currentFrame() const { return CurrentFrame; }
    // The highest element index: the number of frames minus 1.
    int totalFrames() const { return int(imgAnimGif_.size()) - 1; }

  private:
    void showFrames(bool shown);
    void runFor(int delayMs);

    std::vector<AnimGifElement> imgAnimGif_;
    QTimer* tmrAnimGif_;
    int CurrentFrame = 0; // the element shown last
};
