/*
 * Reduces an image to at most 256 indexed colours: pixels are flattened to opaque colours over the
 * matte or marked transparent, counted into a histogram sorted by colour, and either kept as the
 * palette when few enough or replaced by the averages of median-cut boxes. Each distinct colour is
 * mapped to a palette index once. Every pixel then finds its colour by binary search in the
 * histogram, which must therefore stay sorted.
 */
#include "Quantiser.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kAlphaCutoff = 96; // below this a pixel counts as transparent

struct ColourCount {
    QRgb rgb;
    uint32_t count;
};

int channel(QRgb rgb, int axis) {
    return axis == 0 ? qRed(rgb) : axis == 1 ? qGreen(rgb) : qBlue(rgb);
}

// A box of the median cut: a run of the histogram with its widest channel.
struct Box {
    // Half-open run [begin, end) of the histogram; range is the widest channel's spread, and
    // population is the sum of the pixel counts.
    size_t begin;
    size_t end;
    int axis = 0;
    int range = 0;
    uint64_t population = 0;
};

// Ties in spread go to the earlier channel, and starting range at -1 makes red the axis even when
// every spread is zero.
void measure(Box& box, const std::vector<ColourCount>& colours) {
    int lo[3] = {255, 255, 255};
    int hi[3] = {0, 0, 0};
    box.population = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], channel(colours[i].rgb, a));
            hi[a] = std::max(hi[a], channel(colours[i].rgb, a));
        }
        box.population += colours[i].count;
    }
    box.axis = 0;
    box.range = -1;
    for (int a = 0; a < 3; ++a) {
        if (hi[a] - lo[a] > box.range) {
            box.range = hi[a] - lo[a];
            box.axis = a;
        }
    }
}

// A one-colour box scores -1 and is never split. Otherwise wide, busy boxes go first: a range of
// 40 over 100 pixels scores 40 × √100 = 400.
double priority(const Box& box) {
    if (box.end - box.begin < 2)
        return -1.0;
    return box.range * std::sqrt(double(box.population));
}

// Splits a box at the population median of its widest channel.
Box split(Box& box, std::vector<ColourCount>& colours) {
    const int axis = box.axis;
    std::sort(colours.begin() + long(box.begin), colours.begin() + long(box.end),
              [axis](const ColourCount& a, const ColourCount& b) {
                  const int ca = channel(a.rgb, axis);
                  const int cb = channel(b.rgb, axis);
                  return ca != cb ? ca < cb : a.rgb < b.rgb;
              });
    uint64_t half = box.population / 2;
    uint64_t running = 0;
    // The cut always lies between begin+1 and end-1, so both halves keep at least one colour. With
    // counts 1, 1, 8 the half is 5, the running sum reaches only 2, and the 8 becomes a box of its
    // own.
    size_t cut = box.begin + 1;
    for (size_t i = box.begin; i < box.end - 1; ++i) {
        running += colours[i].count;
        cut = i + 1;
        if (running >= half)
            break;
    }
    Box upper{cut, box.end};
    box.end = cut;
    measure(box, colours);
    measure(upper, colours);
    return upper;
}

QRgb average(const Box& box, const std::vector<ColourCount>& colours) {
    uint64_t sum[3] = {0, 0, 0};
    uint64_t total = 0;
    for (size_t i = box.begin; i < box.end; ++i) {
        for (int a = 0; a < 3; ++a)
            sum[a] += uint64_t(channel(colours[i].rgb, a)) * colours[i].count;
        total += colours[i].count;
    }
    // Rounded, count-weighted mean: red 10 ×3 and 20 ×1 give (50 + 2) / 4 = 13. The clamp keeps an
    // empty box from dividing by zero.
    total = std::max<uint64_t>(total, 1);
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

// Takes the histogram by value because split reorders it, which leaves the caller's copy sorted.
// Splitting stops at maxColours boxes or when every box holds one colour.
std::vector<QRgb> medianCut(std::vector<ColourCount> colours, int maxColours) {
    std::vector<Box> boxes;
    Box all{0, colours.size()};
    measure(all, colours);
    boxes.push_back(all);
    while (int(boxes.size()) < maxColours) {
        size_t best = 0;
        for (size_t i = 1; i < boxes.size(); ++i)
            if (priority(boxes[i]) > priority(boxes[best]))
                best = i;
        if (priority(boxes[best]) <= 0.0)
            break;
        boxes.push_back(split(boxes[best], colours));
    }
    std::vector<QRgb> palette;
    for (const Box& box : boxes)
        palette.push_back(average(box, colours));
    return palette;
}

// Green weighs most. The largest possible distance, 9 × 255², stays below the starting value, and
// ties keep the earlier entry.
int nearest(QRgb rgb, const std::vector<QRgb>& palette) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(rgb) - qRed(palette[i]);
        const int dg = qGreen(rgb) - qGreen(palette[i]);
        const int db = qBlue(rgb) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

// Each pixel as an opaque colour over the matte, or 0 with the transparent flag cleared.
std::vector<QRgb> flatten(const QImage& argb, const QColor& matte, bool& anyTransparent) {
    std::vector<QRgb> pixels;
    pixels.reserve(size_t(argb.width()) * size_t(argb.height()));
    anyTransparent = false;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Dropped pixels are stored as 0, whose zero alpha is what histogram and quantise test
            // for; kept pixels get alpha 255.
            if (a < kAlphaCutoff) {
                pixels.push_back(0);
                anyTransparent = true;
                continue;
            }
            // Alpha 128, channel 255 over matte 0 gives (32640 + 127) / 255 = 128.
            auto blend = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            pixels.push_back(qRgba(blend(qRed(p), matte.red()), blend(qGreen(p), matte.green()),
                                   blend(qBlue(p), matte.blue()), 255));
        }
    }
    return pixels;
}

// Every kept pixel has alpha 255, so sorting whole QRgb values also sorts their 24 colour bits,
// the order that lower_bound in quantise relies on.
std::vector<ColourCount> histogram(std::vector<QRgb> pixels) {
    pixels.erase(
        std::remove_if(pixels.begin(), pixels.end(), [](QRgb p) { return qAlpha(p) == 0; }),
        pixels.end());
    std::sort(pixels.begin(), pixels.end());
    std::vector<ColourCount> colours;
    for (QRgb p : pixels) {
        if (!colours.empty() && colours.back().rgb == (p & 0xFFFFFF))
            ++colours.back().count;
        else
            colours.push_back({p & 0xFFFFFF, 1});
    }
    return colours;
}
} // namespace

IndexedImage quantise(const QImage& image, const QColor& matte) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();

    bool anyTransparent = false;
    const std::vector<QRgb> pixels = flatten(argb, matte, anyTransparent);
    std::vector<ColourCount> colours = histogram(pixels);
    // One slot stays free for the transparent entry so that every index fits in a byte.
    const int maxColours = anyTransparent ? 255 : 256;
    if (int(colours.size()) <= maxColours) {
        for (const ColourCount& c : colours)
            out.palette.push_back(c.rgb | 0xFF000000);
    } else {
        out.palette = medianCut(colours, maxColours);
    }
    // A fully transparent picture leaves the histogram empty.
    if (out.palette.empty())
        out.palette.push_back(qRgb(0, 0, 0));
    if (anyTransparent) {
        out.transparentIndex = int(out.palette.size());
        out.palette.push_back(matte.rgb());
    }

    // Map each distinct colour once, then every pixel through the sorted histogram.
    std::vector<uint8_t> mapped(colours.size());
    // Leaving out the transparent slot keeps opaque pixels from mapping to it.
    const std::vector<QRgb> opaque(out.palette.begin(), out.palette.begin() +
                                                            long(out.palette.size()) -
                                                            (anyTransparent ? 1 : 0));
    for (size_t i = 0; i < colours.size(); ++i)
        mapped[i] = uint8_t(nearest(colours[i].rgb, opaque));
    out.indices.reserve(pixels.size());
    for (QRgb p : pixels) {
        if (qAlpha(p) == 0) {
            out.indices.push_back(uint8_t(out.transparentIndex));
            continue;
        }
        const auto it = std::lower_bound(colours.begin(), colours.end(), p & 0xFFFFFF,
                                         [](const ColourCount& c, QRgb v) { return c.rgb < v; });
        out.indices.push_back(mapped[size_t(it - colours.begin())]);
    }
    return out;
}
