/*
 * Plays a screen's animated picture. The constructor makes element 0 of the frame array at the
 * given place and the timer. start loads the frames through LoadAnimatedGif and arms the timer
 * with the first frame's delay. Each timeout hides the element shown, shows the next and wraps
 * back to element 0. CurrentFrame is the one index that start and the timer share, and each step
 * sets the timer to the delay of the element it has just shown.
 */
#include "services/AnimatedGifPlayer.h"

#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QTimer>

AnimatedGifPlayer::AnimatedGifPlayer(QWidget* screen, const QRect& placeTwips) : QObject(screen) {
    auto* first = new ImageControl(screen, QStringLiteral("imgAnimGif_0"));
    first->setGeometry(
        Twips::rect(placeTwips.x(), placeTwips.y(), placeTwips.width(), placeTwips.height()));
    imgAnimGif_.push_back({first, 0});
    tmrAnimGif_ = new QTimer(this);
    tmrAnimGif_->setObjectName(QStringLiteral("tmrAnimGif"));
    connect(tmrAnimGif_, &QTimer::timeout, this, &AnimatedGifPlayer::tmrAnimGif_Timer);
}

void AnimatedGifPlayer::start(const QString& path) {
    CurrentFrame = 0;
    showFrames(false);
    tmrAnimGif_->stop();
    // On a failed load the timer stays stopped by the line before.
    if (LoadAnimatedGif(path, imgAnimGif_))
        runFor(imgAnimGif_.front().delayMs);
    CurrentFrame = 0;
    showFrames(true);
}

void AnimatedGifPlayer::tmrAnimGif_Timer() {
    if (CurrentFrame < totalFrames()) {
        imgAnimGif_[size_t(CurrentFrame)].picture->hide();
        ++CurrentFrame;
    } else {
        CurrentFrame = 0;
        showFrames(false);
    }
    imgAnimGif_[size_t(CurrentFrame)].picture->show();
    runFor(imgAnimGif_[size_t(CurrentFrame)].delayMs);
}

// Elements 1 onward; element 0 keeps its own visibility.
void AnimatedGifPlayer::showFrames(bool shown) {
    for (size_t n = 1; n < imgAnimGif_.size(); ++n)
        imgAnimGif_[n].picture->setVisible(shown);
}

// An interval of 0 stops the timer: the picture stays on the frame it shows.
void AnimatedGifPlayer::runFor(int delayMs) {
    if (delayMs > 0)
        tmrAnimGif_->start(delayMs);
    else
        tmrAnimGif_->stop();
}
