/*
 * Checks JPEG, PNG and BMP bytes for completeness by walking their structure without decoding
 * pixels. JPEG is walked segment by segment, with each scan's data skipped to its closing marker.
 * PNG is walked chunk by chunk, with each CRC-32 recomputed. BMP is checked through its headers,
 * its colour table, and its rows or run-length codes. isWhole() sends each format to its own
 * check.
 */
#include "platform/RasterCheck.h"

#include "platform/ByteOrder.h"

#include <array>
#include <cstring>

namespace RasterCheck {

namespace {

using ByteOrder::bigEndian;
using ByteOrder::littleEndian;

// --- JPEG ---

bool standalone(int marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}
bool frameHeader(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// From the first byte of a scan's entropy-coded data to the marker that ends it; `size` when the
// bytes end first. Stuffed zeros, restart markers and fill bytes belong to the scan.
std::size_t endOfScan(const std::uint8_t* data, std::size_t size, std::size_t at) {
    // Example: from 0 over 12 FF 00 34 FF D9, the stuffed FF 00 is skipped to 3 and the scan ends
    // at 4, the FF of D9. A fill FF advances one byte, so the FF after it is examined in turn.
    while (at < size) {
        const void* ff = std::memchr(data + at, 0xFF, size - at);
        if (!ff)
            return size;
        at = std::size_t(static_cast<const std::uint8_t*>(ff) - data);
        // An FF as the last byte starts no marker, so the scan runs to the end and jpegWhole()
        // then finds no end-of-image.
        if (size - at < 2)
            return size;
        const int next = data[at + 1];
        if (next == 0x00 || (next >= 0xD0 && next <= 0xD7))
            at += 2;
        else if (next == 0xFF)
            at += 1;
        else
            return at;
    }
    return size;
}

// --- PNG ---

constexpr std::array<std::uint32_t, 256> crcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = crcTable();

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i)
        c = kCrcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// --- BMP ---

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// Run-length pixels from `at`, up to their end-of-bitmap code, within the bytes.
bool runLengthWhole(const std::uint8_t* data, std::size_t size, std::size_t at, bool fourBits) {
    // Each pair is a count and a code. A count above zero is a run of one colour. With count 0,
    // code 0 ends a row, 1 ends the bitmap and 2 moves the pen.
    while (size - at >= 2) {
        const int count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0 || code == 0) // a run, or the end of a row
            continue;
        if (code == 1)
            return true;
        std::size_t skip = 2; // a move of the pen: two bytes
        if (code > 2) {       // that many pixels as they are, padded to a whole word
            // Example: 4-bit code 5 holds 5 pixels in 3 bytes, padded to 4; 8-bit code 3 takes 3
            // bytes, padded to 4.
            skip = fourBits ? std::size_t(code + 1) / 2 : std::size_t(code);
            skip += skip & 1;
        }
        if (skip > size - at)
            return false;
        at += skip;
    }
    return false;
}

} // namespace

bool jpegWhole(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    bool frame = false, scanned = false;
    std::size_t at = 2;
    for (;;) {
        // Stray bytes between segments are passed over, as decoders do; fill bytes too.
        const void* ff = at < size ? std::memchr(data + at, 0xFF, size - at) : nullptr;
        if (!ff)
            return false;
        at = std::size_t(static_cast<const std::uint8_t*>(ff) - data);
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size)
            return false;
        const int marker = data[at++];
        // The end-of-image marker makes the picture whole only after at least one scan.
        if (marker == 0xD9)
            return scanned;
        if (standalone(marker))
            continue;
        // A zero after FF outside a scan, a second start-of-image, or no room for the length field
        // ends the walk as damaged.
        if (marker == 0x00 || marker == 0xD8 || size - at < 2)
            return false;
        const std::size_t length = bigEndian(data + at, 2);
        // The length counts its own two bytes, so it cannot be below 2, and it is measured from
        // just after the marker.
        if (length < 2 || length > size - at)
            return false;
        at += length;
        frame = frame || frameHeader(marker);
        if (marker == 0xDA) {
            if (!frame)
                return false;
            // The scan's header is already skipped; its compressed data runs to the next real
            // marker, which endOfScan() finds.
            at = endOfScan(data, size, at);
            scanned = true;
        }
    }
}

bool pngWhole(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0)
        return false;
    bool imageData = false;
    for (std::size_t at = 8; size - at >= 12;) {
        const std::uint32_t length = bigEndian(data + at, 4);
        // PNG caps a chunk's length at 2^31-1. The 12 bytes are the length, type and CRC fields
        // around the data, and the CRC covers type and data only.
        if (length > 0x7FFFFFFFu || length > size - at - 12)
            return false;
        const std::uint8_t* type = data + at + 4;
        if (at == 8 && (std::memcmp(type, "IHDR", 4) != 0 || length != 13))
            return false;
        if (crc32(type, 4 + std::size_t(length)) != bigEndian(type + 4 + length, 4))
            return false;
        // An end chunk that comes before any image data is refused.
        if (std::memcmp(type, "IEND", 4) == 0)
            return imageData;
        imageData = imageData || std::memcmp(type, "IDAT", 4) == 0;
        at += 12 + std::size_t(length);
    }
    return false;
}

bool bmpWhole(const std::uint8_t* data, std::size_t size) {
    if (!data || size < 26 || data[0] != 'B' || data[1] != 'M')
        return false;
    const std::uint32_t offset = littleEndian(data + 10, 4), header = littleEndian(data + 14, 4);
    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = kRgb, colours = 0, paletteEntry = 4;
    // A 12-byte header has 16-bit dimensions and three-byte colour entries; headers of 40 bytes or
    // more have signed 32-bit dimensions and must fit in the file.
    if (header == 12) {
        width = littleEndian(data + 18, 2);
        height = std::int16_t(littleEndian(data + 20, 2));
        bits = littleEndian(data + 24, 2);
        paletteEntry = 3;
    } else if (header >= 40 && header <= size - 14) {
        width = std::int32_t(littleEndian(data + 18, 4));
        height = std::int32_t(littleEndian(data + 22, 4));
        bits = littleEndian(data + 28, 2);
        compression = littleEndian(data + 30, 4);
        colours = littleEndian(data + 46, 4);
    } else {
        return false;
    }
    // Example: 8 bits, a 40-byte header and 0 colours give 14 + 40 + 256 × 4 = 1078 bytes. Above 8
    // bits, no colour table is counted.
    std::uint64_t tableEnd = 14 + std::uint64_t(header);
    if (header == 40 && (compression == kBitFields || compression == kAlphaBitFields))
        tableEnd += compression == kBitFields ? 12 : 16; // the colour masks
    if (bits <= 8) // a table of more colours than the pixels can name is read only so far
        tableEnd +=
            std::uint64_t(colours && colours < (1u << bits) ? colours : 1u << bits) * paletteEntry;
    if (width <= 0 || height == 0 || tableEnd > size || offset < 14 + header || offset > size)
        return false;
    switch (compression) {
    case kRle8:
    case kRle4:
        return height > 0 && bits == (compression == kRle8 ? 8u : 4u) &&
               runLengthWhole(data, size, offset, compression == kRle4);
    case kRgb:
    case kBitFields:
    case kAlphaBitFields: {
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return false;
        // Rows are padded to four bytes: width 10 at 24 bits gives (240 + 31) / 32 × 4 = 32 bytes.
        const std::uint64_t row = (std::uint64_t(width) * bits + 31) / 32 * 4;
        const std::uint64_t rows = std::uint64_t(height < 0 ? -height : height);
        // Dividing, instead of multiplying rows by row, keeps the comparison from overflowing.
        return rows <= (size - offset) / row;
    }
    default:
        return false;
    }
}

bool isWhole(Format format, const std::uint8_t* data, std::size_t size) {
    switch (format) {
    case Format::Gif:
        return gifWhole(data, size);
    case Format::Jpeg:
        return jpegWhole(data, size);
    case Format::Png:
        return pngWhole(data, size);
    case Format::Bmp:
        return bmpWhole(data, size);
    }
    return false;
}

} // namespace RasterCheck
