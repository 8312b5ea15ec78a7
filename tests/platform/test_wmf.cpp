/*
 * Writes small WMF pictures with WmfWriter and reads them back through Picture, checking colours
 * at sample points, the size from the placeable header or the window, the pie's turning direction,
 * Windows-1252 text and the font that Arial maps to. It also checks which parameter counts
 * WmfRecordCheck accepts per record, and that truncated, inconsistent or unknown input loads as a
 * null Picture. Byte offsets follow what the writer produces: a 22-byte placeable header, an
 * 18-byte standard header, then records that start with a 32-bit size in 16-bit words and a 16-bit
 * function number. A seeded loop damages random record bytes to exercise the reader under the
 * sanitizers.
 */
#include "platform/Picture.h"
#include "platform/wmf/WmfDocument.h"
#include "platform/wmf/WmfObjects.h"
#include "platform/wmf/WmfRecordCheck.h"
#include "wmf/WmfWriter.h"

#include <QFontInfo>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Colours far apart, so `near` tells each shape's pixels from the others'.
const QColor kEllipse(220, 30, 30);
const QColor kRectangle(30, 60, 220);
const QColor kPolygon(20, 170, 60);
const QColor kLine(200, 0, 200);

// A picture with one of each shape the artwork uses.
QByteArray sampleDrawing() {
    WmfWriter w(200, 100);
    w.setPen(Qt::black, 1);
    w.setBrush(kEllipse);
    w.ellipse(QRectF(10, 10, 80, 60));
    // With no pen, points near the rectangle's and triangle's edges show the pure fill colour.
    w.setNoPen();
    w.setBrush(kRectangle);
    w.rectangle(QRectF(120, 10, 60, 30));
    w.setBrush(kPolygon);
    w.polygon(QPolygonF({QPointF(120, 50), QPointF(190, 50), QPointF(155, 95)}));
    // A 4-unit pen, so the point (50, 90) on the line lies inside its stroke.
    w.setPen(kLine, 4);
    w.line(QPointF(10, 90), QPointF(100, 90));
    return w.bytes();
}

QByteArray textDrawing(const QString& text) {
    WmfWriter w(120, 40);
    w.setFont(QStringLiteral("Arial"), 24);
    w.setTextColour(Qt::black);
    w.text(QPointF(5, 5), text);
    return w.bytes();
}

// Counts pixels more than half opaque, whatever their colour, so drawn and reference text compare
// by amount of ink.
int inkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return ink;
}

bool near(QRgb pixel, const QColor& colour) {
    // Fully opaque and within 2 of each channel, which allows for small rounding in rendering.
    return qAlpha(pixel) == 255 && std::abs(qRed(pixel) - colour.red()) <= 2 &&
           std::abs(qGreen(pixel) - colour.green()) <= 2 &&
           std::abs(qBlue(pixel) - colour.blue()) <= 2;
}

// Writes the value little-endian at byte offset `at`; the array must already hold four bytes
// there.
void putU32(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

quint32 u32(const QByteArray& bytes, int at) {
    quint32 value = 0;
    // Builds the little-endian value from the highest byte down.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

// Where the first record of the function starts, at its size.
int recordOf(const QByteArray& bytes, quint16 function) {
    // Starts after both headers (22 + 18 = 40) and steps by twice the record's size, because sizes
    // count 16-bit words; the low half of the u32 at at + 4 is the function number. A size below 3
    // also ends the walk so a zero size cannot loop forever; -1 means the walk ran off the end.
    for (int at = 22 + 18; at + 6 <= bytes.size(); at += 2 * int(u32(bytes, at)))
        if ((u32(bytes, at + 4) & 0xFFFF) == function || u32(bytes, at) < 3)
            return at;
    return -1;
}

// The bytes with the 16-bit word at `at` set.
QByteArray withWord(QByteArray bytes, int at, quint16 value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
    return bytes;
}
} // namespace

class TestWmf : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void roundTripColours_data();
    void roundTripColours();
    void sizeFromHeaderOrWindow();
    void pieTurnsAnticlockwise();
    void textDrawsWindows1252Letters();
    void arialResolvesToLiberationSans();
    void recordsHoldTheirParameters_data();
    void recordsHoldTheirParameters();
    void brokenFilesGiveEmptyPicture_data();
    void brokenFilesGiveEmptyPicture();
    void everyTruncationIsRejected();
    void damagedBytesNeverCrash();
};

void TestWmf::roundTripColours_data() {
    // Scale 3 checks that stretching keeps each colour where it belongs; the sample points below
    // are scaled to match.
    QTest::addColumn<int>("scale");
    QTest::newRow("own size") << 1;
    QTest::newRow("stretched") << 3;
}

void TestWmf::roundTripColours() {
    QFETCH(int, scale);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shapes.wmf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sampleDrawing());
    file.close();

    const Picture picture = Picture::load(path);
    QVERIFY(!picture.isNull());
    // The placeable header gives 200 × 100, the size the writer was given.
    QCOMPARE(picture.size(), QSize(200, 100));
    const QImage image = picture.toImage(QSize(200, 100) * scale);
    QCOMPARE(image.size(), QSize(200, 100) * scale);
    // Maps a point in picture units to the pixel at that place in the scaled image.
    const auto at = [&](int x, int y) { return image.pixel(x * scale, y * scale); };
    QVERIFY(near(at(50, 40), kEllipse));
    QVERIFY(near(at(25, 40), kEllipse));
    QCOMPARE(qAlpha(at(12, 12)), 0); // inside the bounding box, outside the ellipse
    QVERIFY(near(at(150, 25), kRectangle));
    QVERIFY(near(at(155, 65), kPolygon));
    QCOMPARE(qAlpha(at(125, 90)), 0); // beside the triangle
    QVERIFY(near(at(50, 90), kLine));
    QCOMPARE(qAlpha(at(105, 90)), 0); // past the line's end
}

void TestWmf::sizeFromHeaderOrWindow() {
    const QByteArray placeable = sampleDrawing();
    // Without the placeable header the window extent gives the size.
    const Picture standard = Picture::fromBytes(placeable.mid(22));
    QVERIFY(!standard.isNull());
    QCOMPARE(standard.size(), QSize(200, 100));
    QVERIFY(near(standard.toImage().pixel(50, 40), kEllipse));

    // The bounding box counts in the header's units per inch (here 192: half size).
    QByteArray halfSize = placeable;
    // Bytes 14 and 15 hold that count as a little-endian word; 200 × 100 units at 192 per inch
    // give 100 × 50.
    halfSize[14] = char(192);
    halfSize[15] = 0;
    QCOMPARE(Picture::fromBytes(halfSize).size(), QSize(100, 50));
}

void TestWmf::pieTurnsAnticlockwise() {
    WmfWriter w(100, 100);
    w.setNoPen();
    w.setBrush(Qt::red);
    // Anticlockwise from 3 to 12 fills only the top-right quarter, holding (75, 25); a clockwise
    // sweep would pass 6 and 9 and fill (25, 25) and (75, 75) too.
    w.pie(QRectF(0, 0, 100, 100), QPointF(100, 50), QPointF(50, 0)); // 3 o'clock to 12 o'clock
    const QImage image = Picture::fromBytes(w.bytes()).toImage();
    QVERIFY(near(image.pixel(75, 25), Qt::red));
    QCOMPARE(qAlpha(image.pixel(25, 25)), 0);
    QCOMPARE(qAlpha(image.pixel(75, 75)), 0);
}

// "ë" and "€" lie outside ASCII and Latin-1 (0x80 is "€" only in Windows-1252): the drawn text
// must carry as much ink as the same letters drawn directly.
void TestWmf::textDrawsWindows1252Letters() {
    const QString text = QStringLiteral("ë€ë€");
    const QImage drawn = Picture::fromBytes(textDrawing(text)).toImage();
    QVERIFY(!drawn.isNull());

    // The reference is drawn with Qt at the same pixel size in the font Arial should resolve to.
    QImage reference(drawn.size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    QPainter painter(&reference);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    painter.setFont(font);
    // drawText places the baseline, so adding the ascent puts the top of the line at y 5.
    painter.drawText(QPointF(5, 5 + QFontMetricsF(font).ascent()), text);
    painter.end();

    const int ink = inkPixels(drawn);
    const int expected = inkPixels(reference);
    // Guards against a missing font, where both images would be empty and compare equal.
    QVERIFY2(expected > 50, "the reference text drew nothing");
    // A tolerance of a fifth: for 500 expected pixels, 401 to 599 pass.
    QVERIFY2(std::abs(ink - expected) < expected / 5,
             qPrintable(QStringLiteral("ink %1, expected %2").arg(ink).arg(expected)));
}

void TestWmf::arialResolvesToLiberationSans() {
    WmfFont font;
    font.family = QStringLiteral("Arial");
    // QFontInfo reports the family actually resolved, so this holds only where Arial is
    // substituted by Liberation Sans.
    QCOMPARE(QFontInfo(WmfObjects::qtFont(font, 20)).family(), QStringLiteral("Liberation Sans"));
}

void TestWmf::recordsHoldTheirParameters_data() {
    QTest::addColumn<int>("function");
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<bool>("holds");
    using namespace WmfFunction;
    const QList<int> pad = {0, 0, 0, 0, 0};
    // Each row gives the parameter words that follow the function number, and whether their count
    // fits the record.
    const auto row = [](const char* name, quint16 function, const QList<int>& words, bool holds) {
        QTest::newRow(name) << int(function) << words << holds;
    };
    row("ellipse", Ellipse, {1, 2, 3, 4}, true);
    row("ellipse short a word", Ellipse, {1, 2, 3}, false);
    row("ellipse with a word more", Ellipse, {1, 2, 3, 4, 5}, false);
    row("mode with its reserved word", SetBkMode, {1, 0}, true);
    row("mode with two words more", SetBkMode, {1, 0, 0}, false);
    // A point count, then two words per point: 2 points need 1 + 4 = 5 words.
    row("polygon of two points", Polygon, {2, 0, 0, 5, 5}, true);
    row("polygon counting a point more", Polygon, {3, 0, 0, 5, 5}, false);
    row("polygon of a negative count", Polygon, {-1}, false);
    // Polygon count 2, point counts 1 and 2, then 3 points × 2 = 6 words (five pads and a 0), 9 in
    // all.
    row("two polygons", PolyPolygon, QList<int>{2, 1, 2} + pad + QList<int>{0}, true);
    row("two polygons short a word", PolyPolygon, QList<int>{2, 1, 2} + pad, false);
    // Length 3, two words for three letters, then y and x: 5 words.
    row("text of three letters", TextOut, {3, 0x6261, 0x63, 0, 0}, true);
    row("text counting a letter more", TextOut, {5, 0x6261, 0x63, 0, 0}, false);
    row("text at a place", ExtTextOut, {0, 0, 3, 0, 0x6261, 0x63}, true);
    row("text with its advances", ExtTextOut, {0, 0, 3, 0, 0x6261, 0x63, 9, 9, 9}, true);
    // An options word of 4 calls for a four-word rectangle before the text: 4 + 4 + 2 = 10 words.
    row("text in a box", ExtTextOut, QList<int>{0, 0, 3, 4} + pad.mid(1) + QList<int>{1, 2}, true);
    row("text missing its box", ExtTextOut, {0, 0, 3, 4, 0x6261, 0x63}, false);
    // Nine zero words are the fields with an empty name; eight fall short, and 26 words of 0x41
    // are refused.
    row("font without a name", CreateFontIndirect, QList<int>(9, 0), true);
    row("font short of its fields", CreateFontIndirect, QList<int>(8, 0), false);
    row("font with a name too long", CreateFontIndirect, QList<int>(26, 0x41), false);
    row("escape of any size", 0x0626, {1, 2, 3}, true);
    row("number the format has not", 0x0999, {}, false);
}

void TestWmf::recordsHoldTheirParameters() {
    QFETCH(int, function);
    QFETCH(QList<int>, words);
    QFETCH(bool, holds);
    WmfRecord record;
    record.function = quint16(function);
    for (int w : words)
        record.words.push_back(quint16(w));
    QCOMPARE(WmfRecordCheck::holdsItsParameters(record), holds);
}

void TestWmf::brokenFilesGiveEmptyPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = sampleDrawing();
    constexpr int firstRecord = 22 + 18;

    QTest::newRow("cut short") << good.left(good.size() - 10);
    QTest::newRow("headers only") << good.left(firstRecord);
    QByteArray pastEnd = good;
    // The first record's size points far past the end of the bytes.
    putU32(pastEnd, firstRecord, 0x7FFFFFFF);
    QTest::newRow("record size past the end") << pastEnd;
    QByteArray zeroSize = good;
    putU32(zeroSize, firstRecord, 0);
    QTest::newRow("record of size 0") << zeroSize;
    QByteArray badVersion = good;
    // Byte 4 of the standard header gets a value the reader does not know.
    badVersion[22 + 4] = 0x77;
    QTest::newRow("unknown header") << badVersion;
    // A standard header and the end record, but no window to draw in.
    const QByteArray noWindow("\x01\x00\x09\x00\x00\x03\x0c\x00\x00\x00\x00\x00"
                              "\x03\x00\x00\x00\x00\x00"
                              "\x03\x00\x00\x00\x00\x00",
                              24);
    QTest::newRow("no window") << noWindow;

    // The chain of records as the header describes it, broken in the middle.
    const int ellipse = recordOf(good, WmfFunction::Ellipse);
    const int polygon = recordOf(good, WmfFunction::Polygon);
    // The 32-bit word at offset 6 of the standard header counts the file's length in 16-bit words.
    const quint32 fileWords = u32(good, 22 + 6);
    // Checks the offsets found, since the rows below patch words relative to them.
    QVERIFY(ellipse > firstRecord && polygon > ellipse);
    // Function 0 turns the ellipse into an end record long before the file ends.
    QTest::newRow("end record in the middle") << withWord(good, ellipse + 4, 0);
    QTest::newRow("end record before the header's end")
        << withWord(good, 22 + 6, quint16(fileWords + 3)) + good.right(6);
    QTest::newRow("header's end before the end record")
        << withWord(good, 22 + 6, quint16(fileWords - 1));
    QTest::newRow("bytes after the header's end") << good + QByteArray(6, '\0');
    // The header's longest record is set to 3 words, fewer than the drawing's records hold.
    QTest::newRow("record longer than the header's longest") << withWord(good, 22 + 12, 3);
    QTest::newRow("record number the format has not") << withWord(good, ellipse + 4, 0x0999);
    // The point count at polygon + 6 is raised by one, so it no longer fits the record's size.
    QTest::newRow("polygon count against its size")
        << withWord(good, polygon + 6, quint16(u32(good, polygon + 6) + 1));
    QTest::newRow("not a metafile") << QByteArray("\xd7\xcd\xc6\x9a", 4);
}

void TestWmf::brokenFilesGiveEmptyPicture() {
    QFETCH(QByteArray, bytes);
    const Picture picture = Picture::fromBytes(bytes);
    QVERIFY(picture.isNull());
    // Even with a size asked for, a null picture gives a null image.
    QVERIFY(picture.toImage(QSize(20, 20)).isNull());
}

void TestWmf::everyTruncationIsRejected() {
    const QByteArray good = sampleDrawing();
    // Each prefix, from empty to one byte short, must be refused, so a cut at any record or header
    // boundary is caught.
    for (int length = 0; length < good.size(); ++length)
        QVERIFY2(Picture::fromBytes(good.left(length)).isNull(),
                 qPrintable(QString::number(length)));
    QVERIFY(!Picture::fromBytes(good).isNull());
}

// Random damage to sizes, counts and object numbers must be survived (the sanitizers watch).
void TestWmf::damagedBytesNeverCrash() {
    QByteArray good = sampleDrawing();
    // Dropping the 6-byte end record lets the extra records follow, with the extra drawing's end
    // record closing the file.
    good.chop(6);
    WmfWriter extra(60, 30);
    extra.setFont(QStringLiteral("Arial"), 12);
    extra.text(QPointF(0, 0), QStringLiteral("ë€"));
    extra.arc(QRectF(0, 0, 30, 30), QPointF(30, 15), QPointF(0, 15));
    extra.roundRectangle(QRectF(0, 0, 30, 20), 5, 5);
    extra.polyline(QPolygonF({QPointF(0, 0), QPointF(5, 5), QPointF(9, 1)}));
    // Skips both of the extra drawing's headers so only its records are appended.
    good += extra.bytes().mid(22 + 18);

    // A fixed seed makes every run damage the same bytes.
    QRandomGenerator random(1234);
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = good;
        const int changes = 1 + int(random.bounded(4));
        for (int c = 0; c < changes; ++c)
            damaged[int(random.bounded(22 + 18, int(damaged.size())))] = char(random.bounded(256));
        // The image is unused; the round only has to load and draw without a crash.
        const QImage image = Picture::fromBytes(damaged).toImage(QSize(40, 20));
        Q_UNUSED(image);
    }
}

QTEST_MAIN(TestWmf)
#include "test_wmf.moc"
