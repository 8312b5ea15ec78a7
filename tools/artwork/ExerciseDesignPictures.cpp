/*
 * Draws the exercise screens' background, tool bar icons, verdict marks and eye pictures, and
 * saves each as a PNG in the given folder, created first with its parents; lid frames 0 to 3 go to
 * ogen0.png to ogen3.png.
 */
#include "DesignPictures.h"

#include <QDir>

bool writeExerciseDesignPictures(const QString& folder) {
    QDir().mkpath(folder);
    const struct {
        // A QString, so `folder + "/" + file` builds the path directly.
        QString file;
        QImage image;
    } pictures[] = {
        {"oefening_achtergrond.png", drawExerciseBackground()},
        {"help.png", drawHelpIcon()},
        {"rekenen.png", drawCalculatorIcon()},
        {"informatie.png", drawMeasuresInfoIcon()},
        {"spieken.png", drawPeekIcon()},
        {"instellingen.png", drawToolsIcon()},
        {"verder.png", drawNextIcon()},
        {"terug.png", drawBackIcon()},
        {"goed.png", drawRightMark()},
        {"fout.png", drawWrongMark()},
        {"ogen_achter.png", drawEyesBehind()},
        {"ogen0.png", drawEyeLids(0)},
        {"ogen1.png", drawEyeLids(1)},
        {"ogen2.png", drawEyeLids(2)},
        {"ogen3.png", drawEyeLids(3)},
        {"pupil.png", drawPupil()},
    };
    bool ok = true;
    // Each save runs before `&& ok`, so all sixteen files are tried even after one fails.
    for (const auto& picture : pictures)
        ok = picture.image.save(folder + "/" + picture.file, "PNG") && ok;
    return ok;
}
