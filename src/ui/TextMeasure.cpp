#include "ui/TextMeasure.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <algorithm>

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
