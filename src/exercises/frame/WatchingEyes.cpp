/*
 * Builds the eyes widget from three stacked picture layers and drives it with two timers. One
 * timer fires every 100 ms and moves both pupils to where EyesGeometry places them for the current
 * pointer. The other steps the lids through Blink's frames and sets its own interval to the new
 * frame's stay. Until computeGeometry has run, the default geometry has travel and bases of 0,
 * which puts both pupils at the box's top-left.
 */
#include "exercises/frame/WatchingEyes.h"

#include "platform/Cursor.h"
#include "platform/Seams.h"
#include "ui/ImageControl.h"
#include "ui/Twips.h"

#include <QTimer>

namespace {
// Sizes in twips of the eyes' box and of one square pupil.
constexpr int kEyesWidth = 1455;
constexpr int kEyesHeight = 735;
constexpr int kPupilSize = 375;
} // namespace

WatchingEyes::WatchingEyes(QWidget* screen, QPoint place) : QWidget(screen) {
    setObjectName(QStringLiteral("Picture1"));
    setGeometry(Twips::rect(place.x(), place.y(), kEyesWidth, kEyesHeight));
    // Set on the widget and on every layer, so presses go to the controls under the eyes.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    // The eye whites lie behind, then the pupils, then the lids that close over them. A picture
    // that cannot be shown leaves nothing in its place.
    imgOgenAchter = new ImageControl(this, QStringLiteral("imgOgenAchter"));
    imgOgenAchter->setGeometry(Twips::rect(0, 0, kEyesWidth, kEyesHeight));
    imgOgenAchter->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgOgenAchter->setPicture(FixedFiles::load(kWhites));
    const Picture pupil = FixedFiles::load(kPupil);
    // The pupils' starting lefts in twips; the first pointer tick moves them.
    const int lefts[2] = {120, 840};
    for (int i = 0; i < 2; ++i) {
        Pupil[i] = new ImageControl(this, QStringLiteral("Pupil_%1").arg(i));
        Pupil[i]->setGeometry(Twips::rect(lefts[i], 240, kPupilSize, kPupilSize));
        Pupil[i]->setPicture(pupil);
        Pupil[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    imgOgen = new ImageControl(this, QStringLiteral("imgOgen"));
    imgOgen->setGeometry(Twips::rect(0, 0, kEyesWidth, kEyesHeight));
    imgOgen->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The four lid frames are loaded once. The index is Blink's frame, 0 open to 3 closed, so a
    // tick only swaps pictures.
    for (int i = 0; i < 4; ++i)
        Image1[i] = FixedFiles::load(kLids, i);
    imgOgen->setPicture(Image1[0]);

    tmrOgen1 = new QTimer(this);
    tmrOgen1->setObjectName(QStringLiteral("tmrOgen1"));
    tmrOgen1->setInterval(100);
    connect(tmrOgen1, &QTimer::timeout, this, &WatchingEyes::tmrOgen1_Timer);
    tmrOgen2 = new QTimer(this);
    tmrOgen2->setObjectName(QStringLiteral("tmrOgen2"));
    // The first blink comes after 3000 ms, the same stay that Blink gives the open frame 0.
    tmrOgen2->setInterval(3000);
    connect(tmrOgen2, &QTimer::timeout, this, &WatchingEyes::tmrOgen2_Timer);
}

void WatchingEyes::start() {
    tmrOgen1->start();
    tmrOgen2->start();
}

int WatchingEyes::blinkInterval() const {
    return tmrOgen2->interval();
}

void WatchingEyes::computeGeometry() {
    // Without a cursor source, the screen counts as 1024 × 768 pixels.
    const QSize screenPixels = seams().cursor ? seams().cursor->screenSize() : QSize(1024, 768);
    // With the box at the origin: baseX0 = −187.5 + 280 = 92.5, baseX1 = 727.5 − 187.5 + 220 =
    // 760, baseY = 62.5 and travel = 227.5. So the pointer in the middle of the screen puts the
    // left pupil at about 206, 176.
    geometry_ = EyesGeometry::compute(QPointF(0, 0), QSizeF(kEyesWidth, kEyesHeight),
                                      QSizeF(kPupilSize, kPupilSize), screenPixels);
    // Only the step is reset and the frame keeps its value; a tick from frame 3 turns the step
    // back down.
    blink_.step = 1;
}

void WatchingEyes::tmrOgen1_Timer() {
    // Without a cursor source, the pointer counts as 0, 0, which leaves the pupils at their bases.
    const QPoint pointer = seams().cursor ? seams().cursor->position() : QPoint();
    const QPointF left = geometry_.leftPupil(pointer);
    const QPointF right = geometry_.rightPupil(pointer);
    // The positions are rounded to whole twips for Twips::point.
    Pupil[0]->move(Twips::point(qRound(left.x()), qRound(left.y())));
    Pupil[1]->move(Twips::point(qRound(right.x()), qRound(right.y())));
}

void WatchingEyes::tmrOgen2_Timer() {
    const int frame = blink_.tick();
    imgOgen->setPicture(Image1[frame]);
    // The interval is set after the tick, so the new frame stays its own time: 3000 ms when open,
    // 100 ms otherwise.
    tmrOgen2->setInterval(blink_.interval());
}
