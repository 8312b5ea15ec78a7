// Whether a raster picture is whole: every format whole, cut short at several places, damaged
// inside; and a picture that is not whole is no picture at all, though the image reader would
// show the part it could decode.
#include "JpegWriting.h"
#include "platform/JpegDecoder.h"
#include "platform/Picture.h"
#include "platform/RasterCheck.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QtTest>

namespace {

using RasterCheck::Format;

// A 1 x 1 GIF whose one pixel is red: codes clear, 0, end (3 bits each, in 0x44 0x01).
QByteArray redGif(char codes = '\x44', char more = '\x01') {
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                      "\xff\x00\x00\x00\x00\xff"
                      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                      "\x02\x02",
                      31) +
           codes + more + QByteArray("\x00\x3b", 2);
}

// Codes clear, 0, 0, end: two red pixels.
constexpr char kTwoPixels[] = "\x04\x0A";

// The same GIF as `gif` with its image `width` pixels wide.
QByteArray widened(QByteArray gif, char width) {
    gif[24] = width;
    return gif;
}

// A picture of colourful noise, so that its compressed data is long enough to be cut inside.
QImage noise(QImage::Format format = QImage::Format_RGB32) {
    QImage image(40, 30, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    return image.convertToFormat(format);
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// An 8-bit BMP of 3 x 2 pixels with run-length pixels: a run of three, the end of a row, three
// pixels as they are (padded to a whole word), the end of the bitmap.
QByteArray runLengthBmp() {
    QByteArray b("BM");
    const auto little = [&b](quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    const QByteArray pixels("\x03\x01\x00\x00\x00\x03\x00\x01\x00\x00\x00\x01", 12);
    little(14 + 40 + 8 + quint32(pixels.size()), 4);
    little(0, 4);
    little(14 + 40 + 8, 4);
    little(40, 4);
    little(3, 4), little(2, 4), little(1, 2), little(8, 2), little(1, 4);
    little(quint32(pixels.size()), 4), little(0, 4), little(0, 4), little(2, 4), little(0, 4);
    b.append("\x00\x00\xff\x00\xff\x00\x00\x00", 8); // red and blue
    return b + pixels;
}

// A JPEG of 8 x 8 pixels in CMYK as the usual writers store it, inverted (255 is no ink): red.
QByteArray cmykRedJpeg() {
    // Cyan none, magenta and yellow full, black none.
    return eightByEightJpeg(
        4, JCS_CMYK, [](int, int, int c) -> unsigned char { return c == 0 || c == 3 ? 255 : 0; });
}

QByteArray shipped(const char* file) {
    QFile in(QString::fromLatin1(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// The same bytes with one byte changed.
QByteArray withByte(QByteArray bytes, qsizetype at, char value) {
    bytes[at] = value;
    return bytes;
}

// Where the first chunk of the type starts, at its length.
qsizetype chunkAt(const QByteArray& png, const char* type) {
    return png.indexOf(type) - 4;
}

bool whole(Format format, const QByteArray& bytes) {
    return RasterCheck::isWhole(format, reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                std::size_t(bytes.size()));
}

struct Sample {
    const char* name;
    Format format;
    QByteArray bytes;
};

std::vector<Sample> samples() {
    return {
        {"GIF of one pixel", Format::Gif, redGif()},
        {"GIF of two pixels", Format::Gif, widened(redGif(kTwoPixels[0], kTwoPixels[1]), 2)},
        {"shipped GIF", Format::Gif, shipped("Beeld6/1c2.gif")},
        {"JPEG", Format::Jpeg, encoded(noise(), "JPEG")},
        {"PNG", Format::Png, encoded(noise(), "PNG")},
        {"24-bit BMP", Format::Bmp, encoded(noise(QImage::Format_RGB888), "BMP")},
        {"8-bit BMP", Format::Bmp, encoded(noise(QImage::Format_Indexed8), "BMP")},
        {"run-length BMP", Format::Bmp, runLengthBmp()},
    };
}

} // namespace

class TestRasterCheck : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void wholeAndCut_data();
    void wholeAndCut();
    void damagedInside_data();
    void damagedInside();
    void cutPictureIsNoPicture();
    void corruptJpegDataIsNoPicture_data();
    void corruptJpegDataIsNoPicture();
    void jpegColourSpaces();
    void shippedPicturesAreWhole();
};

void TestRasterCheck::wholeAndCut_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("whole");
    for (const Sample& s : samples()) {
        QVERIFY2(s.bytes.size() > 30, s.name);
        const auto row = [&](const char* how, const QByteArray& bytes, bool isWhole) {
            QTest::addRow("%s %s", s.name, how) << int(s.format) << bytes << isWhole;
        };
        row("whole", s.bytes, true);
        row("with bytes after its end", s.bytes + QByteArray(5, '\0'), true);
        row("cut in half", s.bytes.left(s.bytes.size() / 2), false);
        row("one byte short", s.bytes.chopped(1), false);
        row("cut inside the header", s.bytes.left(10), false);
        row("empty", QByteArray(), false);
    }
}

void TestRasterCheck::wholeAndCut() {
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, whole);
    QCOMPARE(::whole(Format(format), bytes), whole);
}

void TestRasterCheck::damagedInside_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray png = encoded(noise(), "PNG");
    const QByteArray jpeg = encoded(noise(), "JPEG");
    const qsizetype idat = chunkAt(png, "IDAT");
    // The pixel's code 7 where only a colour (0 to 3) can follow the clear code.
    QTest::newRow("GIF with a code no decoder knows") << int(Format::Gif) << redGif('\x7C');
    // The end code (5) in the pixel's place: the picture ends before its pixel.
    QTest::newRow("GIF whose codes end early") << int(Format::Gif) << redGif('\x6C');
    QTest::newRow("GIF with codes after its last pixel")
        << int(Format::Gif) << redGif(kTwoPixels[0], kTwoPixels[1]);
    // Codes clear, 0, then a code of two pixels where one is left.
    QTest::newRow("GIF whose codes give more pixels than it has")
        << int(Format::Gif) << widened(redGif('\x84', '\x0B'), 2);
    QTest::newRow("GIF with an unknown block")
        << int(Format::Gif) << withByte(redGif(), redGif().size() - 1, 'x');
    QTest::newRow("GIF with a code size of 12")
        << int(Format::Gif) << withByte(redGif(), 29, '\x0C');
    QTest::newRow("PNG with a wrong CRC")
        << int(Format::Png) << withByte(png, idat + 8 + 5, char(png[idat + 8 + 5] ^ 0x10));
    QTest::newRow("PNG chunk longer than the file")
        << int(Format::Png) << withByte(png, idat, '\x7F');
    QTest::newRow("PNG without its header first") << int(Format::Png) << withByte(png, 12, 'X');
    QTest::newRow("JPEG segment longer than the file")
        << int(Format::Jpeg) << withByte(jpeg, 4, '\x7F');
    QTest::newRow("JPEG without an image")
        << int(Format::Jpeg) << QByteArray("\xFF\xD8\xFF\xD9", 4);
    QTest::newRow("BMP whose pixels lie past the end")
        << int(Format::Bmp) << withByte(encoded(noise(), "BMP"), 12, '\x01');
    QTest::newRow("run-length BMP without its end")
        << int(Format::Bmp) << runLengthBmp().chopped(2) + QByteArray("\x00\x00", 2);
}

void TestRasterCheck::damagedInside() {
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);
    QVERIFY(!whole(Format(format), bytes));
}

// The image reader shows the top of a GIF cut in half, and the pixel of a damaged one; as a
// picture either is missing.
void TestRasterCheck::cutPictureIsNoPicture() {
    const QByteArray coin = shipped("Beeld6/1c2.gif");
    QVERIFY(!coin.isEmpty());
    const QByteArray half = coin.left(coin.size() / 2);
    QVERIFY(!QImage::fromData(half, "GIF").isNull());
    QVERIFY(Picture::fromBytes(half).isNull());
    QVERIFY(!Picture::fromBytes(coin).isNull());
    const QByteArray jpeg = encoded(noise(), "JPEG");
    QVERIFY(!QImage::fromData(jpeg.left(jpeg.size() * 2 / 3), "JPEG").isNull());
    QVERIFY(Picture::fromBytes(jpeg.left(jpeg.size() * 2 / 3)).isNull());
    QVERIFY(Picture::fromBytes(redGif('\x7C')).isNull());
}

// Damage that lies inside a JPEG's compressed data leaves its segments whole; only the decoder
// meets it, and warns. The image reader shows such a picture with the damage drawn as blocks.
void TestRasterCheck::corruptJpegDataIsNoPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray jpeg = encoded(noise(), "JPEG");
    const qsizetype scan = jpeg.indexOf("\xFF\xDA") + 14; // after a three-component scan header
    const qsizetype middle = (scan + jpeg.size()) / 2;
    const QByteArray end("\xFF\xD9", 2);
    QTest::newRow("data ending early, then the end marker") << jpeg.left(middle) + end;
    QTest::newRow("extraneous bytes before the end marker")
        << jpeg.chopped(2) + QByteArray("\x12\x34\x56", 3) + end;
    QTest::newRow("stray bytes before the scan")
        << QByteArray(jpeg).insert(scan - 14, QByteArray("\x00\x00", 2));
    QByteArray badCode = jpeg; // runs of one bits: no Huffman table has such a code
    for (qsizetype at = middle; at < middle + 16; at += 2)
        badCode.replace(at, 2, QByteArray("\xFF\x00", 2));
    QTest::newRow("a bad Huffman code") << badCode;
}

void TestRasterCheck::corruptJpegDataIsNoPicture() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!QImage::fromData(bytes, "JPEG").isNull());
    QVERIFY(Picture::fromBytes(bytes).isNull());
}

// Grey and CMYK JPEGs come out as the image reader gave them: 8-bit grey, and RGB from the
// inverted CMYK; a picture larger than allowed once decoded is none.
void TestRasterCheck::jpegColourSpaces() {
    QImage grey(8, 6, QImage::Format_Grayscale8);
    grey.fill(QColor(90, 90, 90));
    const QImage greyRead = Picture::fromBytes(encoded(grey, "JPEG")).toImage();
    QCOMPARE(greyRead.format(), QImage::Format_Grayscale8);
    QVERIFY(std::abs(qGray(greyRead.pixel(3, 3)) - 90) <= 2);

    const QByteArray cmyk = cmykRedJpeg();
    const QImage red = Picture::fromBytes(cmyk).toImage();
    QCOMPARE(red.size(), QSize(8, 8));
    QVERIFY(qRed(red.pixel(4, 4)) >= 250 && qGreen(red.pixel(4, 4)) <= 5 &&
            qBlue(red.pixel(4, 4)) <= 5);

    const auto* data = reinterpret_cast<const std::uint8_t*>(cmyk.constData());
    QVERIFY(!JpegDecoder::decodeWhole(data, std::size_t(cmyk.size()), 8 * 8 * 4).isNull());
    QVERIFY(JpegDecoder::decodeWhole(data, std::size_t(cmyk.size()), 8 * 8 * 4 - 1).isNull());
}

// Every picture the program ships is whole: the check turns none of them away.
void TestRasterCheck::shippedPicturesAreWhole() {
    int checked = 0;
    QDirIterator it(QStringLiteral("."), {"*.gif", "*.jpg", "*.png", "*.bmp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!Picture::fromBytes(file.readAll()).isNull(), qPrintable(path));
        ++checked;
    }
    QVERIFY(checked > 100);
}

QTEST_MAIN(TestRasterCheck)
#include "test_rastercheck.moc"
