/*
 * Checks that Picture loads a raster file by its content whatever its extension says, and gives an
 * empty picture for unreadable or missing files. It also checks that a picture stretches into a
 * target rectangle when drawn. Test files are written into a temporary directory that lives as
 * long as the test object. The images are made in memory: a fixed 1 x 1 GIF, and 8 x 6
 * single-colour images that Qt encodes.
 */
#include "platform/Picture.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A 1 x 1 GIF whose one pixel is red (colour 0 of a two-colour table).
QByteArray redGif() {
    // The explicit length of 35 is needed because the bytes contain zeros, which would end a plain
    // C string early.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00"
                      "\xff\x00\x00\x00\x00\xff"
                      "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"
                      "\x02\x02\x44\x01\x00"
                      "\x3b",
                      35);
}

// Quality 100 keeps the JPEG rows close to their fill colour, though near still allows for some
// loss.
QByteArray encoded(const char* format, const QColor& colour) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

// Each channel may differ by up to 8, which absorbs the rounding of lossy JPEG encoding.
bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) <= 8 &&
           std::abs(qGreen(pixel) - colour.green()) <= 8 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 8;
}
} // namespace

class TestPicture : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadsByContentNotName_data();
    void loadsByContentNotName();
    void unreadableFilesGiveEmptyPicture_data();
    void unreadableFilesGiveEmptyPicture();
    void drawStretchesIntoTarget();

  private:
    QTemporaryDir dir_;
    // Returns the path even when the file could not be opened, so a failed write shows up as a
    // load failure.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }
};

void TestPicture::loadsByContentNotName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("colour");
    // Pairs such as a GIF named .jpg and a JPEG named .gif prove that the loader goes by the
    // bytes, not the extension.
    QTest::newRow("GIF") << "rood.gif" << redGif() << QSize(1, 1) << QColor(Qt::red);
    QTest::newRow("GIF named .jpg") << "rood.jpg" << redGif() << QSize(1, 1) << QColor(Qt::red);
    QTest::newRow("JPEG") << "blauw.jpg" << encoded("JPEG", Qt::blue) << QSize(8, 6)
                          << QColor(Qt::blue);
    QTest::newRow("JPEG named .gif")
        << "blauw.gif" << encoded("JPEG", Qt::blue) << QSize(8, 6) << QColor(Qt::blue);
    QTest::newRow("PNG") << "groen.png" << encoded("PNG", Qt::green) << QSize(8, 6)
                         << QColor(Qt::green);
    QTest::newRow("BMP") << "geel.bmp" << encoded("BMP", Qt::yellow) << QSize(8, 6)
                         << QColor(Qt::yellow);
}

void TestPicture::loadsByContentNotName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);
    QFETCH(QColor, colour);
    const Picture picture = Picture::load(write(name, bytes));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), size);
    QVERIFY(near(picture.toImage().pixel(0, 0), colour));
}

void TestPicture::unreadableFilesGiveEmptyPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text named .gif") << "tekst.gif" << QByteArray("Dit is geen plaatje.\n");
    QTest::newRow("empty file") << "leeg.gif" << QByteArray();
    // Each cut file begins like a valid one, so only its truncation can make it fail.
    QTest::newRow("GIF cut short") << "kort.gif" << redGif().left(13);
    QTest::newRow("JPEG cut short") << "kort.jpg" << encoded("JPEG", Qt::blue).left(20);
}

void TestPicture::unreadableFilesGiveEmptyPicture() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const Picture picture = Picture::load(write(name, bytes));
    QVERIFY(picture.isNull());
    QVERIFY(picture.size().isEmpty());
    // A path that was never written must also give a null picture.
    QVERIFY(Picture::load(dir_.filePath(QStringLiteral("bestaat-niet.gif"))).isNull());
}

void TestPicture::drawStretchesIntoTarget() {
    const Picture picture = Picture::fromBytes(redGif());
    // toImage with a size scales to exactly that size, even when the aspect ratio differs from the
    // 1 x 1 source.
    QCOMPARE(picture.toImage(QSize(10, 4)).size(), QSize(10, 4));

    QImage canvas(20, 20, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // The 1 x 1 red pixel stretched to 10 x 10 at (5, 5) covers 5 to 15 on each axis. So (6, 6)
    // and (14, 14) lie inside and must be red, while (2, 2) and (17, 17) lie outside and keep the
    // white fill.
    picture.draw(painter, QRectF(5, 5, 10, 10));
    // The painter must end before the canvas pixels are read.
    painter.end();
    QVERIFY(near(canvas.pixel(6, 6), Qt::red));
    QVERIFY(near(canvas.pixel(14, 14), Qt::red));
    QVERIFY(near(canvas.pixel(2, 2), Qt::white));
    QVERIFY(near(canvas.pixel(17, 17), Qt::white));
}

QTEST_MAIN(TestPicture)
#include "test_picture.moc"
