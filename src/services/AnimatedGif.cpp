/*
 * Loads an animated GIF from a file into a row of picture controls, one per frame, each with its
 * delay. LoadAnimatedGif reads the file under a size cap. decodeAnimatedGif then uses scanGif to
 * check the file's structure and collect the frame delays, refuses the file when all frames would
 * cost too much memory, and decodes the frames one by one. The first control in the caller's
 * vector is reused and hidden copies are added for the rest. Every failure shows an error box and
 * returns false.
 */
#include "services/AnimatedGif.h"

#include "platform/FileReads.h"
#include "platform/RasterCheck.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr qint64 kLargestFile = 16 * 1024 * 1024;
// What a picture control costs beside its pictures, rounded up from what one measures.
constexpr qint64 kControlBytes = 4096;

void tellError(const QString& text) {
    showMessage(text, QStringLiteral("Zorvali"), BoxIcon::Error, BoxButtons::Ok);
}

bool fail(GifFault fault) {
    if (fault == GifFault::NotGif)
        tellError(QStringLiteral("This file is not a *.gif file"));
    else
        tellError(QStringLiteral("Error No. %1 when reading file").arg(int(fault)));
    // Returns false so callers can write return fail(...) in one step.
    return false;
}

// Element n is a hidden copy of element 0, lying beneath element n - 1.
ImageControl* addElement(std::vector<AnimGifElement>& imgAnimGif) {
    ImageControl* first = imgAnimGif.front().picture;
    const auto n = imgAnimGif.size();
    // The name uses the size before the push, so the first added copy is imgAnimGif_1.
    auto* element = new ImageControl(first->parentWidget(), QStringLiteral("imgAnimGif_%1").arg(n));
    element->setGeometry(first->geometry());
    element->setToolTip(first->toolTip());
    element->hide();
    element->stackUnder(imgAnimGif.back().picture);
    imgAnimGif.push_back({element, 0});
    return element;
}

} // namespace

// A GIF is whole or broken as every picture is (RasterCheck): a frame cut short or damaged is
// never played as far as it goes.
GifLayout scanGif(const QByteArray& bytes) {
    GifLayout layout;
    if (!bytes.startsWith("GIF"))
        return layout;
    layout.verdict = GifLayout::Verdict::Broken;
    std::vector<int> delaysMs;
    // Delays come in hundredths of a second and are kept in milliseconds, so 5 becomes 50.
    const RasterCheck::GifWalk walk = RasterCheck::walkGif(
        reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()),
        [&delaysMs](int delay) { delaysMs.push_back(delay * 10); }); // hundredths of a second
    // A zero-sized screen counts as broken, just like a file that is not whole.
    if (!walk.whole || walk.screenWidth == 0 || walk.screenHeight == 0)
        return layout;
    layout.verdict = GifLayout::Verdict::Gif;
    layout.screen = QSize(walk.screenWidth, walk.screenHeight);
    layout.delaysMs = std::move(delaysMs);
    return layout;
}

qint64 frameBytes(QSize picture, QSize shownAt) {
    const auto pixelBytes = [](QSize size) { return qint64(size.width()) * size.height() * 4; };
    // Four bytes a pixel for the decoded frame and again for its shown copy, plus kControlBytes:
    // 100×50 unstretched gives 20000 + 20000 + 4096 = 44096.
    return pixelBytes(picture) + pixelBytes(shownAt.isEmpty() ? picture : shownAt) + kControlBytes;
}

GifFrames decodeAnimatedGif(const QByteArray& bytes, QSize shownAt) {
    GifFrames result;
    const GifLayout layout = scanGif(bytes);
    if (layout.verdict != GifLayout::Verdict::Gif) {
        result.fault =
            layout.verdict == GifLayout::Verdict::NotGif ? GifFault::NotGif : GifFault::Broken;
        return result;
    }
    // The reader composes every frame at the picture's own size.
    const qint64 frames = qint64(layout.delaysMs.size());
    // Checked before any decoding, e.g. 20 such frames cost 20 × 44096 bytes.
    if (frames * frameBytes(layout.screen, shownAt) > kLargestFramesBytes) {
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
            // A frame that fails drops every frame already read, so no partial animation is
            // returned.
            result.frames.clear();
            result.fault = GifFault::Broken;
            return result;
        }
        result.frames.push_back({std::move(picture), delay});
    }
    return result;
}

bool LoadAnimatedGif(const QString& path, std::vector<AnimGifElement>& imgAnimGif) {
    const FileReads::Stamp stamp = path.isEmpty() ? FileReads::Stamp() : FileReads::stamp(path);
    if (!stamp.isFile) {
        tellError(QStringLiteral("File ") + path + QStringLiteral(" not found"));
        return false;
    }
    if (imgAnimGif.empty() || !imgAnimGif.front().picture)
        return false;
    // Copies from an earlier load are deleted first, so a failed load leaves element 0 alone,
    // still with its old picture.
    while (imgAnimGif.size() > 1) {
        delete imgAnimGif.back().picture;
        imgAnimGif.pop_back();
    }
    if (stamp.size > kLargestFile)
        return fail(GifFault::TooLarge);
    const std::optional<QByteArray> read = FileReads::bytes(path, kLargestFile);
    if (!read)
        return fail(GifFault::Unreadable);
    const QByteArray& bytes = *read;

    ImageControl* first = imgAnimGif.front().picture;
    // The shown size counts only when the control stretches.
    const GifFrames decoded =
        decodeAnimatedGif(bytes, first->stretches() ? first->size() : QSize());
    if (decoded.fault != GifFault::None)
        return fail(decoded.fault);
    for (size_t n = 0; n < decoded.frames.size(); ++n) {
        const GifFrame& frame = decoded.frames[n];
        ImageControl* element = n == 0 ? imgAnimGif.front().picture : addElement(imgAnimGif);
        element->setPicture(Picture(frame.picture));
        // Delays are capped at kLongestFrameDelayMs.
        imgAnimGif[n].delayMs = std::min(frame.delayMs, kLongestFrameDelayMs);
    }
    return true;
}
