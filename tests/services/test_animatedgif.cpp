#include "FakeSeams.h"
#include "services/AnimatedGif.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Colours of the small pictures: 0 black, 1 red, 2 green, 3 blue.
const QRgb kColours[] = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};

struct TestFrame {
    int colour;
    int delay = 0;       // hundredths of a second
    bool control = true; // with a graphic control extension
};

// A small GIF written byte by byte: 4 x 3 pixels, four colours, one colour per frame. The image
// data uses 3-bit codes with a clear code before every second pixel, so the code size never grows.
QByteArray tinyGif(const std::vector<TestFrame>& frames) {
    QByteArray b("GIF89a");
    const auto word = [&b](int v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    word(4);
    word(3);
    b.append("\x81\x00\x00", 3); // a global table of four colours
    for (const QRgb c : kColours)
        for (const int part : {qRed(c), qGreen(c), qBlue(c)})
            b.append(char(part));
    for (const TestFrame& f : frames) {
        if (f.control) {
            b.append("\x21\xF9\x04\x00", 4);
            word(f.delay);
            b.append("\x00\x00", 2);
        }
        b.append(',');
        word(0), word(0), word(4), word(3);
        b.append('\0');
        b.append(char(2)); // the smallest code size
        QByteArray data;
        int bits = 0, pending = 0;
        const auto code = [&](int c) {
            pending |= c << bits;
            for (bits += 3; bits >= 8; bits -= 8, pending >>= 8)
                data.append(char(pending & 0xFF));
        };
        for (int pixel = 0; pixel < 12; ++pixel) {
            if (pixel % 2 == 0)
                code(4); // clear
            code(f.colour);
        }
        code(5); // end of information
        if (bits > 0)
            data.append(char(pending & 0xFF));
        b.append(char(data.size()));
        b.append(data);
        b.append('\0');
    }
    b.append(';');
    return b;
}

const QByteArray kThreeFrames = tinyGif({{1, 10}, {2, 20}, {3, 0}});

// The same frames on a logical screen of another size: the reader composes them at that size.
QByteArray onScreen(QByteArray gif, int width, int height) {
    gif[6] = char(width & 0xFF), gif[7] = char(width >> 8);
    gif[8] = char(height & 0xFF), gif[9] = char(height >> 8);
    return gif;
}

// Many frames of a few pixels each: small on disk, but every frame takes a control on screen.
QByteArray manyFrames(int count) {
    return tinyGif(std::vector<TestFrame>(size_t(count), TestFrame{1, 10}));
}

// A screen with its animated picture, and a folder for its files.
struct Screen {
    Screen() : player(&widget, {1200, 600, 1335, 1185}) {}
    QString write(const QByteArray& bytes) {
        const QString path = folder.filePath(QStringLiteral("plaatje.gif"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    ImageControl* element(int n) const { return player.imgAnimGif()[size_t(n)].picture; }
    QTemporaryDir folder;
    QWidget widget;
    AnimatedGifPlayer player;
};

} // namespace

class TestAnimatedGif : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void scanFindsFramesAndDelays_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QList<int>>("delays");
        const int gif = int(GifLayout::Verdict::Gif), notGif = int(GifLayout::Verdict::NotGif),
                  broken = int(GifLayout::Verdict::Broken);
        QTest::newRow("one frame") << tinyGif({{1, 10}}) << gif << QList<int>{100};
        QTest::newRow("three frames") << kThreeFrames << gif << QList<int>{100, 200, 0};
        QTest::newRow("no control extension") << tinyGif({{1, 10, false}}) << gif << QList<int>{0};
        QTest::newRow("no trailer") << kThreeFrames.chopped(1) << broken << QList<int>{};
        QTest::newRow("not a GIF") << QByteArray("\x89PNG\r\n\x1A\n....") << notGif << QList<int>{};
        QTest::newRow("lower case") << kThreeFrames.toLower() << notGif << QList<int>{};
        QTest::newRow("empty") << QByteArray() << notGif << QList<int>{};
        QTest::newRow("header only") << kThreeFrames.left(13) << broken << QList<int>{};
        QTest::newRow("cut in a frame") << kThreeFrames.chopped(8) << broken << QList<int>{};
        QTest::newRow("cut in the colour table") << kThreeFrames.left(20) << broken << QList<int>{};
        // The first frame's first pixel code 7 (bits 3 to 5 of its first byte of data, at 45)
        // where only a colour can follow the clear code: no decoder knows it.
        QByteArray damaged = kThreeFrames;
        damaged[45] = char(0x4C | 0x38);
        QTest::newRow("damaged code") << damaged << broken << QList<int>{};
        QTest::newRow("stray byte")
            << tinyGif({{1, 10}}).chopped(1) + "x" << broken << QList<int>{};
    }
    void scanFindsFramesAndDelays() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, verdict);
        QFETCH(QList<int>, delays);
        const GifLayout layout = scanGif(bytes);
        QCOMPARE(int(layout.verdict), verdict);
        if (layout.verdict == GifLayout::Verdict::Gif)
            QCOMPARE(QList<int>(layout.delaysMs.begin(), layout.delaysMs.end()), delays);
    }

    void decodedFramesAreWholePictures() {
        const GifFrames decoded = decodeAnimatedGif(kThreeFrames);
        QCOMPARE(decoded.fault, GifFault::None);
        QCOMPARE(decoded.frames.size(), size_t(3));
        for (int n = 0; n < 3; ++n) {
            const QImage& picture = decoded.frames[size_t(n)].picture;
            QCOMPARE(picture.size(), QSize(4, 3));
            QCOMPARE(picture.pixel(3, 2), kColours[n + 1]);
        }
        QCOMPARE(decoded.frames[1].delayMs, 200);
        QCOMPARE(decodeAnimatedGif(kThreeFrames.chopped(8)).fault, GifFault::Broken);
        QCOMPARE(decodeAnimatedGif("GIF? no").fault, GifFault::Broken);
        QCOMPARE(decodeAnimatedGif("no GIF").fault, GifFault::NotGif);
    }

    // Frames that would take more memory than the bound, with the pictures drawn where they are
    // shown and the controls that show them, are refused before any frame is decoded.
    void framesBeyondTheBoundAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("shownAt");
        QTest::addColumn<bool>("refused");
        QTest::newRow("20000 frames of a few pixels") << manyFrames(20000) << QSize() << true;
        QTest::newRow("100 frames shown large") << manyFrames(100) << QSize(297, 63) << false;
        QTest::newRow("1000 frames shown large") << manyFrames(1000) << QSize(297, 63) << true;
        QTest::newRow("one frame of 8000 x 3000")
            << onScreen(tinyGif({{1, 10}}), 8000, 3000) << QSize(10, 10) << true;
        QTest::newRow("one frame of 4000 x 2000")
            << onScreen(tinyGif({{1, 10}}), 4000, 2000) << QSize(10, 10) << false;
    }
    void framesBeyondTheBoundAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, shownAt);
        QFETCH(bool, refused);
        const GifFrames decoded = decodeAnimatedGif(bytes, shownAt);
        QCOMPARE(decoded.fault, refused ? GifFault::TooLarge : GifFault::None);
        QCOMPARE(decoded.frames.empty(), refused);
    }

    // Every frame gets its element, placed and sized as element 0; the player steps through
    // them with each frame's own delay, and a delay of 0 leaves the picture standing.
    void playerStepsThroughTheFrames() {
        FakeSeams fakes;
        Screen screen;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(screen.folder.path());
        screen.player.start(screen.write(kThreeFrames));
        QDir::setCurrent(saved);
        QVERIFY(fakes.boxes.shown.isEmpty());
        QCOMPARE(QDir(screen.folder.path()).entryList(QDir::Files), QStringList{"plaatje.gif"});

        QCOMPARE(screen.player.totalFrames(), 2);
        for (int n = 0; n <= 2; ++n) {
            QCOMPARE(screen.element(n)->geometry(), screen.element(0)->geometry());
            QVERIFY(!screen.element(n)->isHidden()); // all shown right after the start
        }
        QTimer* timer = screen.player.tmrAnimGif();
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);

        screen.player.tmrAnimGif_Timer();
        QCOMPARE(screen.player.currentFrame(), 1);
        QVERIFY(screen.element(0)->isHidden());
        QCOMPARE(timer->interval(), 200);
        screen.player.tmrAnimGif_Timer();
        QCOMPARE(screen.player.currentFrame(), 2);
        QVERIFY(!timer->isActive()); // its delay is 0

        screen.player.tmrAnimGif_Timer(); // past the last frame: the first again, alone
        QCOMPARE(screen.player.currentFrame(), 0);
        QVERIFY(!screen.element(0)->isHidden());
        QVERIFY(screen.element(1)->isHidden() && screen.element(2)->isHidden());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
    }

    void oneFrameShowsItselfAgain() {
        FakeSeams fakes;
        Screen screen;
        screen.player.start(screen.write(kThreeFrames));
        screen.player.start(screen.write(tinyGif({{2, 30}}))); // the earlier frames go
        QCOMPARE(screen.player.imgAnimGif().size(), size_t(1));
        screen.player.tmrAnimGif_Timer();
        QCOMPARE(screen.player.currentFrame(), 0);
        QVERIFY(!screen.element(0)->isHidden());
        QCOMPARE(screen.player.tmrAnimGif()->interval(), 300);
        QVERIFY(screen.player.tmrAnimGif()->isActive());
    }

    void firstDelayZeroNeverStarts() {
        FakeSeams fakes;
        Screen screen;
        screen.player.start(screen.write(tinyGif({{1, 0}, {2, 10}})));
        QVERIFY(!screen.player.tmrAnimGif()->isActive());
        QCOMPARE(screen.player.totalFrames(), 1);
    }

    // The animations the program ships play several frames, each for a while.
    void shippedAnimationsPlay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        QTest::newRow("lachen") << "lachen.gif" << QSize(89, 79);
        QTest::newRow("indianen") << "indianen.gif" << QSize(297, 63);
        QTest::newRow("euro") << "euro.gif" << QSize(89, 87);
        QTest::newRow("euro2a") << "euro2a.gif" << QSize(65, 95);
        QTest::newRow("lachebek") << "lachebek.gif" << QSize(161, 167);
    }
    void shippedAnimationsPlay() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QFile gif(qEnvironmentVariable("ZORVALI_STAGE", ".") + "/Beeld2/" + file);
        QVERIFY(gif.open(QIODevice::ReadOnly));
        // Shown on the largest place any screen gives an animation, and more.
        const GifFrames decoded = decodeAnimatedGif(gif.readAll(), QSize(300, 170));
        QCOMPARE(decoded.fault, GifFault::None);
        QVERIFY(decoded.frames.size() >= 6);
        for (const GifFrame& frame : decoded.frames) {
            QCOMPARE(frame.picture.size(), size);
            QVERIFY(frame.delayMs >= 50);
        }
        QVERIFY(decoded.frames.front().picture != decoded.frames[1].picture);
    }

    void badFilesAreReported_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << QByteArray() << "File %1 not found";
        QTest::newRow("not a GIF")
            << true << QByteArray("BM not a gif at all") << "This file is not a *.gif file";
        QTest::newRow("empty file") << true << QByteArray() << "This file is not a *.gif file";
        QTest::newRow("cut short")
            << true << kThreeFrames.chopped(8) << "Error No. 2 when reading file";
        QTest::newRow("too many frames")
            << true << manyFrames(20000) << "Error No. 3 when reading file";
    }
    void badFilesAreReported() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        FakeSeams fakes;
        Screen screen;
        const QString path = exists ? screen.write(bytes) : screen.folder.filePath("weg.gif");
        screen.player.start(path);
        QCOMPARE(fakes.boxes.shown.size(), 1);
        const MessageBoxRequest& box = fakes.boxes.shown.first();
        QCOMPARE(box.text, message.contains("%1") ? message.arg(path) : message);
        QCOMPARE(box.title, QStringLiteral("Zorvali"));
        QCOMPARE(box.icon, BoxIcon::Error);
        QCOMPARE(box.buttons, BoxButtons::Ok);
        QVERIFY(!screen.player.tmrAnimGif()->isActive());
        QCOMPARE(screen.player.imgAnimGif().size(), size_t(1));
        QVERIFY(!screen.element(0)->isHidden()); // the screen works on without the picture
    }
};

QTEST_MAIN(TestAnimatedGif)
#include "test_animatedgif.moc"
