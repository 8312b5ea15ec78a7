#pragma once
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;
class WmfDocument;

// A picture as a screen shows it: a raster image (GIF, JPEG, PNG, BMP) or a WMF drawing that is
// rendered afresh at whatever size it is shown. Empty when the file is missing or broken.
class Picture {
  public:
    Picture() = default;
    explicit Picture(QImage image);
    explicit Picture(std::shared_ptr<const WmfDocument> drawing);

    // Reads a file and tells GIF, JPEG and WMF (and PNG, BMP) apart by their content, not by
    // the name. A missing, unreadable or broken file gives an empty picture.
    static Picture load(const QString& path);
    static Picture fromBytes(const QByteArray& bytes);

    bool isNull() const;
    // Tells pictures apart: pictures with one key show the same thing.
    qint64 cacheKey() const;
    // The picture's own size in pixels.
    QSize size() const;
    // Draws the picture stretched into the target rectangle.
    void draw(QPainter& painter, const QRectF& target) const;
    // The picture at the given size (its own size when none is given).
    QImage toImage(QSize size = QSize()) const;

  private:
    QImage image_;
    std::shared_ptr<const WmfDocument> drawing_;
};
