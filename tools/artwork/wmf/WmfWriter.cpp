#include "wmf/WmfWriter.h"

// Placeholder until the writer lands.
WmfWriter::WmfWriter(int width, int height) : width_(width), height_(height) {}
void WmfWriter::setPen(const QColor&, int) {}
void WmfWriter::setNoPen() {}
void WmfWriter::setBrush(const QColor&) {}
void WmfWriter::setNoBrush() {}
void WmfWriter::setFont(const QString&, int, bool) {}
void WmfWriter::setTextColour(const QColor&) {}
void WmfWriter::rectangle(const QRectF&) {}
void WmfWriter::roundRectangle(const QRectF&, double, double) {}
void WmfWriter::ellipse(const QRectF&) {}
void WmfWriter::polygon(const QPolygonF&) {}
void WmfWriter::polyline(const QPolygonF&) {}
void WmfWriter::line(const QPointF&, const QPointF&) {}
void WmfWriter::arc(const QRectF&, const QPointF&, const QPointF&) {}
void WmfWriter::pie(const QRectF&, const QPointF&, const QPointF&) {}
void WmfWriter::text(const QPointF&, const QString&) {}
QByteArray WmfWriter::bytes() const { return {}; }
bool WmfWriter::save(const QString&) const { return false; }
void WmfWriter::record(quint16, const std::vector<qint16>&) {}
