/*
 * Builds a placeable Windows metafile in memory as a list of records. The constructor writes the
 * mapping and text setup. Setters only store values and mark pen, brush or font dirty; each
 * drawing call creates and selects a fresh object just before the record that needs it. Object
 * slots are tracked in slotsInUse_ so that freed slots are reused the way a player fills them.
 * bytes() adds the placeable header and the standard header, computed from the stored records,
 * then the end record.
 */
#include "wmf/WmfWriter.h"

#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>

// Record numbers and constants of the metafile format, as far as this writer uses them.
namespace {
constexpr quint16 kEndOfFile = 0x0000;
constexpr quint16 kSetBackgroundMode = 0x0102;
constexpr quint16 kSetMapMode = 0x0103;
constexpr quint16 kSetTextAlign = 0x012E;
constexpr quint16 kSetTextColour = 0x0209;
constexpr quint16 kSetWindowOrigin = 0x020B;
constexpr quint16 kSetWindowExtent = 0x020C;
constexpr quint16 kSelectObject = 0x012D;
constexpr quint16 kDeleteObject = 0x01F0;
constexpr quint16 kCreatePen = 0x02FA;
constexpr quint16 kCreateFont = 0x02FB;
constexpr quint16 kCreateBrush = 0x02FC;
constexpr quint16 kMoveTo = 0x0214;
constexpr quint16 kLineTo = 0x0213;
constexpr quint16 kRectangle = 0x041B;
constexpr quint16 kEllipse = 0x0418;
constexpr quint16 kRoundRectangle = 0x061C;
constexpr quint16 kPolygon = 0x0324;
constexpr quint16 kPolyline = 0x0325;
constexpr quint16 kArc = 0x0817;
constexpr quint16 kPie = 0x081A;
constexpr quint16 kTextOut = 0x0521;

// Signature that opens the placeable header.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// At 96 units per inch, one unit is one pixel at 96 dpi.
constexpr quint16 kUnitsPerInch = 96;
// The standard header is 9 words (18 bytes). Every record starts with a 3-word header: a 32-bit
// size in words and a 16-bit function.
constexpr int kHeaderWords = 9;
constexpr int kRecordHeaderWords = 3;
constexpr qint16 kTransparent = 1;
constexpr qint16 kAnisotropic = 8;
constexpr quint16 kPenSolid = 0;
constexpr quint16 kPenNull = 5;
constexpr quint16 kBrushSolid = 0;
constexpr quint16 kBrushNull = 1;
constexpr int kFaceNameBytes = 32;

void putU16(QByteArray& out, quint16 value) {
    out.append(char(value & 0xFF));
    out.append(char(value >> 8));
}

void putU32(QByteArray& out, quint32 value) {
    putU16(out, quint16(value & 0xFFFF));
    putU16(out, quint16(value >> 16));
}

// Rounds, then clamps to the 16-bit range: 40000.4 gives 32767, and -2.5 rounds away from zero to
// -3.
qint16 coordinate(double value) {
    return qint16(std::clamp(std::lround(value), -32768L, 32767L));
}

// Colour as red, green, blue and a zero byte.
void putColour(QByteArray& out, const QColor& colour) {
    out.append(char(colour.red()));
    out.append(char(colour.green()));
    out.append(char(colour.blue()));
    out.append(char(0));
}

// If no windows-1252 encoder is available, Latin-1 is used instead.
QByteArray windows1252(const QString& text) {
    QStringEncoder encoder("windows-1252");
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}
} // namespace

WmfWriter::WmfWriter(int width, int height)
    : width_(std::clamp(width, 1, 32767)), height_(std::clamp(height, 1, 32767)) {
    record(kSetMapMode, std::vector<qint16>{kAnisotropic});
    record(kSetWindowOrigin, std::vector<qint16>{0, 0});
    // Record parameters are stored last-first, so height comes before width here, and y before x
    // elsewhere.
    record(kSetWindowExtent, std::vector<qint16>{qint16(height_), qint16(width_)});
    // A transparent background keeps text from painting a box behind itself.
    record(kSetBackgroundMode, std::vector<qint16>{kTransparent});
    record(kSetTextAlign, std::vector<qint16>{0}); // left, top, no current position
}

void WmfWriter::setPen(const QColor& colour, int width) {
    pen_ = colour;
    penWidth_ = std::max(width, 0);
    // A width of 0 or less means no pen, though the colour is kept.
    noPen_ = width <= 0;
    // Nothing is written yet; the pen record appears at the next drawing call that uses it.
    penObject_.dirty = true;
}

void WmfWriter::setNoPen() {
    noPen_ = true;
    penObject_.dirty = true;
}

void WmfWriter::setBrush(const QColor& colour) {
    brush_ = colour;
    noBrush_ = false;
    brushObject_.dirty = true;
}

void WmfWriter::setNoBrush() {
    noBrush_ = true;
    brushObject_.dirty = true;
}

void WmfWriter::setFont(const QString& family, int pixelHeight, bool bold) {
    fontFamily_ = family;
    fontHeight_ = std::clamp(pixelHeight, 1, 32767);
    fontBold_ = bold;
    fontObject_.dirty = true;
}

void WmfWriter::setTextColour(const QColor& colour) {
    textColour_ = colour;
    textColourDirty_ = true;
}

void WmfWriter::rectangle(const QRectF& rect) {
    usePenAndBrush();
    shapeInRect(kRectangle, rect, {});
}

void WmfWriter::roundRectangle(const QRectF& rect, double cornerWidth, double cornerHeight) {
    usePenAndBrush();
    shapeInRect(kRoundRectangle, rect, {coordinate(cornerHeight), coordinate(cornerWidth)});
}

void WmfWriter::ellipse(const QRectF& rect) {
    usePenAndBrush();
    shapeInRect(kEllipse, rect, {});
}

void WmfWriter::polygon(const QPolygonF& points) {
    usePenAndBrush();
    this->points(kPolygon, points);
}

void WmfWriter::polyline(const QPolygonF& points) {
    usePen();
    this->points(kPolyline, points);
}

void WmfWriter::line(const QPointF& from, const QPointF& to) {
    usePen();
    record(kMoveTo, std::vector<qint16>{coordinate(from.y()), coordinate(from.x())});
    record(kLineTo, std::vector<qint16>{coordinate(to.y()), coordinate(to.x())});
}

void WmfWriter::arc(const QRectF& rect, const QPointF& start, const QPointF& end) {
    usePen();
    shapeInRect(
        kArc, rect,
        {coordinate(end.y()), coordinate(end.x()), coordinate(start.y()), coordinate(start.x())});
}

void WmfWriter::pie(const QRectF& rect, const QPointF& start, const QPointF& end) {
    usePenAndBrush();
    shapeInRect(
        kPie, rect,
        {coordinate(end.y()), coordinate(end.x()), coordinate(start.y()), coordinate(start.x())});
}

void WmfWriter::text(const QPointF& topLeft, const QString& text) {
    // Text is capped at 32767 bytes so the count fits in 16 bits. Empty text writes no records at
    // all.
    const QByteArray encoded = windows1252(text).left(32767);
    if (encoded.isEmpty())
        return;
    useFont();
    // The text colour is written only when it has changed since the last text.
    if (textColourDirty_) {
        QByteArray colour;
        putColour(colour, textColour_);
        record(kSetTextColour, colour);
        textColourDirty_ = false;
    }
    QByteArray params;
    putU16(params, quint16(encoded.size()));
    params.append(encoded);
    // The string is padded to an even length so the y and x words that follow stay word-aligned.
    if (params.size() % 2 != 0)
        params.append(char(0));
    putU16(params, quint16(coordinate(topLeft.y())));
    putU16(params, quint16(coordinate(topLeft.x())));
    record(kTextOut, params);
}

QByteArray WmfWriter::bytes() const {
    // Counts the standard header, every record and the closing 3-word end record.
    quint32 fileWords = kHeaderWords + kRecordHeaderWords;
    for (const QByteArray& r : records_)
        fileWords += quint32(r.size() / 2);

    QByteArray out;
    putU32(out, kPlaceableKey);
    putU16(out, 0); // handle
    // The bounding box is 0,0 to width,height in file units.
    putU16(out, 0); // bounding box: left, top, right, bottom
    putU16(out, 0);
    putU16(out, quint16(width_));
    putU16(out, quint16(height_));
    putU16(out, kUnitsPerInch);
    putU32(out, 0); // reserved
    quint16 checksum = 0;
    // XOR of the ten 16-bit words written so far.
    for (int i = 0; i < out.size(); i += 2)
        checksum ^= quint16(quint8(out[i]) | (quint8(out[i + 1]) << 8));
    putU16(out, checksum);

    // Standard header: memory type, header size, version 0x0300, file size in words, object count
    // and largest record.
    putU16(out, 1); // kept in memory
    putU16(out, kHeaderWords);
    putU16(out, 0x0300);
    putU32(out, fileWords);
    // The object count is every slot ever used, since slotsInUse_ only grows.
    putU16(out, quint16(slotsInUse_.size()));
    // At least 3 words, so the end record is covered even with no other records.
    putU32(out, quint32(std::max(maxRecordWords_, kRecordHeaderWords)));
    putU16(out, 0);

    for (const QByteArray& r : records_)
        out.append(r);
    putU32(out, kRecordHeaderWords);
    putU16(out, kEndOfFile);
    return out;
}

bool WmfWriter::save(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = bytes();
    // A short write returns without commit, so the target file is not replaced.
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}

void WmfWriter::record(quint16 function, const std::vector<qint16>& params) {
    QByteArray bytes;
    for (qint16 p : params)
        putU16(bytes, quint16(p));
    record(function, bytes);
}

void WmfWriter::record(quint16 function, const QByteArray& params) {
    // Rounds the parameter bytes up to whole words: 5 bytes give 3 + 3 = 6 words, and one zero
    // byte pads the record to 12 bytes.
    const int words = kRecordHeaderWords + int(params.size() + 1) / 2;
    QByteArray r;
    putU32(r, quint32(words));
    putU16(r, function);
    r.append(params);
    if (r.size() % 2 != 0)
        r.append(char(0));
    records_.push_back(r);
    // The largest record size is tracked for the header.
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

void WmfWriter::usePenAndBrush() {
    usePen();
    // The brush record is only written when the brush changed since it was last selected.
    if (brushObject_.dirty)
        replaceObject(brushObject_, kCreateBrush, brushParams());
}

void WmfWriter::usePen() {
    if (penObject_.dirty)
        replaceObject(penObject_, kCreatePen, penParams());
}

void WmfWriter::useFont() {
    if (fontObject_.dirty)
        replaceObject(fontObject_, kCreateFont, fontParams());
}

// The player puts a new object in the lowest free slot; the old one is deleted after the new
// one is selected, so a slot is never left empty while in use.
void WmfWriter::replaceObject(Selected& selected, quint16 createFunction,
                              const QByteArray& params) {
    // Example: a pen in slot 0 and a brush in slot 1. A new pen takes slot 2, then slot 0 is
    // deleted and freed, so the next brush goes into slot 0.
    record(createFunction, params);
    const int slot = takeSlot();
    record(kSelectObject, std::vector<qint16>{qint16(slot)});
    if (selected.slot >= 0) {
        record(kDeleteObject, std::vector<qint16>{qint16(selected.slot)});
        slotsInUse_[std::size_t(selected.slot)] = false;
    }
    selected.slot = slot;
    selected.dirty = false;
}

int WmfWriter::takeSlot() {
    // Returns the lowest free slot, or adds a new one at the end.
    const auto free = std::find(slotsInUse_.begin(), slotsInUse_.end(), false);
    if (free != slotsInUse_.end()) {
        *free = true;
        return int(free - slotsInUse_.begin());
    }
    slotsInUse_.push_back(true);
    return int(slotsInUse_.size()) - 1;
}

QByteArray WmfWriter::penParams() const {
    QByteArray p;
    putU16(p, noPen_ ? kPenNull : kPenSolid);
    // The width is followed by a zero, then the colour.
    putU16(p, quint16(std::min(penWidth_, 32767)));
    putU16(p, 0);
    putColour(p, pen_);
    return p;
}

QByteArray WmfWriter::brushParams() const {
    QByteArray p;
    // Brush style, colour, then a zero hatch.
    putU16(p, noBrush_ ? kBrushNull : kBrushSolid);
    putColour(p, brush_);
    putU16(p, 0); // hatch
    return p;
}

QByteArray WmfWriter::fontParams() const {
    QByteArray p;
    putU16(p, quint16(qint16(-fontHeight_))); // negative: the height of the characters
    putU16(p, 0);                             // width
    putU16(p, 0);                             // escapement
    putU16(p, 0);                             // orientation
    putU16(p, fontBold_ ? 700 : 400);
    p.append(char(0)); // italic
    p.append(char(0)); // underline
    p.append(char(0)); // strike-out
    p.append(char(0)); // character set: Western
    p.append(char(0)); // output precision
    p.append(char(0)); // clip precision
    p.append(char(4)); // quality: anti-aliased
    p.append(char(0)); // pitch and family
    // The face name is cut to 31 bytes, ended with a zero byte and padded to an even length.
    QByteArray face = windows1252(fontFamily_).left(kFaceNameBytes - 1);
    face.append(char(0));
    if (face.size() % 2 != 0)
        face.append(char(0));
    p.append(face);
    return p;
}

void WmfWriter::shapeInRect(quint16 function, const QRectF& rect,
                            const std::vector<qint16>& before) {
    std::vector<qint16> params = before;
    // Normalising first keeps a rectangle with negative width or height in the right order.
    const QRectF r = rect.normalized();
    // Corners are written bottom, right, top, left after any extra parameters passed in `before`,
    // matching the reversed order.
    params.push_back(coordinate(r.bottom()));
    params.push_back(coordinate(r.right()));
    params.push_back(coordinate(r.top()));
    params.push_back(coordinate(r.left()));
    record(function, params);
}

void WmfWriter::points(quint16 function, const QPolygonF& points) {
    // At most 8000 points are written; fewer than 2 write nothing.
    const qsizetype count = std::min<qsizetype>(points.size(), 8000);
    if (count < 2)
        return;
    std::vector<qint16> params{qint16(count)};
    for (qsizetype i = 0; i < count; ++i) {
        // Polygon and polyline points are written x then y, after the point count.
        params.push_back(coordinate(points[i].x()));
        params.push_back(coordinate(points[i].y()));
    }
    record(function, params);
}
