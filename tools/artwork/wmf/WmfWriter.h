#pragma once
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <vector>

// Writes a placeable Windows Metafile from simple drawing calls. Coordinates are logical units
// in a frame of the given size; the file says it is `width` x `height` pixels at 96 dpi.
class WmfWriter {
  public:
    WmfWriter(int width, int height);

    void setPen(const QColor& colour, int width = 1); // a width of 0 draws no outline
    void setNoPen();
    void setBrush(const QColor& colour);
    void setNoBrush();
    void setFont(const QString& family, int pixelHeight, bool bold = false);
    void setTextColour(const QColor& colour);

    void rectangle(const QRectF& rect);
    void roundRectangle(const QRectF& rect, double cornerWidth, double cornerHeight);
    void ellipse(const QRectF& rect);
    void polygon(const QPolygonF& points);
    void polyline(const QPolygonF& points);
    void line(const QPointF& from, const QPointF& to);
    void arc(const QRectF& rect, const QPointF& start, const QPointF& end);
    void pie(const QRectF& rect, const QPointF& start, const QPointF& end);
    void text(const QPointF& topLeft, const QString& text); // Windows-1252 text

    QByteArray bytes() const;
    bool save(const QString& path) const;

  private:
    // One graphics object as the file holds it: its slot in the player's object table.
    struct Selected {
        int slot = -1;
        bool dirty = true;
    };

    void record(quint16 function, const std::vector<qint16>& params);
    void record(quint16 function, const QByteArray& params);
    void usePenAndBrush();
    void usePen();
    void useFont();
    void replaceObject(Selected& selected, quint16 createFunction, const QByteArray& params);
    int takeSlot();
    QByteArray penParams() const;
    QByteArray brushParams() const;
    QByteArray fontParams() const;
    void shapeInRect(quint16 function, const QRectF& rect, const std::vector<qint16>& before);
    void points(quint16 function, const QPolygonF& points);

    int width_;
    int height_;
    std::vector<QByteArray> records_;
    std::vector<bool> slotsInUse_;
    int maxRecordWords_ = 0;
    Selected penObject_;
    Selected brushObject_;
    Selected fontObject_;
    QColor pen_ = Qt::black;
    int penWidth_ = 1;
    bool noPen_ = false;
    QColor brush_ = Qt::white;
    bool noBrush_ = false;
    QString fontFamily_ = QStringLiteral("Arial");
    int fontHeight_ = 16;
    bool fontBold_ = false;
    QColor textColour_ = Qt::black;
    bool textColourDirty_ = true;
};
