#pragma once
#include "platform/wmf/WmfRecord.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <memory>
#include <vector>

class QPainter;

// A Windows Metafile read into memory: its records, the logical frame they draw in and the
// picture's size. Drawn afresh at whatever size it is shown.
class WmfDocument {
  public:
    // True when the bytes start with a placeable or a standard metafile header.
    static bool looksLikeWmf(const QByteArray& bytes);
    // Reads the records; nothing when the file is broken (a bad header, a header whose sizes
    // disagree with the bytes, a record that runs past the end or is not whole, no end record
    // or one before the end, no frame to draw in).
    static std::shared_ptr<const WmfDocument> parse(const QByteArray& bytes);

    // The size in pixels at 96 dpi.
    QSize size() const { return size_; }
    // The logical frame: the window origin and extent the drawing starts with.
    QRectF frame() const { return frame_; }
    const std::vector<WmfRecord>& records() const { return records_; }
    int objectCount() const { return objectCount_; }

    // Draws the picture stretched into the target rectangle, anti-aliased.
    void render(QPainter& painter, const QRectF& target) const;

  private:
    WmfDocument() = default;
    bool readRecords(const QByteArray& bytes, qsizetype from, qint64 end, quint32 longestRecord);
    bool findFrame(const QRectF& boundingBox, int unitsPerInch);

    std::vector<WmfRecord> records_;
    QRectF frame_;
    QSize size_;
    int objectCount_ = 0;
};
