#pragma once
#include <QImage>
#include <cstddef>
#include <cstdint>

// Decodes a JPEG held in memory, whole or not at all: any warning the decoder gives of corrupt
// data (extraneous bytes before a marker, a bad Huffman code, data that ends before the image
// does) gives a null image, as a fault does. A decoder that only logs such warnings would show
// grey and coloured blocks where the data was damaged.
namespace JpegDecoder {

// The image as 32-bit RGB, or 8-bit grey for a grey JPEG; null when the data is not whole, when
// the image its header gives is larger than `largestBytes` once decoded (refused before any of
// its data is read), or when it has more scans than any picture an encoder writes.
QImage decodeWhole(const std::uint8_t* data, std::size_t size, qint64 largestBytes);

} // namespace JpegDecoder
