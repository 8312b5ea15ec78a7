#include "services/AnimatedGif.h"

#include "ui/ImageControl.h"
#include "ui/MessageBox.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

constexpr qint64 kLargestFile = 16 * 1024 * 1024;
constexpr qint64 kLargestFrameBytes = 64 * 1024 * 1024; // all composed frames together

// Walks a GIF's blocks with every read checked against the end of the bytes.
class GifWalker {
  public:
    explicit GifWalker(const QByteArray& bytes) : b_(bytes) {}

    GifLayout walk() {
        GifLayout layout;
        if (!b_.startsWith("GIF"))
            return layout;
        layout.verdict = GifLayout::Verdict::Broken;
        if (!has(13))
            return layout;
        layout.screen = QSize(word(6), word(8));
        at_ = 13 + colourTableBytes(byte(10));
        int pendingDelay = 0;
        while (at_ < b_.size()) {
            const int introducer = byte(at_);
            if (introducer == 0x3B)
                break;
            if (introducer == 0x21) {
                if (!extension(pendingDelay))
                    return layout;
            } else if (introducer == 0x2C) {
                if (!image())
                    return layout;
                layout.delaysMs.push_back(pendingDelay);
                pendingDelay = 0;
            } else {
                return layout;
            }
        }
        if (at_ > b_.size() || layout.delaysMs.empty() || layout.screen.isEmpty())
            return layout;
        layout.verdict = GifLayout::Verdict::Gif;
        return layout;
    }

  private:
    bool has(qsizetype count) const { return at_ + count <= b_.size(); }
    int byte(qsizetype at) const { return quint8(b_[at]); }
    int word(qsizetype at) const { return byte(at) | (byte(at + 1) << 8); }
    static qsizetype colourTableBytes(int packed) {
        return (packed & 0x80) ? 3 * (qsizetype(1) << ((packed & 7) + 1)) : 0;
    }

    // Skips data sub-blocks up to and including their terminator.
    bool subBlocks() {
        for (;;) {
            if (!has(1))
                return false;
            const int size = byte(at_);
            at_ += 1 + size;
            if (size == 0)
                return true;
        }
    }

    // An extension; a graphic control extension sets the delay of the image after it.
    bool extension(int& pendingDelay) {
        if (!has(3))
            return false;
        const bool control = byte(at_ + 1) == 0xF9;
        at_ += 2;
        if (control && byte(at_) >= 4 && has(5))
            pendingDelay = word(at_ + 2) * 10; // hundredths of a second
        return subBlocks();
    }

    bool image() {
        if (!has(11))
            return false;
        at_ += 10 + colourTableBytes(byte(at_ + 9));
        at_ += 1; // the code size of the compressed data
        return subBlocks();
    }

    const QByteArray& b_;
    qsizetype at_ = 0;
};

void tellError(const QString& text) {
    showMessage(text, QStringLiteral("Zorvali"), BoxIcon::Error, BoxButtons::Ok);
}

bool fail(GifFault fault) {
    if (fault == GifFault::NotGif)
        tellError(QStringLiteral("This file is not a *.gif file"));
    else
        tellError(QStringLiteral("Error No. %1 when reading file").arg(int(fault)));
    return false;
}

// Element n is a hidden copy of element 0, lying beneath element n - 1.
ImageControl* addElement(std::vector<AnimGifElement>& imgAnimGif) {
    ImageControl* first = imgAnimGif.front().picture;
    const auto n = imgAnimGif.size();
    auto* element = new ImageControl(first->parentWidget(), QStringLiteral("imgAnimGif_%1").arg(n));
    element->setGeometry(first->geometry());
    element->setToolTip(first->toolTip());
    element->hide();
    element->stackUnder(imgAnimGif.back().picture);
    imgAnimGif.push_back({element, 0});
    return element;
}

} // namespace

GifLayout scanGif(const QByteArray& bytes) {
    return GifWalker(bytes).walk();
}

GifFrames decodeAnimatedGif(const QByteArray& bytes) {
    GifFrames result;
    const GifLayout layout = scanGif(bytes);
    if (layout.verdict != GifLayout::Verdict::Gif) {
        result.fault =
            layout.verdict == GifLayout::Verdict::NotGif ? GifFault::NotGif : GifFault::Broken;
        return result;
    }
    const qint64 frameBytes = qint64(layout.screen.width()) * layout.screen.height() * 4;
    if (frameBytes * qint64(layout.delaysMs.size()) > kLargestFrameBytes) {
        result.fault = GifFault::TooLarge;
        return result;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    for (const int delay : layout.delaysMs) {
        QImage picture = reader.read();
        if (picture.isNull()) {
            result.frames.clear();
            result.fault = GifFault::Broken;
            return result;
        }
        result.frames.push_back({std::move(picture), delay});
    }
    return result;
}

bool LoadAnimatedGif(const QString& path, std::vector<AnimGifElement>& imgAnimGif) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        tellError(QStringLiteral("File ") + path + QStringLiteral(" not found"));
        return false;
    }
    if (imgAnimGif.empty() || !imgAnimGif.front().picture)
        return false;
    while (imgAnimGif.size() > 1) {
        delete imgAnimGif.back().picture;
        imgAnimGif.pop_back();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(GifFault::Unreadable);
    if (file.size() > kLargestFile)
        return fail(GifFault::TooLarge);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(GifFault::Unreadable);

    const GifFrames decoded = decodeAnimatedGif(bytes);
    if (decoded.fault != GifFault::None)
        return fail(decoded.fault);
    for (size_t n = 0; n < decoded.frames.size(); ++n) {
        const GifFrame& frame = decoded.frames[n];
        ImageControl* element = n == 0 ? imgAnimGif.front().picture : addElement(imgAnimGif);
        element->setPicture(Picture(frame.picture));
        imgAnimGif[n].delayMs = std::min(frame.delayMs, kLongestFrameDelayMs);
    }
    return true;
}
