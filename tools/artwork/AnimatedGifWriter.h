#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// One picture of an animation and how long it stays, in hundredths of a second.
struct AnimationFrame {
    QImage image;
    int delay = 10;
};

// Writes an animated GIF that loops for ever: every frame at full size with its own colour
// table and its delay in a graphic control extension. Half-transparent edges are blended over
// `matte`. Returns false when the file cannot be written or the frames differ in size.
bool writeAnimatedGif(const std::vector<AnimationFrame>& frames, const QString& path,
                      const QColor& matte = QColor(0xE0, 0xE0, 0xE0));
