#include "platform/wmf/WmfDocument.h"

#include "platform/wmf/WmfPlayer.h"
#include "platform/wmf/WmfRecordCheck.h"

#include <QPainter>
#include <cmath>

namespace {
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
constexpr qsizetype kPlaceableBytes = 22;
constexpr qsizetype kHeaderBytes = 18;
constexpr int kRecordHeaderWords = 3;
constexpr int kLargestSide = 16384;

quint16 u16At(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 2 > bytes.size())
        return 0;
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

quint32 u32At(const QByteArray& bytes, qsizetype at) {
    return quint32(u16At(bytes, at)) | (quint32(u16At(bytes, at + 2)) << 16);
}

bool isPlaceable(const QByteArray& bytes) {
    return bytes.size() >= kPlaceableBytes && u32At(bytes, 0) == kPlaceableKey;
}

bool isStandardHeader(const QByteArray& bytes, qsizetype at) {
    if (at + kHeaderBytes > bytes.size())
        return false;
    const quint16 type = u16At(bytes, at);
    const quint16 headerWords = u16At(bytes, at + 2);
    const quint16 version = u16At(bytes, at + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}
} // namespace

bool WmfDocument::looksLikeWmf(const QByteArray& bytes) {
    return isPlaceable(bytes) || isStandardHeader(bytes, 0);
}

std::shared_ptr<const WmfDocument> WmfDocument::parse(const QByteArray& bytes) {
    std::shared_ptr<WmfDocument> document(new WmfDocument);
    QRectF boundingBox;
    int unitsPerInch = 0;
    qsizetype at = 0;
    if (isPlaceable(bytes)) {
        const auto s = [&](qsizetype offset) { return qint16(u16At(bytes, offset)); };
        boundingBox = QRectF(QPointF(s(6), s(8)), QPointF(s(10), s(12))).normalized();
        unitsPerInch = u16At(bytes, 14);
        at = kPlaceableBytes;
    }
    if (!isStandardHeader(bytes, at))
        return nullptr;
    document->objectCount_ = u16At(bytes, at + 10);
    // The header's size is the file's: bytes missing or left over mean the two disagree.
    const qint64 end = at + 2 * qint64(u32At(bytes, at + 6));
    if (end != bytes.size() ||
        !document->readRecords(bytes, at + kHeaderBytes, end, u32At(bytes, at + 12)))
        return nullptr;
    if (!document->findFrame(boundingBox, unitsPerInch))
        return nullptr;
    return document;
}

// The records form one chain from the header to the end record, which ends where the header
// says the file ends; a record cannot be longer than the longest the header announces. A record
// that breaks the chain, an end record anywhere else, or a record that is not whole refuses the
// whole file: its drawing would show a part, or the wrong thing.
bool WmfDocument::readRecords(const QByteArray& bytes, qsizetype from, qint64 end,
                              quint32 longestRecord) {
    qsizetype at = from;
    while (at + 2 * kRecordHeaderWords <= end) {
        const quint32 words = u32At(bytes, at);
        const quint16 function = u16At(bytes, at + 4);
        if (words < quint32(kRecordHeaderWords) || words > longestRecord ||
            qint64(words) * 2 > end - at)
            return false;
        if (function == WmfFunction::EndOfFile)
            return words == quint32(kRecordHeaderWords) && at + 2 * kRecordHeaderWords == end;
        WmfRecord record;
        record.function = function;
        record.words.reserve(words - kRecordHeaderWords);
        for (quint32 i = kRecordHeaderWords; i < words; ++i)
            record.words.push_back(u16At(bytes, at + 2 * qsizetype(i)));
        if (!WmfRecordCheck::holdsItsParameters(record))
            return false;
        records_.push_back(std::move(record));
        at += 2 * qsizetype(words);
    }
    return false; // the end record is missing: the file was cut short
}

// The frame comes from the first window origin and extent; without an extent, from the
// placeable bounding box. The size comes from the bounding box at its units per inch, else
// from the extent taken as pixels.
bool WmfDocument::findFrame(const QRectF& boundingBox, int unitsPerInch) {
    QPointF origin;
    QSizeF extent(0, 0);
    bool haveOrigin = false;
    bool haveExtent = false;
    for (const WmfRecord& r : records_) {
        if (r.function == WmfFunction::SetWindowOrg && r.has(2) && !haveOrigin) {
            origin = QPointF(r.s16(1), r.s16(0));
            haveOrigin = true;
        } else if (r.function == WmfFunction::SetWindowExt && r.has(2) && !haveExtent) {
            extent = QSizeF(r.s16(1), r.s16(0));
            haveExtent = true;
        }
    }
    if (extent.width() != 0 && extent.height() != 0)
        frame_ = QRectF(origin, extent);
    else if (boundingBox.width() > 0 && boundingBox.height() > 0)
        frame_ = boundingBox;
    else
        return false;

    QSizeF pixels = QSizeF(std::abs(frame_.width()), std::abs(frame_.height()));
    if (boundingBox.width() > 0 && boundingBox.height() > 0 && unitsPerInch > 0)
        pixels = boundingBox.size() * 96.0 / unitsPerInch;
    size_ = QSize(int(std::lround(pixels.width())), int(std::lround(pixels.height())));
    return size_.width() >= 1 && size_.height() >= 1 && size_.width() <= kLargestSide &&
           size_.height() <= kLargestSide;
}

void WmfDocument::render(QPainter& painter, const QRectF& target) const {
    if (!target.isValid() || target.isEmpty())
        return;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.setClipRect(target, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    WmfPlayer player(painter, target, frame_, objectCount_);
    for (const WmfRecord& record : records_)
        player.play(record);
    player.finish();
    painter.restore();
}
