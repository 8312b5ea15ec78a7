#pragma once
#include <QColor>
#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

// A picture with at most 256 colours: one palette index per pixel, row by row.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;    // opaque colours; the transparent slot, if any, is the last
    std::vector<uint8_t> indices; // width * height entries
    int transparentIndex = -1;    // -1: every pixel is opaque
};

// Reduces an ARGB picture to at most 256 colours by median cut. Pixels that are mostly
// transparent become the transparent index; partly transparent edge pixels are blended over
// `matte`, the colour the picture will be shown on, so its outline stays smooth.
IndexedImage quantise(const QImage& image, const QColor& matte);
