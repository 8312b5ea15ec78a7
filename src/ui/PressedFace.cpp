#include "ui/PressedFace.h"

#include "ui/Controls.h"
#include "ui/LineBreaks.h"
#include "ui/TextMeasure.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace PressedFace {

namespace {
// The face's own size, that of the screens' smaller captions, and the smallest it steps down to.
constexpr double kPoints = 9.75;
constexpr double kSmallest = 1;
// The size down to which a word stays whole before it breaks where a teacher breaks it.
constexpr double kReadable = 7.5;
// The frame's width: its line and the light edge inside it.
constexpr int kFrame = 2;
} // namespace

QString wordOfToolTip(const QString& toolTip) {
    const qsizetype colon = toolTip.indexOf(QLatin1String(" : "));
    return (colon < 0 ? toolTip : toolTip.left(colon)).trimmed();
}

QRect wordRoom(QSize size) {
    return QRect(QPoint(), size).adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

namespace {

// Where the long words the faces show break, as a teacher breaks them.
constexpr const char* kBreaks[] = {
    "ACHTER|GROND|MUZIEK", "INSTEL|LINGEN", "REKEN|APPARAATJE",
    "INFOR|MATIE",         "OPPER|VLAKTEN", "TEMPE|RATUUR",
};

// The word with each of its long words broken over lines.
QString broken(QString word) {
    for (const char* breaks : kBreaks) {
        const QString parts = QString::fromLatin1(breaks);
        QString whole = parts;
        word.replace(whole.remove(QLatin1Char('|')),
                     QString(parts).replace(QLatin1Char('|'), QStringLiteral("-\n")));
    }
    return word;
}

// The largest font, by the face's steps, that shows `text` whole within `room`.
QFont largestFitting(const QString& text, const QRect& room) {
    QFont font = fontOf({kPoints, true});
    const std::optional<double> whole = largestWholeSize(kPoints, kSmallest, [&](double points) {
        font.setPointSizeF(points);
        return measureText(font, room, kWordFlags, text).fits();
    });
    font.setPointSizeF(whole.value_or(smallestStep(kPoints, kSmallest)));
    return font;
}

} // namespace

Fitted fit(const QString& word, QSize size) {
    const QRect room = wordRoom(size);
    const QString text = LineBreaks::keptWhole(word);
    Fitted whole{text, largestFitting(text, room)};
    const QString twoLines = broken(text);
    if (twoLines == text || whole.font.pointSizeF() >= kReadable)
        return whole;
    Fitted split{twoLines, largestFitting(twoLines, room)};
    return split.font.pointSizeF() > whole.font.pointSizeF() ? split : whole;
}

void draw(QPainter& painter, const QWidget* control, const Fitted& word, bool held) {
    QStyleOptionButton face;
    face.initFrom(control);
    face.state |= held ? QStyle::State_Sunken : QStyle::State_Raised;
    control->style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, control);
    painter.setFont(word.font);
    painter.setPen(face.palette.color(control->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::ButtonText));
    painter.drawText(wordRoom(control->size()), kWordFlags, word.text);
}

} // namespace PressedFace
