/*
 * Writes every picture of the thermometer and balance exercises below the stage folder, creating
 * Beeld, Beeld2, Beeld3 and Beeld/design first. GIFs go through writeGif, and all but the holiday
 * picture pass the pale matte colour. The hand and the two faces are saved as PNG with
 * QImage::save. The two child drawings arrive as bytes and are written as they are by writeBytes.
 * Each write is attempted even after an earlier one fails, and the result is true only if every
 * one succeeded.
 */
#include "InstrumentPictures.h"
#include "GifWriter.h"

#include "../../src/exercises/instruments/ThermometerTable.h"

#include <QDir>
#include <QSaveFile>

namespace {
const QColor kMatte(0xF4, 0xF1, 0xE6); // the pale exercise background

bool writeBytes(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit. If opening fails or the write comes up short,
    // the && chain stops before commit, and the file being destroyed discards what was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString twoDigits(int n) {
    // The number is padded to two digits with zeros: 7 becomes "07" and 12 stays "12". A wider
    // number keeps all of its digits.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}
} // namespace

bool writeInstrumentPictures(const QString& stage) {
    const QString beeld = stage + "/Beeld";
    const QString beeld2 = stage + "/Beeld2";
    const QString beeld3 = stage + "/Beeld3";
    const QString design = beeld + "/design";
    for (const QString& folder : {beeld, beeld2, beeld3, design})
        QDir().mkpath(folder);
    bool ok = true;
    for (int i = 0; i <= ThermometerTable::kHighestIndex; ++i)
        ok = writeGif(drawSettingThermometer(i), beeld3 + "/thermom" + twoDigits(i) + ".gif",
                      kMatte) &&
             ok;
    // The loop starts at 0, so the empty thermometer "thermo00" is written alongside pictures 1 to
    // kChoicePictures.
    for (int n = 0; n <= ThermometerTable::kChoicePictures; ++n)
        ok = writeGif(drawChoiceThermometer(n), beeld2 + "/thermo" + twoDigits(n) + ".gif",
                      kMatte) &&
             ok;
    ok = writeGif(drawHoliday(), beeld + "/vakantie1.gif") && ok;
    for (int b = 1; b <= 3; ++b)
        ok = writeGif(drawBalance(b), beeld + QStringLiteral("/weegschaal%1.gif").arg(b), kMatte) &&
             ok;
    for (int b = 1; b <= 6; ++b)
        ok = writeGif(drawBlock(b), beeld + QStringLiteral("/blokje%1.gif").arg(b), kMatte) && ok;
    ok = writeGif(drawHeavy(), beeld + "/zwaar.gif", kMatte) && ok;
    ok = drawHand().save(design + "/hand.png") && ok;
    ok = drawFace(true).save(design + "/gezicht_blij.png") && ok;
    ok = drawFace(false).save(design + "/gezicht_droef.png") && ok;
    ok = writeBytes(beeld + "/kind11.wmf", drawColdChild()) && ok;
    ok = writeBytes(beeld + "/kind12.wmf", drawWarmChild()) && ok;
    return ok;
}
