#pragma once
#include "platform/wmf/WmfObjects.h"
#include "platform/wmf/WmfRecord.h"

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <vector>

// Plays metafile records onto a painter: keeps the drawing state, the object table and the
// saved states, and maps the logical window onto the target rectangle.
class WmfPlayer {
  public:
    WmfPlayer(QPainter& painter, const QRectF& target, const QRectF& frame, int objectCount);
    void play(const WmfRecord& record);
    // Undoes the painter states the records saved and did not restore.
    void finish();

  private:
    struct State {
        QPen pen{Qt::black, 0};
        QBrush brush{Qt::white};
        WmfFont font;
        QColor textColour = Qt::black;
        QColor backgroundColour = Qt::white;
        bool opaqueBackground = true;
        quint16 textAlign = 0;
        Qt::FillRule fillRule = Qt::OddEvenFill;
        QPointF position;
        QPointF windowOrigin;
        QSizeF windowExtent;
    };

    bool playState(const WmfRecord& r);
    bool playObject(const WmfRecord& r);
    bool playShape(const WmfRecord& r);
    bool playText(const WmfRecord& r);

    void applyWindow();
    QTransform logicalToTarget() const;
    void useOutlineOnly();
    void usePenAndBrush();
    void createObject(const WmfRecord& r);
    void selectObject(int index);
    void deleteObject(int index);
    void saveState();
    void restoreState(int which);
    void drawArcShape(const WmfRecord& r);
    void drawPolyPolygon(const WmfRecord& r);
    void drawText(QPointF anchor, const QString& text);

    QPainter& painter_;
    QRectF target_;
    QTransform base_;
    State state_;
    std::vector<State> saved_;
    std::vector<WmfObject> objects_;
};
