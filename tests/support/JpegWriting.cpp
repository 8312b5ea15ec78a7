/*
 * Builds an 8 x 8 JPEG in memory with libjpeg, using its standard error manager and default
 * settings.
 */
#include "JpegWriting.h"

#include <cstdlib>

QByteArray eightByEightJpeg(int components, J_COLOR_SPACE space,
                            const std::function<unsigned char(int x, int y, int c)>& sample,
                            std::vector<jpeg_scan_info> script) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 8;
    info.image_height = 8;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    // Set after jpeg_set_defaults, which clears the scan list; `script` is held by value, so it
    // lives until compression ends.
    if (!script.empty()) {
        info.scan_info = script.data();
        info.num_scans = int(script.size());
    }
    jpeg_start_compress(&info, TRUE);
    // One row of interleaved samples; with 3 components, the sample for x = 2, c = 1 goes to index
    // 2 * 3 + 1 = 7.
    std::vector<unsigned char> row(std::size_t(8 * components));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            for (int c = 0; c < components; ++c)
                row[std::size_t(x * components + c)] = sample(x, y, c);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // jpeg_mem_dest allocated the output with malloc, so the bytes are copied and the buffer freed
    // with std::free.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}
