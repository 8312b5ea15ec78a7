/*
 * Draws the main screens' design pictures and saves each as a PNG under its fixed name in the
 * given folder, which is first created along with any missing parents.
 */
#include "DesignPictures.h"

#include <QDir>

bool writeDesignPictures(const QString& folder) {
    QDir().mkpath(folder);
    const struct {
        const char* file;
        QImage image;
    } pictures[] = {
        {"menu_achtergrond.png", drawMenuBackground()},
        {"logo.png", drawLogo()},
        {"over.png", drawInfoIcon()},
        {"muziekkeuze.png", drawMusicChoiceIcon()},
        {"muziek.png", drawMusicIcon()},
        {"geluid_aan.png", drawSoundOnIcon()},
        {"geluid_uit.png", drawSoundOffIcon()},
        {"sluiten.png", drawExitIcon()},
        {"tips1.png", drawTipsIcon(true)},
        {"tips2.png", drawTipsIcon(false)},
    };
    bool ok = true;
    // The save runs before `&& ok`, so one failed picture never stops the rest from being written;
    // the result is false if any save failed.
    for (const auto& picture : pictures)
        ok = picture.image.save(folder + "/" + picture.file, "PNG") && ok;
    return ok;
}
