#include "platform/WavFileCheck.h"

#include "platform/ByteOrder.h"

#include <cstring>

namespace {
constexpr std::uint32_t LowestRate = 8000;
constexpr std::uint32_t HighestRate = 48000;

using ByteOrder::littleEndian;

// The format chunk's fields; the frame size in bytes, 0 when the format is not one we play.
std::uint32_t frameBytes(const std::uint8_t* format, std::uint32_t length) {
    if (length < 16)
        return 0;
    const std::uint32_t tag = littleEndian(format, 2), channels = littleEndian(format + 2, 2),
                        rate = littleEndian(format + 4, 4), byteRate = littleEndian(format + 8, 4),
                        blockAlign = littleEndian(format + 12, 2),
                        bits = littleEndian(format + 14, 2);
    if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16) ||
        rate < LowestRate || rate > HighestRate)
        return 0;
    const std::uint32_t frame = channels * bits / 8;
    return blockAlign == frame && byteRate == rate * frame ? frame : 0;
}
} // namespace

bool WavFileCheck::isPlayable(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 ||
        std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    // The mixer looks for chunks only within the RIFF length, or to the end when it is 0.
    const std::uint32_t riffLength = littleEndian(data + 4, 4);
    const std::size_t end = riffLength == 0 || riffLength > size - 8 ? size : 8 + riffLength;
    std::uint32_t frame = 0;
    // Chunks follow one another, each padded to an even length.
    for (std::size_t at = 12; at <= end && end - at >= 8;) {
        const std::uint8_t* chunk = data + at;
        const std::uint32_t length = littleEndian(chunk + 4, 4);
        if (length > end - at - 8)
            return false;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            frame = frameBytes(chunk + 8, length);
            if (frame == 0)
                return false;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return frame != 0 && length >= frame;
        }
        at += 8 + std::size_t(length) + (length & 1);
    }
    return false;
}
