#pragma once
#include "AnimatedGifWriter.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// The calculator's face and the small animations of the Beeld2 folder, each drawn at the size
// its screen shows it. The animations are opaque cards, so frames may lie on top of each other.
QImage drawCalculatorFace(); // rekenmachine.gif, 289 x 433, under the calculator's keys

std::vector<AnimationFrame> drawLaughingFace();     // lachen.gif, 89 x 79: a laughing smiley
std::vector<AnimationFrame> drawLaughingMouth();    // lachebek.gif, 161 x 167: a big laugh
std::vector<AnimationFrame> drawDancingChildren();  // indianen.gif, 297 x 63: a hopping row
std::vector<AnimationFrame> drawSpinningCoin();     // euro.gif, 89 x 87: a coin turning round
std::vector<AnimationFrame> drawGrowingCoinStack(); // euro2a.gif, 65 x 95: coins dropping

// A card of the given size with a vertical gradient and a thin border.
QImage animationCard(int width, int height, const QColor& top, const QColor& bottom);

// rekenmachine.gif into Beeld and the five animations into Beeld2 below the stage folder.
bool writeAnimatedPictures(const QString& stage);
