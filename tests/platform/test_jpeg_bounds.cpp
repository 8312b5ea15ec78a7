// What the JPEG decoder takes on before it refuses a picture: the size its header gives, and the
// number of its scans, each of which costs a pass over the whole picture.
#include "JpegWriting.h"
#include "platform/JpegDecoder.h"

#include <QFile>
#include <QtTest>
#include <vector>

namespace {

// A progressive grey JPEG of 8 x 8 pixels in `scans` scans, each of them allowed by the standard:
// the DC coefficients, in two steps of precision where `dcInTwo`, then every AC coefficient in a
// scan of its own.
QByteArray progressiveGrey(bool dcInTwo) {
    std::vector<jpeg_scan_info> script;
    const auto scan = [&script](int ss, int se, int ah, int al) {
        jpeg_scan_info s{};
        s.comps_in_scan = 1;
        s.component_index[0] = 0;
        s.Ss = ss, s.Se = se, s.Ah = ah, s.Al = al;
        script.push_back(s);
    };
    scan(0, 0, 0, dcInTwo ? 1 : 0);
    if (dcInTwo)
        scan(0, 0, 1, 0);
    for (int k = 1; k < 64; ++k)
        scan(k, k, 0, 0);

    return eightByEightJpeg(
        1, JCS_GRAYSCALE,
        [](int x, int y, int) { return static_cast<unsigned char>(16 * x + 8 * y); }, script);
}

QImage decoded(const QByteArray& bytes, qint64 largestBytes) {
    return JpegDecoder::decodeWhole(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                    std::size_t(bytes.size()), largestBytes);
}

int scansIn(const QByteArray& jpeg) {
    return int(jpeg.count(QByteArray("\xFF\xDA", 2)));
}

} // namespace

class TestJpegBounds : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A picture in 64 scans decodes; one in 65 is refused, though each of its scans is allowed.
    void scansAreBounded() {
        const QByteArray most = progressiveGrey(false);
        const QByteArray tooMany = progressiveGrey(true);
        QCOMPARE(scansIn(most), 64);
        QCOMPARE(scansIn(tooMany), 65);
        const QImage image = decoded(most, 8 * 8 * 4);
        QCOMPARE(image.size(), QSize(8, 8));
        QVERIFY(std::abs(qGray(image.pixel(7, 7)) - (16 * 7 + 8 * 7)) <= 8);
        QVERIFY(decoded(tooMany, 8 * 8 * 4).isNull());
    }

    // A progressive JPEG of 489 bytes whose header claims 2302 x 2213 pixels, from the fuzz
    // corpus: refused for its size before its scans are read, under the corpus's own limit.
    void aClaimedSizeIsRefusedFromTheHeader() {
        QFile find(qEnvironmentVariable("ZORVALI_SOURCE") +
                   QStringLiteral("/tests/fuzz/corpus/raster_check/"
                                  "3567c9ff84aa706d09e30bf5d204ba96c611415c"));
        QVERIFY(find.open(QIODevice::ReadOnly));
        const QByteArray bytes = find.readAll();
        QCOMPARE(bytes.size(), 489);
        QVERIFY(decoded(bytes, 16 * 1024 * 1024).isNull());
        QVERIFY(decoded(bytes, qint64(2302) * 2213 * 4 - 1).isNull());
    }
};

QTEST_MAIN(TestJpegBounds)
#include "test_jpeg_bounds.moc"
