/*
 * Turns a QImage into a single-frame GIF through giflib. quantise reduces the image to a palette
 * and one index per pixel. writeIndexed then writes, in the order giflib needs, the screen
 * descriptor with its colour table, an optional transparency extension, the image descriptor and
 * the rows. The file is still closed when an earlier step fails.
 */
#include "GifWriter.h"

#include "Quantiser.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <gif_lib.h>

namespace {
// Returns the smallest bit count, at least 1, whose power of two holds every palette colour: 3
// colours give 2 bits, and 256 give 8.
int paletteBits(size_t colours) {
    int bits = 1;
    while ((size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

bool writeIndexed(const IndexedImage& picture, const QByteArray& path) {
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.constData(), false, &error);
    if (!gif)
        return false;
    EGifSetGifVersion(gif, true);

    const int bits = paletteBits(picture.palette.size());
    ColorMapObject* map = GifMakeMapObject(1 << bits, nullptr);
    bool ok = map != nullptr;
    if (ok) {
        for (int i = 0; i < map->ColorCount; ++i) {
            // Table entries beyond the palette are padded with black.
            const QRgb c = size_t(i) < picture.palette.size() ? picture.palette[size_t(i)] : 0;
            map->Colors[i] = {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
        }
        const int background = picture.transparentIndex >= 0 ? picture.transparentIndex : 0;
        ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, background, map) == GIF_OK;
    }
    if (ok && picture.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.UserInputFlag = false;
        control.DelayTime = 0;
        control.TransparentColor = picture.transparentIndex;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) == GIF_OK;
    }
    // No interlacing and no local colour table. Rows go top to bottom, each taking `width` indices
    // from the flat index array.
    ok = ok && EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < picture.height; ++y) {
        auto* row =
            const_cast<GifPixelType*>(picture.indices.data() + size_t(y) * size_t(picture.width));
        ok = EGifPutLine(gif, row, picture.width) == GIF_OK;
    }
    // The map and file are released whatever happened after the open, and the result is false if
    // any step or the close failed.
    GifFreeMapObject(map);
    const bool closed = EGifCloseFile(gif, &error) == GIF_OK;
    return ok && closed;
}
} // namespace

bool writeGif(const QImage& image, const QString& path, const QColor& matte) {
    if (image.isNull())
        return false;
    // Creates the target folder before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writeIndexed(quantise(image, matte), QFile::encodeName(path));
}
