#include "platform/JpegDecoder.h"

// The library's header needs FILE and size_t declared before it.
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace JpegDecoder {

namespace {

// The library reports a fault by calling error_exit, which must not return: it jumps back to
// the decode, which gives up. A warning (message level -1) does the same, so that corrupt data
// ends the decode at once instead of being drawn.
struct Errors {
    jpeg_error_mgr manager; // first, so the library's pointer to it is a pointer to this
    std::jmp_buf fault;
};

[[noreturn]] void giveUp(j_common_ptr info) {
    std::longjmp(reinterpret_cast<Errors*>(info->err)->fault, 1);
}

void onMessage(j_common_ptr info, int level) {
    if (level < 0)
        giveUp(info);
}

void silent(j_common_ptr) {}

// The most scans a JPEG may have. A progressive picture as encoders write it has 6 (grey) or 10
// (colour) scans in the library's own script, and optimising encoders stay well below 64. Every
// scan costs a pass over the whole picture however few bytes it holds (a run of empty blocks
// covers it), so a small file with thousands of scans would keep the decoder busy for minutes.
constexpr int kMostScans = 64;

// Called by the library as it reads the scans, row by row: gives up once there are too many.
void onProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans)
        giveUp(info);
}

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kRgb32 = JCS_EXT_XRGB;
#endif

// CMYK as the usual writers store it, inverted: 255 is no ink. Turned into RGB in place.
void cmykToRgb(uchar* row, int width) {
    QRgb* out = reinterpret_cast<QRgb*>(row);
    for (int x = 0; x < width; ++x) {
        const uchar* p = row + 4 * x;
        const int k = p[3];
        out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
    }
}

// The decode itself. Nothing here with a destructor lives across the jump: `image` belongs to
// the caller, so whatever was written to it is kept in memory when a fault jumps back.
bool decodeInto(jpeg_decompress_struct& info, Errors& errors, jpeg_progress_mgr& progress,
                const std::uint8_t* data, std::size_t size, qint64 largestBytes, QImage& image) {
    if (setjmp(errors.fault))
        return false;
    jpeg_create_decompress(&info);
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : kRgb32;
    // The size the header gives, checked before any scan is read: a progressive picture is read
    // whole, every scan of it, when the decode starts.
    jpeg_calc_output_dimensions(&info);
    const qint64 width = info.output_width, height = info.output_height;
    if (height <= 0 || width > largestBytes / 4 / height)
        return false;
    jpeg_start_decompress(&info);
    image =
        QImage(int(width), int(height), grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        uchar* row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk)
            cmykToRgb(row, image.width());
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage decodeWhole(const std::uint8_t* data, std::size_t size, qint64 largestBytes) {
    jpeg_decompress_struct info{};
    Errors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = giveUp;
    errors.manager.emit_message = onMessage;
    errors.manager.output_message = silent;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = onProgress;
    QImage image;
    const bool whole = decodeInto(info, errors, progress, data, size, largestBytes, image);
    jpeg_destroy_decompress(&info);
    return whole ? image : QImage();
}

} // namespace JpegDecoder
