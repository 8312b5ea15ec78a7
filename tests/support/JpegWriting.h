#pragma once
#include <QByteArray>
#include <cstdio>
#include <functional>
#include <jpeglib.h>
#include <vector>

// An 8 x 8 JPEG as the library writes it: `components` samples to a pixel in `space`, each
// sample(x, y, component); in the scans `script` lists where it lists any, else the library's own.
QByteArray eightByEightJpeg(int components, J_COLOR_SPACE space,
                            const std::function<unsigned char(int x, int y, int c)>& sample,
                            std::vector<jpeg_scan_info> script = {});
