#pragma once
#include <cstdint>

// Unsigned numbers of `bytes` bytes (1 to 4) as the file formats we read store them: the lowest
// byte first (WAV, GIF, BMP) or the highest byte first (JPEG, PNG). The caller checks that the
// bytes lie within what it read.
namespace ByteOrder {

inline std::uint32_t littleEndian(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

inline std::uint32_t bigEndian(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

} // namespace ByteOrder
