/*
 * Writes the topic children as WMF files. Each entry pairs a file name with a function that
 * returns the file's bytes. childPlace gives those functions the transform from a child's own
 * coordinates onto the picture.
 */
#include "Children.h"

#include <QDir>
#include <QSaveFile>

QTransform childPlace(double x, double y, double scale) {
    // The point (px, py) lands at (x + scale * px, y + scale * py).
    QTransform place = QTransform::fromTranslate(x, y);
    place.scale(scale, scale);
    return place;
}

bool writeChildren(const QString& folder) {
    QDir().mkpath(folder);
    const struct {
        const char* file;
        QByteArray (*draw)();
    } children[] = {
        {"kind01.wmf", drawJuiceChild},       {"kind02.wmf", drawCubesChild},
        {"kind03.wmf", drawMeasuringChild},   {"kind04.wmf", drawWeighingChild},
        {"kind05.wmf", drawTilesChild},       {"kind06.wmf", drawClockChild},
        {"kind07.wmf", drawFieldChild},       {"kind08.wmf", drawShopChild},
        {"kind10.wmf", drawThermometerChild},
    };
    bool ok = true;
    for (const auto& child : children) {
        QSaveFile file(folder + "/" + child.file);
        const QByteArray bytes = child.draw();
        // QSaveFile only replaces the file once commit succeeds. Because ok is tested last, every
        // child is still written after a failure.
        ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
             file.commit() && ok;
    }
    return ok;
}
