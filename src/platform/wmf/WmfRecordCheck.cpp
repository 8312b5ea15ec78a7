#include "platform/wmf/WmfRecordCheck.h"

#include <algorithm>
#include <iterator>

namespace WmfRecordCheck {

namespace {

// The record numbers the format has beside those this program draws: palettes, regions,
// bitmaps, escapes and settings it passes over.
// clang-format off
constexpr quint16 kOtherRecords[] = {
    0x0035, 0x0037, 0x0104, 0x0105, 0x0107, 0x0108, 0x0139, 0x0149, 0x020A, 0x020D, 0x020E,
    0x0211, 0x0220, 0x0228, 0x0231, 0x0234, 0x0412, 0x0415, 0x0419, 0x0429, 0x0436, 0x0548,
    0x061D, 0x0626, 0x012A, 0x012B, 0x012C, 0x0922, 0x0940, 0x0B23, 0x0B41, 0x0D33, 0x0F43,
    WmfFunction::CreatePalette, WmfFunction::DibCreatePatternBrush,
    WmfFunction::CreatePatternBrush, WmfFunction::CreateRegion,
};
// clang-format on

// Parameter words of the records drawn with a fixed number of them; a settings record may carry
// one reserved word more.
struct Fixed {
    quint16 function;
    int least;
    int most;
};
// clang-format off
constexpr Fixed kFixed[] = {
    {WmfFunction::SaveDC, 0, 0},            {WmfFunction::SetMapMode, 1, 1},
    {WmfFunction::RestoreDC, 1, 1},         {WmfFunction::SelectObject, 1, 1},
    {WmfFunction::DeleteObject, 1, 1},      {WmfFunction::SetBkMode, 1, 2},
    {WmfFunction::SetPolyFillMode, 1, 2},   {WmfFunction::SetTextAlign, 1, 2},
    {WmfFunction::SetBkColor, 2, 2},        {WmfFunction::SetTextColor, 2, 2},
    {WmfFunction::SetWindowOrg, 2, 2},      {WmfFunction::SetWindowExt, 2, 2},
    {WmfFunction::OffsetWindowOrg, 2, 2},   {WmfFunction::MoveTo, 2, 2},
    {WmfFunction::LineTo, 2, 2},            {WmfFunction::ScaleWindowExt, 4, 4},
    {WmfFunction::IntersectClipRect, 4, 4}, {WmfFunction::Ellipse, 4, 4},
    {WmfFunction::Rectangle, 4, 4},         {WmfFunction::SetPixel, 4, 4},
    {WmfFunction::RoundRect, 6, 6},         {WmfFunction::Arc, 8, 8},
    {WmfFunction::Pie, 8, 8},               {WmfFunction::Chord, 8, 8},
    {WmfFunction::CreateBrushIndirect, 4, 4}, {WmfFunction::CreatePenIndirect, 5, 5},
    {WmfFunction::CreateFontIndirect, 9, 9 + 16}, // the face name takes up to 32 bytes
};
// clang-format on

const Fixed* fixedOf(quint16 function) {
    const auto it = std::find_if(std::begin(kFixed), std::end(kFixed),
                                 [function](const Fixed& f) { return f.function == function; });
    return it == std::end(kFixed) ? nullptr : it;
}

int wordsOfText(int length) {
    return (length + 1) / 2;
}

// A polygon's count, then its points as x, y pairs.
bool pointsFit(const WmfRecord& r) {
    return r.has(1) && r.s16(0) >= 0 && r.count() == 1 + 2 * r.s16(0);
}

// The number of polygons, each one's count, then all their points.
bool polygonsFit(const WmfRecord& r) {
    const int polygons = r.s16(0);
    if (polygons <= 0 || !r.has(1 + polygons))
        return false;
    qint64 points = 0;
    for (int p = 0; p < polygons; ++p) {
        if (r.s16(1 + p) < 0)
            return false;
        points += r.s16(1 + p);
    }
    return r.count() == 1 + polygons + 2 * points;
}

// The text's length, its bytes padded to a word, then where it starts.
bool textFits(const WmfRecord& r) {
    const int length = r.s16(0);
    return length >= 0 && r.count() == 1 + wordsOfText(length) + 2;
}

// Where it starts, its length and options, a box where the options name one, the bytes padded to
// a word, and the advance of each character (one or two words each) or none.
bool extTextFits(const WmfRecord& r) {
    constexpr quint16 kBox = 0x0002 | 0x0004;
    const int length = r.s16(2);
    if (!r.has(4) || length < 0)
        return false;
    const int text = 4 + ((r.u16(3) & kBox) ? 4 : 0) + wordsOfText(length);
    return r.count() == text || r.count() == text + length || r.count() == text + 2 * length;
}

} // namespace

bool holdsItsParameters(const WmfRecord& r) {
    switch (r.function) {
    case WmfFunction::Polygon:
    case WmfFunction::Polyline:
        return pointsFit(r);
    case WmfFunction::PolyPolygon:
        return polygonsFit(r);
    case WmfFunction::TextOut:
        return textFits(r);
    case WmfFunction::ExtTextOut:
        return extTextFits(r);
    default:
        break;
    }
    if (const Fixed* fixed = fixedOf(r.function))
        return r.count() >= fixed->least && r.count() <= fixed->most;
    return std::find(std::begin(kOtherRecords), std::end(kOtherRecords), r.function) !=
           std::end(kOtherRecords);
}

} // namespace WmfRecordCheck
