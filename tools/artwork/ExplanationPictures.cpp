/*
 * Writes the explanation pages' pictures: eight GIFs whose soft edges blend into the information
 * screens' gradient at the height each is shown, one WMF written as raw bytes, and two small
 * clocks as PNG in a design subfolder.
 */
#include "ExplanationPictures.h"

#include "GifWriter.h"

#include <QDir>
#include <QFile>
#include <algorithm>

QColor infoBackgroundAt(double y) {
    const QColor top(0x35, 0xC6, 0xA4);
    const QColor bottom(0xB5, 0xF1, 0xDD);
    // Heights outside 0..580 clamp to the end colours. At y = 290, t is 0.5, and red mixes as
    // int(53 + 128 * 0.5 + 0.5) = 117; the added 0.5 rounds to nearest.
    const double t = std::clamp(y / 580.0, 0.0, 1.0);
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                  mix(top.blue(), bottom.blue()));
}

namespace {
bool writeBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    // True only if the file opens and every byte is written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
} // namespace

bool writeExplanationPictures(const QString& folder) {
    // Making folder/design also creates folder itself, which the GIFs and the WMF need.
    QDir().mkpath(folder + "/design");
    // Each picture's soft edge is blended into the gradient where its page shows it.
    const struct {
        const char* file;
        QImage image;
        double shownAtY;
    } gifs[] = {
        {"ladder.gif", drawMetricLadder(), 400},
        {"klok1.gif", drawAlarmClock(), 210},
        {"klok2.gif", drawWallClock(), 170},
        {"chrono.gif", drawStopwatch(), 335},
        {"thermometer2.gif", drawTallThermometer(), 250},
        {"procent01.gif", drawHundredSquares(), 230},
        {"procent02.gif", drawReportCard(), 500},
        {"procent03.gif", drawPieChart(), 400},
    };
    bool ok = true;
    for (const auto& gif : gifs)
        ok = writeGif(gif.image, folder + "/" + gif.file, infoBackgroundAt(gif.shownAtY)) && ok;
    ok = writeBytes(drawThermometerWmf(), folder + "/thermometer.wmf") && ok;
    ok = drawSmallAnalogue().save(folder + "/design/klok_analoog.png", "PNG") && ok;
    ok = drawSmallDigital().save(folder + "/design/klok_digitaal.png", "PNG") && ok;
    return ok;
}
