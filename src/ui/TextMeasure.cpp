#include "ui/TextMeasure.h"

#include "ui/LineBreaks.h"

#include <QFontMetrics>
#include <QHash>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A line of a text laid out: where it begins in the text and what it holds, without the blanks
// at its ends.
struct Line {
    qsizetype start;
    QString text;
};

// The lines the text breaks into at the room's width, as drawText breaks them.
QList<Line> linesOf(const QFont& font, int width, int flags, QString text) {
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap
                                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QList<Line> lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << Line{line.textStart(), text.mid(line.textStart(), line.textLength()).trimmed()};
    }
    layout.endLayout();
    return lines;
}

TextFit layOut(const QFont& font, const QRect& room, int flags, const QString& text) {
    const QFontMetrics metrics(font);
    const QRect box = metrics.boundingRect(room, flags, text);
    // The line box keeps room for accents and descenders; a line without them needs only its ink.
    const QList<Line> lines = linesOf(font, room.width(), flags, text);
    if (lines.isEmpty())
        return TextFit{room, QRect(), {}, {}};
    const int inkAbove = std::max(0, -metrics.tightBoundingRect(lines.first().text).top());
    const int inkBelow = std::max(0, metrics.tightBoundingRect(lines.last().text).bottom() + 1);
    const int spareAbove = std::max(0, metrics.ascent() - inkAbove);
    const int spareBelow = std::max(0, metrics.descent() - inkBelow);
    TextFit fit{room, box.adjusted(0, spareAbove, 0, -spareBelow), {}, {}};
    const int lineHeight = box.height() / int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const int width = metrics.horizontalAdvance(lines[i].text);
        int left = box.left();
        if (flags & Qt::AlignHCenter)
            left = box.center().x() - width / 2;
        else if (flags & Qt::AlignRight)
            left = box.right() + 1 - width;
        QRect line(left, box.top() + i * lineHeight, width, lineHeight);
        fit.lines << (line & fit.ink.adjusted(-width, 0, width, 0));
        fit.lineStarts << lines[i].start;
    }
    return fit;
}

// A text as measured in a room.
struct Measured {
    QFont font;
    QRect room;
    int flags;
    QString text;
    bool operator==(const Measured& other) const {
        return room == other.room && flags == other.flags && text == other.text &&
               font == other.font;
    }
};

size_t qHash(const Measured& m, size_t seed = 0) {
    return qHashMulti(seed, m.font, m.room.x(), m.room.y(), m.room.width(), m.room.height(),
                      m.flags, m.text);
}

// How many measures are kept before they are forgotten all at once.
constexpr qsizetype kMeasuresKept = 20000;

} // namespace

// The same text in the same room is measured once: the bank check at "Starten" asks for every
// text of every line again at each series, and a control stepping its font down asks again each
// time the text is shown.
TextFit measureText(const QFont& font, const QRect& room, int flags, const QString& text) {
    static QHash<Measured, TextFit> measured;
    Measured key{font, room, flags, text};
    if (auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    if (measured.size() >= kMeasuresKept)
        measured.clear();
    TextFit fit = layOut(font, room, flags, LineBreaks::keptWhole(text));
    fit.torn = LineBreaks::tornStretch(text, fit.lineStarts).has_value();
    return *measured.insert(std::move(key), std::move(fit));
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
    // Lines at half the font's height, and one more glyph on each than its width takes.
    const qreal lines = 2 * std::max(0, room.height()) / metrics.height() + 2;
    const qreal width = std::max(0, room.width());
    // No more characters than the room could take of the font's widest: not clearly too long,
    // told without reading the text, as for every text of a usual length.
    if (qreal(text.size()) <= kNarrowing * lines * (width / metrics.maxWidth() + 1))
        return false;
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
    return qreal(counted) > kNarrowing * lines * (width / narrowest + 1);
}

double smallestStep(double largest, double smallest) {
    return largest - 0.25 * std::max(0.0, std::floor((largest - smallest) / 0.25));
}

std::optional<double> largestWholeSize(double largest, double smallest,
                                       const std::function<bool(double points)>& wholeAt) {
    if (!wholeAt(smallestStep(largest, smallest)))
        return std::nullopt;
    for (double size = largest; size >= smallest; size -= 0.25)
        if (wholeAt(size))
            return size;
    return std::nullopt;
}
