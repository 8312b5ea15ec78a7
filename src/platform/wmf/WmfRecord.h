#pragma once
#include <QByteArray>
#include <QColor>
#include <QtGlobal>
#include <vector>

// The record numbers this program reads from a metafile.
namespace WmfFunction {
constexpr quint16 EndOfFile = 0x0000;
constexpr quint16 SaveDC = 0x001E;
constexpr quint16 SetBkMode = 0x0102;
constexpr quint16 SetMapMode = 0x0103;
constexpr quint16 SetPolyFillMode = 0x0106;
constexpr quint16 RestoreDC = 0x0127;
constexpr quint16 SelectObject = 0x012D;
constexpr quint16 SetTextAlign = 0x012E;
constexpr quint16 DeleteObject = 0x01F0;
constexpr quint16 SetBkColor = 0x0201;
constexpr quint16 SetTextColor = 0x0209;
constexpr quint16 SetWindowOrg = 0x020B;
constexpr quint16 SetWindowExt = 0x020C;
constexpr quint16 OffsetWindowOrg = 0x020F;
constexpr quint16 LineTo = 0x0213;
constexpr quint16 MoveTo = 0x0214;
constexpr quint16 Polygon = 0x0324;
constexpr quint16 Polyline = 0x0325;
constexpr quint16 ScaleWindowExt = 0x0410;
constexpr quint16 IntersectClipRect = 0x0416;
constexpr quint16 Ellipse = 0x0418;
constexpr quint16 Rectangle = 0x041B;
constexpr quint16 SetPixel = 0x041F;
constexpr quint16 TextOut = 0x0521;
constexpr quint16 PolyPolygon = 0x0538;
constexpr quint16 RoundRect = 0x061C;
constexpr quint16 Arc = 0x0817;
constexpr quint16 Pie = 0x081A;
constexpr quint16 Chord = 0x0830;
constexpr quint16 ExtTextOut = 0x0A32;
constexpr quint16 CreatePalette = 0x00F7;
constexpr quint16 DibCreatePatternBrush = 0x0142;
constexpr quint16 CreatePatternBrush = 0x01F9;
constexpr quint16 CreatePenIndirect = 0x02FA;
constexpr quint16 CreateFontIndirect = 0x02FB;
constexpr quint16 CreateBrushIndirect = 0x02FC;
constexpr quint16 CreateRegion = 0x06FF;
} // namespace WmfFunction

// One record of a metafile: its function and its parameter words. Every accessor is checked:
// reading past the record's end gives 0, so a short record cannot read foreign memory.
struct WmfRecord {
    quint16 function = 0;
    std::vector<quint16> words;

    int count() const { return int(words.size()); }
    bool has(int wordCount) const { return count() >= wordCount; }
    quint16 u16(int i) const { return i >= 0 && i < count() ? words[std::size_t(i)] : 0; }
    qint16 s16(int i) const { return qint16(u16(i)); }
    quint8 byte(int i) const { return quint8(u16(i / 2) >> (8 * (i % 2))); }
    // A colour stored as red, green, blue and a flag byte, starting at word i.
    QColor colour(int i) const { return QColor(byte(2 * i), byte(2 * i + 1), byte(2 * i + 2)); }
    // Up to `length` bytes from word i on, cut at the record's end.
    QByteArray bytes(int i, int length) const {
        QByteArray out;
        for (int b = 2 * i; b < 2 * i + length && b < 2 * count(); ++b)
            out.append(char(byte(b)));
        return out;
    }
};
