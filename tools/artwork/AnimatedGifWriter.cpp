/*
 * Encodes a list of equal-sized frames into a GIF that loops, using giflib. writeAnimatedGif
 * checks the frames and opens the file. It writes the screen descriptor and the looping
 * application extension, then passes each frame to putFrame once quantise has turned it into an
 * IndexedImage over the matte. putFrame writes a graphics control extension, then an image
 * descriptor with its own colour map from colourMap, then the index rows from top to bottom. The
 * file is closed even after a failed step.
 */
#include "AnimatedGifWriter.h"

#include "Quantiser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gif_lib.h>
#include <memory>

namespace {

// Lets unique_ptr free giflib colour maps with GifFreeMapObject, so putFrame releases the map on
// every return path.
struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using ColourMap = std::unique_ptr<ColorMapObject, MapDeleter>;

ColourMap colourMap(const IndexedImage& picture) {
    // A GIF colour table must have a power-of-two size, so bits grows until 2^bits covers the
    // palette. For example, 5 colours give bits 3 and 8 entries. Starting at 1 means an empty or
    // one-colour palette still gets 2 entries.
    int bits = 1;
    while ((size_t(1) << bits) < picture.palette.size())
        ++bits;
    ColourMap map(GifMakeMapObject(1 << bits, nullptr));
    // A null map goes back unchanged, and putFrame treats it as failure.
    if (!map)
        return map;
    for (int i = 0; i < map->ColorCount; ++i) {
        // Entries past the palette are padded with black (0).
        const QRgb c = size_t(i) < picture.palette.size() ? picture.palette[size_t(i)] : 0;
        map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return map;
}

// "Play again from the start, for ever."
bool putLoopExtension(GifFileType* gif) {
    static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    static const GifByteType loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof name, name) == GIF_OK &&
           EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const IndexedImage& picture, int delay) {
    GraphicsControlBlock control{};
    // Each frame is left in place under the next one.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.DelayTime = delay;
    // A negative transparentIndex means the frame has no transparent colour.
    control.TransparentColor =
        picture.transparentIndex >= 0 ? picture.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    // Packs the control block into the four-byte extension body and returns its length.
    const size_t length = EGifGCBToExtension(&control, extension);
    const ColourMap map = colourMap(picture);
    if (!map || EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK ||
        EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, map.get()) != GIF_OK)
        return false;
    // Rows are read at a stride of width, so indices must hold width × height entries. EGifPutLine
    // takes a non-const pointer, hence the const_cast.
    for (int y = 0; y < picture.height; ++y) {
        auto* row =
            const_cast<GifPixelType*>(picture.indices.data() + size_t(y) * size_t(picture.width));
        if (EGifPutLine(gif, row, picture.width) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

bool writeAnimatedGif(const std::vector<AnimationFrame>& frames, const QString& path,
                      const QColor& matte) {
    // Bad input is rejected before any file or folder is created.
    if (frames.empty() || frames.front().image.isNull())
        return false;
    const QSize size = frames.front().image.size();
    for (const AnimationFrame& frame : frames)
        if (frame.image.size() != size)
            return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    int error = 0;
    GifFileType* gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif)
        return false;
    // Selects the GIF89 format, which the extensions need.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, size.width(), size.height(), 8, 0, nullptr) == GIF_OK &&
              putLoopExtension(gif);
    for (const AnimationFrame& frame : frames)
        ok = ok && putFrame(gif, quantise(frame.image, matte), frame.delay);
    // Closed whatever happened before, so the handle is never leaked; a failed close also makes
    // the result false.
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return ok && closed;
}
