#include "ui/TextMeasure.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <limits>

namespace {

// The lines the text breaks into at the room's width, as drawText breaks them.
QStringList linesOf(const QFont& font, int width, int flags, QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap
                                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

TextFit measureText(const QFont& font, const QRect& room, int flags, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(room, flags, text);
    // The line box keeps room for accents and descenders; a line without them needs only its ink.
    const QStringList lines = linesOf(font, room.width(), flags, text);
    if (lines.isEmpty())
        return TextFit{room, QRect(), {}};
    const int inkAbove = std::max(0, -metrics.tightBoundingRect(lines.first()).top());
    const int inkBelow = std::max(0, metrics.tightBoundingRect(lines.last()).bottom() + 1);
    const int spareAbove = std::max(0, metrics.ascent() - inkAbove);
    const int spareBelow = std::max(0, metrics.descent() - inkBelow);
    TextFit fit{room, box.adjusted(0, spareAbove, 0, -spareBelow), {}};
    const int lineHeight = box.height() / int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i]);
        int left = box.left();
        if (flags & Qt::AlignHCenter)
            left = box.center().x() - width / 2;
        else if (flags & Qt::AlignRight)
            left = box.right() + 1 - width;
        QRect line(left, box.top() + i * lineHeight, width, lineHeight);
        fit.lines << (line & fit.ink.adjusted(-width, 0, width, 0));
    }
    return fit;
}

namespace {

// Where a line may hold fewer widths than its characters (kerning, joined letters, hinting),
// it still holds more than this part of them.
constexpr int kNarrowing = 4;

// A character of Latin or common script that stands on its own in a line: no blank, mark,
// control or format character, no object and no mnemonic sign that a control hides.
bool standsAlone(QChar c, int flags) {
    if (c.isSpace() || c.isMark() || c.isSurrogate() || c == QChar::ObjectReplacementCharacter)
        return false;
    if ((flags & Qt::TextShowMnemonic) && c == QLatin1Char('&'))
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return false;
    default:
        return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common;
    }
}

} // namespace

bool clearlyTooLong(const QFont& font, const QRect& room, int flags, const QString& text) {
    const QFontMetricsF metrics(font);
    QHash<char16_t, qreal> advances; // of each character that stands alone, 0 for the others
    qsizetype counted = 0;
    qreal narrowest = std::numeric_limits<qreal>::max();
    ushort last = 0;
    qreal advance = 0; // of `last`; the character 0 takes none
    const ushort* const end = text.utf16() + text.size();
    for (const ushort* c = text.utf16(); c != end; ++c) {
        if (*c != last) { // a text far too long is mostly runs of one character
            last = *c;
            auto known = advances.constFind(last);
            if (known == advances.constEnd()) {
                const QChar ch(last);
                known = advances.insert(last, standsAlone(ch, flags) ? metrics.horizontalAdvance(ch)
                                                                     : 0.0);
            }
            advance = *known;
            if (advance > 0 && advance < narrowest)
                narrowest = advance;
        }
        if (advance > 0) // takes a width of its own in this font
            ++counted;
    }
    if (counted == 0)
        return false;
    // Lines at half the font's height, and one more glyph on each than its width takes.
    const qreal lines = 2 * std::max(0, room.height()) / metrics.height() + 2;
    const qreal perLine = std::max(0, room.width()) / narrowest + 1;
    return qreal(counted) > kNarrowing * lines * perLine;
}
