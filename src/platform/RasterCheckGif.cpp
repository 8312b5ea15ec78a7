// The GIF part of the raster check: the block structure, and each image's LZW data decoded just
// far enough to count its pixels.
#include "platform/RasterCheck.h"

#include "platform/ByteOrder.h"

#include <array>
#include <cstring>

namespace RasterCheck {

namespace {

constexpr int kLargestCodeBits = 12;
constexpr int kTableSize = 1 << kLargestCodeBits;

// Runs an image's LZW codes as a decoder would, keeping only the length of each table entry:
// enough to tell a code that no decoder could resolve, and how many pixels the codes give.
class LzwCount {
  public:
    // Running until the image's last pixel, then Ending until its end code; a stream that stops
    // right after the last pixel, with no end code, is whole too (some writers leave it out).
    enum class State { Running, Ending, Done, Bad };

    LzwCount(int minCodeSize, std::uint64_t pixels)
        : clear_(1 << (minCodeSize & 15)), pixelsLeft_(pixels), minCodeSize_(minCodeSize & 15) {
        if (minCodeSize < 2 || minCodeSize > 8) // as the format allows
            state_ = State::Bad;
        else if (pixels == 0)
            state_ = State::Ending;
        restart();
    }

    State state() const { return state_; }
    bool whole() const { return state_ == State::Ending || state_ == State::Done; }

    // The bytes of one data sub-block, in order.
    void feed(const std::uint8_t* bytes, std::size_t count) {
        for (std::size_t i = 0; i < count && reading(); ++i) {
            bits_ |= std::uint32_t(bytes[i]) << bitCount_;
            bitCount_ += 8;
            while (bitCount_ >= codeBits_ && reading()) {
                const int code = int(bits_ & ((1u << codeBits_) - 1));
                bits_ >>= codeBits_;
                bitCount_ -= codeBits_;
                take(code);
            }
        }
    }

  private:
    bool reading() const { return state_ == State::Running || state_ == State::Ending; }

    void restart() {
        codeBits_ = minCodeSize_ + 1;
        next_ = clear_ + 2;
        previous_ = -1;
    }

    // After the last pixel only clear codes and the end code may follow: a code that would give
    // more pixels than the image has means the codes went wrong somewhere before.
    void take(int code) {
        if (code == clear_) {
            restart();
            return;
        }
        if (code == clear_ + 1) { // end of information: whole only after the last pixel
            state_ = state_ == State::Ending ? State::Done : State::Bad;
            return;
        }
        if (state_ == State::Ending) {
            state_ = State::Bad;
            return;
        }
        int length = 0;
        if (previous_ < 0) {
            if (code >= clear_) { // only a single colour can follow a clear code
                state_ = State::Bad;
                return;
            }
            length = 1;
        } else {
            if (code < clear_)
                length = 1;
            else if (code < next_)
                length = length_[std::size_t(code)];
            else if (code == next_ && next_ < kTableSize)
                length = lengthOf(previous_) + 1;
            else {
                state_ = State::Bad;
                return;
            }
            addEntry(lengthOf(previous_) + 1);
        }
        previous_ = code;
        if (std::uint64_t(length) > pixelsLeft_) {
            state_ = State::Bad;
        } else {
            pixelsLeft_ -= std::uint64_t(length);
            if (pixelsLeft_ == 0)
                state_ = State::Ending;
        }
    }

    int lengthOf(int code) const { return code < clear_ ? 1 : length_[std::size_t(code)]; }

    void addEntry(int length) {
        if (next_ >= kTableSize)
            return; // a full table is used as it stands until the next clear code
        length_[std::size_t(next_)] = std::uint16_t(length);
        ++next_;
        if (next_ == (1 << codeBits_) && codeBits_ < kLargestCodeBits)
            ++codeBits_;
    }

    const int clear_;
    std::uint64_t pixelsLeft_;
    const int minCodeSize_;
    State state_ = State::Running;
    int codeBits_ = 0;
    int next_ = 0;
    int previous_ = -1;
    std::uint32_t bits_ = 0;
    int bitCount_ = 0;
    std::array<std::uint16_t, kTableSize> length_{};
};

class GifWalker {
  public:
    GifWalker(const std::uint8_t* data, std::size_t size) : d_(data), size_(size) {}

    GifWalk walk(const std::function<void(int)>& onImage) {
        GifWalk result;
        if (!d_ || size_ < 13 || std::memcmp(d_, "GIF", 3) != 0)
            return result;
        result.screenWidth = word(6);
        result.screenHeight = word(8);
        at_ = 13;
        if (!skip(colourTableBytes(d_[10])))
            return result;
        int delay = 0;
        while (at_ < size_) {
            const int introducer = d_[at_++];
            if (introducer == 0x3B) {
                result.whole = result.images > 0;
                return result;
            }
            if (introducer == 0x21 && extension(delay))
                continue;
            if (introducer != 0x2C || !image())
                return result;
            ++result.images;
            if (onImage)
                onImage(delay);
            delay = 0;
        }
        return result; // no trailer
    }

  private:
    int word(std::size_t at) const { return int(ByteOrder::littleEndian(d_ + at, 2)); }
    static std::size_t colourTableBytes(int packed) {
        return (packed & 0x80) ? 3 * (std::size_t(1) << ((packed & 7) + 1)) : 0;
    }
    bool skip(std::size_t count) {
        if (count > size_ - at_)
            return false;
        at_ += count;
        return true;
    }

    // Data sub-blocks up to and including their terminator, each handed to `take`.
    template <class Take> bool subBlocks(Take take) {
        for (;;) {
            if (at_ >= size_)
                return false;
            const std::size_t count = d_[at_++];
            if (count == 0)
                return true;
            if (count > size_ - at_)
                return false;
            take(d_ + at_, count);
            at_ += count;
        }
    }

    // An extension after its introducer; a graphic control extension sets the next delay.
    bool extension(int& delay) {
        if (at_ >= size_)
            return false;
        const int label = d_[at_++];
        if (label == 0xF9 && size_ - at_ >= 4 && d_[at_] >= 4)
            delay = word(at_ + 2);
        return subBlocks([](const std::uint8_t*, std::size_t) {});
    }

    // An image after its separator: descriptor, colour table, and the compressed pixels.
    bool image() {
        if (size_ - at_ < 9)
            return false;
        const std::uint64_t pixels = std::uint64_t(word(at_ + 4)) * std::uint64_t(word(at_ + 6));
        const int packed = d_[at_ + 8];
        at_ += 9;
        if (!skip(colourTableBytes(packed)) || at_ >= size_)
            return false;
        LzwCount lzw(d_[at_++], pixels);
        return subBlocks([&lzw](const std::uint8_t* bytes, std::size_t count) {
                   lzw.feed(bytes, count);
               }) &&
               lzw.whole();
    }

    const std::uint8_t* d_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace

GifWalk walkGif(const std::uint8_t* data, std::size_t size,
                const std::function<void(int delay)>& onImage) {
    return GifWalker(data, size).walk(onImage);
}

bool gifWhole(const std::uint8_t* data, std::size_t size) {
    return walkGif(data, size).whole;
}

} // namespace RasterCheck
