#pragma once
#include <QByteArray>
#include <cstddef>
#include <cstdint>

// Helpers for fuzz targets of readers that work on Qt types.
namespace FuzzQt {
// The input as a byte array that borrows the bytes for the call.
inline QByteArray bytes(const std::uint8_t* data, std::size_t size) {
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}
// Starts one offscreen application for the targets that paint or read pictures.
void startGuiApplication();
} // namespace FuzzQt
