#include "platform/Picture.h"

#include "platform/FileReads.h"
#include "platform/JpegDecoder.h"
#include "platform/RasterCheck.h"
#include "platform/wmf/WmfDocument.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <optional>

namespace {
constexpr qint64 kLargestFile = 64 * 1024 * 1024;
// The most bytes a picture may take once decoded, as the image reader allows.
constexpr qint64 kLargestImage = 256 * 1024 * 1024;

struct RasterFormat {
    const char* name;
    RasterCheck::Format format;
};

// The image format by the file's first bytes; none when it is not an image we read.
std::optional<RasterFormat> rasterFormat(const QByteArray& bytes) {
    if (bytes.startsWith("GIF8"))
        return RasterFormat{"gif", RasterCheck::Format::Gif};
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return RasterFormat{"jpeg", RasterCheck::Format::Jpeg};
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return RasterFormat{"png", RasterCheck::Format::Png};
    if (bytes.startsWith("BM"))
        return RasterFormat{"bmp", RasterCheck::Format::Bmp};
    return std::nullopt;
}

// The first frame of the image, or a null image when it cannot be read whole: the image reader
// gives back what it could decode of a file cut short, and a part is not the picture. A JPEG's
// damage may lie inside its compressed data, where only its decoder sees it: ours refuses it.
QImage readRaster(const QByteArray& bytes, const RasterFormat& format) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!RasterCheck::isWhole(format.format, data, std::size_t(bytes.size())))
        return QImage();
    if (format.format == RasterCheck::Format::Jpeg)
        return JpegDecoder::decodeWhole(data, std::size_t(bytes.size()), kLargestImage);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.name);
    reader.setDecideFormatFromContent(false);
    return reader.read();
}
} // namespace

Picture::Picture(QImage image) : image_(std::move(image)) {}

Picture::Picture(std::shared_ptr<const WmfDocument> drawing) : drawing_(std::move(drawing)) {}

Picture Picture::load(const QString& path) {
    const std::optional<QByteArray> bytes = FileReads::bytes(path, kLargestFile);
    return bytes ? fromBytes(*bytes) : Picture();
}

Picture Picture::fromBytes(const QByteArray& bytes) {
    if (const std::optional<RasterFormat> format = rasterFormat(bytes)) {
        const QImage image = readRaster(bytes, *format);
        return image.isNull() ? Picture() : Picture(image);
    }
    if (WmfDocument::looksLikeWmf(bytes)) {
        std::shared_ptr<const WmfDocument> drawing = WmfDocument::parse(bytes);
        return drawing ? Picture(std::move(drawing)) : Picture();
    }
    return Picture();
}

qint64 Picture::cacheKey() const {
    return drawing_ ? qint64(reinterpret_cast<quintptr>(drawing_.get())) : image_.cacheKey();
}

bool Picture::isNull() const {
    return image_.isNull() && !drawing_;
}

QSize Picture::size() const {
    if (drawing_)
        return drawing_->size();
    return image_.size();
}

void Picture::draw(QPainter& painter, const QRectF& target) const {
    if (drawing_) {
        drawing_->render(painter, target);
    } else if (!image_.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image_);
        painter.restore();
    }
}

QImage Picture::toImage(QSize size) const {
    if (isNull())
        return QImage();
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    if (!drawing_) {
        if (size == image_.size())
            return image_;
        return image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}
