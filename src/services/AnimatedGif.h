#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

class ImageControl;

// What the block structure of a GIF file says: whether it is one, whether it is whole, and the
// delay that stands before each of its images (0 where none is given).
struct GifLayout {
    enum class Verdict { Gif, NotGif, Broken };
    Verdict verdict = Verdict::NotGif;
    QSize screen;
    std::vector<int> delaysMs;
};
GifLayout scanGif(const QByteArray& bytes);

// One frame of an animated picture, fully composed at the picture's size, with its delay.
struct GifFrame {
    QImage picture;
    int delayMs = 0;
};

// Why a GIF could not be used. Beside "not a GIF", each has its number in the message
// "Error No. <n> when reading file": 1 the file cannot be read, 2 it is broken or cut short,
// 3 its frames would take too much memory.
enum class GifFault { None = 0, Unreadable = 1, Broken = 2, TooLarge = 3, NotGif = 100 };

struct GifFrames {
    GifFault fault = GifFault::None;
    std::vector<GifFrame> frames;
};

// The memory one frame takes once it is on a screen: its picture composed at the GIF's size
// `picture`, the same drawn at the size it is shown (`shownAt`; the picture's own size where that
// is empty), and the control that shows it.
qint64 frameBytes(QSize picture, QSize shownAt);

// The most memory the frames of one animated picture may take together. A GIF whose frames would
// take more is refused before any frame is decoded.
constexpr qint64 kLargestFramesBytes = 64 * 1024 * 1024;

// Splits a GIF held in memory into its frames, each to be shown at `shownAt` (see frameBytes);
// nothing is written anywhere.
GifFrames decodeAnimatedGif(const QByteArray& bytes, QSize shownAt = QSize());

// One element of a screen's frame array: the picture control of a frame and its delay (its tag).
struct AnimGifElement {
    ImageControl* picture = nullptr;
    int delayMs = 0;
};

// The largest delay a frame keeps: the longest interval of the window timer.
constexpr int kLongestFrameDelayMs = 65535;

// Loads the animated picture at `path` into the screen's frame array, whose element 0 exists:
// element 0 takes the first frame, and one hidden copy of element 0 (place, size, stretching)
// is added per further frame. Returns false after telling the child why in a message box:
// "File <path> not found", "This file is not a *.gif file" or "Error No. <n> when reading file".
bool LoadAnimatedGif(const QString& path, std::vector<AnimGifElement>& imgAnimGif);
