#pragma once
#include "platform/wmf/WmfRecord.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QString>

// A font as a metafile describes it, in logical units.
struct WmfFont {
    QString family = QStringLiteral("Arial");
    int height = -16; // negative: the characters' height; positive: the cell's height
    int weight = 400;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    double escapement = 0; // degrees, anticlockwise
};

// An entry of the player's object table.
struct WmfObject {
    enum class Kind { Free, Pen, Brush, Font, Other };
    Kind kind = Kind::Free;
    QPen pen;
    QBrush brush;
    WmfFont font;
};

namespace WmfObjects {
WmfObject pen(const WmfRecord& record);
WmfObject brush(const WmfRecord& record);
WmfObject font(const WmfRecord& record);
// The object a create record makes (Other for kinds that are not drawn with).
WmfObject fromCreateRecord(const WmfRecord& record);
bool isCreateRecord(quint16 function);
// The font's family as installed here ("Arial" is drawn with Liberation Sans).
QString installedFamily(const QString& family);
// A font of the given pixel size for drawing.
QFont qtFont(const WmfFont& font, int pixelSize);
QString decodeText(const QByteArray& windows1252);
} // namespace WmfObjects
