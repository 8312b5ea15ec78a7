#include "ui/PressedFace.h"

#include "ui/Controls.h"
#include "ui/LineBreaks.h"
#include "ui/TextMeasure.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <optional>

namespace PressedFace {

namespace {
// The face's own size, that of the screens' smaller captions.
constexpr double kPoints = 9.75;
// The frame's width: its line and the light edge inside it.
constexpr int kFrame = 2;
} // namespace

QString arrowWord(Arrow arrow) {
    switch (arrow) {
    case Arrow::Up:
        return QStringLiteral("\u25B2");
    case Arrow::Down:
        return QStringLiteral("\u25BC");
    case Arrow::Left:
        return QStringLiteral("\u25C4");
    case Arrow::Right:
        return QStringLiteral("\u25BA");
    }
    return {};
}

QString wordOfToolTip(const QString& toolTip) {
    const qsizetype colon = toolTip.indexOf(QLatin1String(" : "));
    return (colon < 0 ? toolTip : toolTip.left(colon)).trimmed();
}

QRect wordRoom(QSize size) {
    return QRect(QPoint(), size).adjusted(kFrame, kFrame, -kFrame, -kFrame);
}

namespace {

// Where the words the faces show break, as a teacher breaks them.
// clang-format off
constexpr const char* kBreaks[] = {
    "ACHTER|GROND|MUZIEK", "INSTEL|LINGEN", "REKEN|APPARAATJE", "INFOR|MATIE", "OPPER|VLAKTEN",
    "TEMPE|RATUUR", "MU|ZIEK", "SPIE|KEN", "VER|DER", "GE|LUID", "RE|KE|NEN", "LIED|JES",
};

// The short word a child knows for a control whose own word (its tool tip's, or the topic of a
// balloon) cannot stand readable on its face.
struct ShortWord {
    const char* word;
    const char* shortWord;
};
constexpr ShortWord kShortWords[] = {
    {"ACHTERGRONDMUZIEK",          "LIEDJES"},
    {"AFSLUITEN ZORVALI",          "STOP"},
    {"BELANGRIJKE INFORMATIE",     "TIPS"},
    {"INFORMATIE over deze MATEN", "INFO"},
    {"INSTELLINGEN",               "OPTIES"},
    {"Over ZIBORA",                "INFO"},
    {"REKENAPPARAATJE",            "REKENEN"},
};
// clang-format on

// The word with each of its long words broken over lines.
QString broken(const QString& text) {
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words)
        for (const char* breaks : kBreaks) {
            const QString parts = QString::fromLatin1(breaks);
            if (word == QString(parts).remove(QLatin1Char('|')))
                word = QString(parts).replace(QLatin1Char('|'), QStringLiteral("-\n"));
        }
    return words.join(QLatin1Char(' '));
}

// `text` in the largest font, by the face's steps, that shows it whole within `room`, not below
// the readable size; nothing where it is whole at none.
std::optional<Fitted> fitted(const QString& text, const QRect& room) {
    QFont font = fontOf({kPoints, true});
    const std::optional<double> whole =
        largestWholeSize(kPoints, kReadablePoints, [&](double points) {
            font.setPointSizeF(points);
            return measureText(font, room, kWordFlags, text).fits();
        });
    if (!whole)
        return std::nullopt;
    font.setPointSizeF(*whole);
    return Fitted{text, font, true};
}

} // namespace

QString shortWordOf(const QString& word) {
    for (const ShortWord& entry : kShortWords)
        if (word == QLatin1String(entry.word))
            return QString::fromLatin1(entry.shortWord);
    return {};
}

Fitted fit(const QString& word, QSize size) {
    const QRect room = wordRoom(size);
    const QString own = LineBreaks::keptWhole(word);
    const QString shortWord = shortWordOf(word);
    QStringList tries{own, broken(own)};
    if (!shortWord.isEmpty())
        tries << shortWord << broken(shortWord);
    tries.removeDuplicates();
    for (const QString& text : tries)
        if (std::optional<Fitted> readable = fitted(text, room))
            return *readable;
    // Nothing stands readable: the face shows what it would have said, cut, never smaller.
    return {shortWord.isEmpty() ? own : shortWord, fontOf({kReadablePoints, true}), false};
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
