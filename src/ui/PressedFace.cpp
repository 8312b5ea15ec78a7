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
// The face's own size, that of the screens' smaller captions, and the smallest step it takes.
constexpr double kPoints = 9.75;
constexpr double kStep = 0.25;
constexpr double kSmallest = 1;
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

QFont fontFor(const QString& word, QSize size) {
    QFont font = fontOf({kPoints, true});
    const QRect room = wordRoom(size);
    for (double points = kPoints; points > kSmallest; points -= kStep) {
        font.setPointSizeF(points);
        if (measureText(font, room, kWordFlags, word).fits())
            return font;
    }
    font.setPointSizeF(kSmallest);
    return font;
}

void draw(QPainter& painter, const QWidget* control, const QString& word, const QFont& font,
          bool held) {
    QStyleOptionButton face;
    face.initFrom(control);
    face.state |= held ? QStyle::State_Sunken : QStyle::State_Raised;
    control->style()->drawControl(QStyle::CE_PushButtonBevel, &face, &painter, control);
    painter.setFont(font);
    painter.setPen(face.palette.color(control->isEnabled() ? QPalette::Active : QPalette::Disabled,
                                      QPalette::ButtonText));
    painter.drawText(wordRoom(control->size()), kWordFlags, LineBreaks::keptWhole(word));
}

} // namespace PressedFace
