// The GIF block walker, the animated-picture loader and the picture loader that tells kinds apart.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "platform/Picture.h"
#include "services/AnimatedGif.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzQt::startGuiApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzQt::bytes(data, size);
    const GifLayout layout = scanGif(bytes);
    for (int delay : layout.delaysMs)
        if (delay < 0)
            __builtin_trap();
    const GifFrames frames = decodeAnimatedGif(bytes);
    if (frames.fault == GifFault::None && frames.frames.empty())
        __builtin_trap(); // a success must bring at least one frame
    const Picture picture = Picture::fromBytes(bytes);
    if (!picture.isNull())
        picture.toImage(QSize(24, 20));
    return 0;
}
