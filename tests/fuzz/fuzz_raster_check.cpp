// The check that tells whether a raster picture is whole, for each format on every input, and
// the JPEG decoder on what it lets through. A picture either calls whole stays whole with bytes
// after its end: it must never look past the end the format gives.
#include "FuzzTarget.h"
#include "platform/JpegDecoder.h"
#include "platform/RasterCheck.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using RasterCheck::Format;
    for (const Format format : {Format::Gif, Format::Jpeg, Format::Png, Format::Bmp}) {
        if (!RasterCheck::isWhole(format, data, size))
            continue;
        std::vector<std::uint8_t> longer(data, data + size);
        longer.push_back(0);
        if (!RasterCheck::isWhole(format, longer.data(), longer.size()))
            __builtin_trap();
        if (format != Format::Jpeg)
            continue;
        constexpr qint64 kLargest = 16 * 1024 * 1024;
        const QImage image = JpegDecoder::decodeWhole(data, size, kLargest);
        if (!image.isNull() &&
            (image.width() < 1 ||
             JpegDecoder::decodeWhole(longer.data(), longer.size(), kLargest).size() !=
                 image.size()))
            __builtin_trap();
    }
    int images = 0;
    const RasterCheck::GifWalk walk = RasterCheck::walkGif(data, size, [&images](int delay) {
        if (delay < 0 || delay > 0xFFFF)
            __builtin_trap();
        ++images;
    });
    if (images != walk.images || (walk.whole && images == 0))
        __builtin_trap();
    return 0;
}
