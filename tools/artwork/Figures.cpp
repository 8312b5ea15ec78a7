/*
 * Writes both figure GIFs over their own backgrounds; the second is written even when the first
 * fails.
 */
#include "Figures.h"

#include "GifWriter.h"
#include "PaintKit.h"

bool writeFigures(const QString& folder) {
    bool ok = writeGif(drawWavingChild(), folder + "/kind00.gif", menuSkyAt(360));
    ok = writeGif(drawFarmerBoy(), folder + "/boertje.gif", QColor(0xE0, 0xE0, 0xE0)) && ok;
    return ok;
}
