#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

// Tells whether the bytes of a raster picture are whole: every part the format announces lies
// within the bytes, and the picture ends where its format says it ends. An image reader that
// meets a file cut short or damaged may still give back the part it could decode; a picture that
// is not whole counts as missing instead. One pass over the bytes, nothing allocated.
namespace RasterCheck {

enum class Format { Gif, Jpeg, Png, Bmp };

bool isWhole(Format format, const std::uint8_t* data, std::size_t size);

// GIF: header, logical screen and its colour table, every extension and image with all their
// data sub-blocks, up to the trailer; each image's compressed data holds only valid codes and
// gives the image's every pixel.
bool gifWhole(const std::uint8_t* data, std::size_t size);
// JPEG: from the start-of-image marker, every segment within the bytes, a frame header before the
// first scan, every scan's data ending in a marker, up to the end-of-image marker.
bool jpegWhole(const std::uint8_t* data, std::size_t size);
// PNG: the signature, a header chunk first, every chunk within the bytes with its CRC-32 right,
// image data, up to the end chunk.
bool pngWhole(const std::uint8_t* data, std::size_t size);
// BMP: a header we know, the colour table and all rows of pixels within the bytes; run-length
// pixels up to their end-of-bitmap code.
bool bmpWhole(const std::uint8_t* data, std::size_t size);

// What a walk through a GIF found.
struct GifWalk {
    bool whole = false;
    int screenWidth = 0;
    int screenHeight = 0;
    int images = 0;
};
// Walks a GIF as gifWhole does; `onImage` hears of each whole image in turn, with the delay its
// graphic control extension gives it in hundredths of a second (0 where none is given).
GifWalk walkGif(const std::uint8_t* data, std::size_t size,
                const std::function<void(int delay)>& onImage = {});

} // namespace RasterCheck
