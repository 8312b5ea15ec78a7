/*
 * Turns the parameter words of a metafile's create records into pens, brushes and fonts for the
 * player's object table, and turns a recorded font into a QFont that can be drawn here.
 * fromCreateRecord picks pen, brush or font by the record's function; every other create kind
 * becomes an Other entry, which still fills a table slot so later object indices stay in step.
 * qtFont swaps common Windows family names for installed ones through installedFamily, and
 * decodeText turns single-byte record text into a QString.
 */
#include "platform/wmf/WmfObjects.h"

#include <QStringDecoder>
#include <algorithm>

namespace {
constexpr int kFaceNameBytes = 32;

Qt::PenStyle penStyle(quint16 style) {
    // One style word holds three fields: the low four bits pick the dash, 0x0F00 the cap and
    // 0xF000 the join, so 0x1101 gives a dashed line with a square cap and a bevel join; unknown
    // values fall back to solid, round and round.
    switch (style & 0x0F) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::PenCapStyle penCap(quint16 style) {
    switch (style & 0x0F00) {
    case 0x0100:
        return Qt::SquareCap;
    case 0x0200:
        return Qt::FlatCap;
    default:
        return Qt::RoundCap;
    }
}

Qt::PenJoinStyle penJoin(quint16 style) {
    switch (style & 0xF000) {
    case 0x1000:
        return Qt::BevelJoin;
    case 0x2000:
        return Qt::MiterJoin;
    default:
        return Qt::RoundJoin;
    }
}

Qt::BrushStyle hatchStyle(quint16 hatch) {
    switch (hatch) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern;
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}
} // namespace

namespace WmfObjects {

WmfObject pen(const WmfRecord& record) {
    WmfObject object;
    object.kind = WmfObject::Kind::Pen;
    const quint16 style = record.u16(0);
    QPen pen(record.colour(3));
    pen.setStyle(penStyle(style));
    pen.setWidthF(std::max<int>(record.s16(1), 0)); // 0: one pixel wide at any scale
    pen.setCapStyle(penCap(style));
    pen.setJoinStyle(penJoin(style));
    object.pen = pen;
    return object;
}

WmfObject brush(const WmfRecord& record) {
    WmfObject object;
    object.kind = WmfObject::Kind::Brush;
    const quint16 style = record.u16(0);
    const QColor colour = record.colour(1);
    // Style 1 draws no fill and style 2 hatches with word 3 in the record's colour; any other
    // style, patterns included, becomes a solid fill in that colour.
    if (style == 1)
        object.brush = QBrush(Qt::NoBrush);
    else if (style == 2)
        object.brush = QBrush(colour, hatchStyle(record.u16(3)));
    else
        object.brush = QBrush(colour);
    return object;
}

WmfObject font(const WmfRecord& record) {
    WmfObject object;
    object.kind = WmfObject::Kind::Font;
    WmfFont& f = object.font;
    f.height = record.s16(0);
    // The stored value is in tenths of a degree, so 900 becomes 90.
    f.escapement = record.s16(2) / 10.0;
    f.weight = record.s16(4);
    f.italic = record.byte(10) != 0;
    f.underline = record.byte(11) != 0;
    f.strikeOut = record.byte(12) != 0;
    // The face name is a fixed 32-byte field from word 9 on; it ends at its first NUL, and when
    // there is none all 32 bytes are kept.
    QByteArray face = record.bytes(9, kFaceNameBytes);
    const qsizetype end = face.indexOf('\0');
    if (end >= 0)
        face.truncate(end);
    f.family = decodeText(face).trimmed();
    return object;
}

bool isCreateRecord(quint16 function) {
    using namespace WmfFunction;
    return function == CreatePenIndirect || function == CreateBrushIndirect ||
           function == CreateFontIndirect || function == CreatePalette ||
           function == CreatePatternBrush || function == DibCreatePatternBrush ||
           function == CreateRegion;
}

WmfObject fromCreateRecord(const WmfRecord& record) {
    switch (record.function) {
    case WmfFunction::CreatePenIndirect:
        return pen(record);
    case WmfFunction::CreateBrushIndirect:
        return brush(record);
    case WmfFunction::CreateFontIndirect:
        return font(record);
    default: {
        WmfObject other;
        other.kind = WmfObject::Kind::Other;
        return other;
    }
    }
}

QString installedFamily(const QString& family) {
    static const std::pair<const char*, const char*> substitutes[] = {
        {"arial", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"},
        {"system", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"times", "Liberation Serif"},
        {"ms serif", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
        {"courier", "Liberation Mono"},
    };
    // Matching ignores case and surrounding spaces; an empty name maps to Liberation Sans and an
    // unknown one is returned as given.
    const QString key = family.trimmed().toLower();
    if (key.isEmpty())
        return QStringLiteral("Liberation Sans");
    for (const auto& [name, installed] : substitutes) {
        if (key == QLatin1String(name))
            return QString::fromLatin1(installed);
    }
    return family;
}

QFont qtFont(const WmfFont& font, int pixelSize) {
    QFont f;
    // Liberation Sans comes second so that a family that is not installed still falls back to it.
    f.setFamilies({installedFamily(font.family), QStringLiteral("Liberation Sans")});
    // Pixel sizes are held to 1 through 4096; a weight of zero or less means normal, and any other
    // weight is held to 100 through 900.
    f.setPixelSize(std::clamp(pixelSize, 1, 4096));
    f.setWeight(font.weight <= 0 ? QFont::Normal
                                 : QFont::Weight(std::clamp(font.weight, 100, 900)));
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setStrikeOut(font.strikeOut);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QString decodeText(const QByteArray& windows1252) {
    QStringDecoder decoder("windows-1252", QStringDecoder::Flag::Stateless);
    // Without a Windows-1252 codec the bytes are read as Latin-1, so the text still appears.
    if (!decoder.isValid())
        return QString::fromLatin1(windows1252);
    return decoder.decode(windows1252);
}

} // namespace WmfObjects
