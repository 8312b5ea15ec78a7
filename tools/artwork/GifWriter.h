#pragma once
#include <QColor>
#include <QImage>
#include <QString>

// Writes a still GIF with at most 256 colours. Transparent pixels of `image` stay
// transparent; half-transparent edges are blended over `matte`, the background the picture
// is shown on. Returns false when the file cannot be written.
bool writeGif(const QImage& image, const QString& path,
              const QColor& matte = QColor(0xE0, 0xE0, 0xE0));
