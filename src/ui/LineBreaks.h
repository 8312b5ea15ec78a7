#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where a line of text may break. A number stays whole ("1.000", "- 9", "-7") and stays with
// the unit, sign, "%" or unit word that follows it ("2,5 m", "6 °C", "0,15 €", "80 %",
// "50 minuten", "1 week"); dots that stand in for a number or a unit the child is to give hold
// like one ("= … m", "0,1 ….. lang"); a sign quoted alone stays with the word before it
// ("zonder +"). Anywhere else a line breaks as usual, at a blank. A text that is one quantity
// and nothing else, the caption of a block, may stand its unit under its number where it cannot
// take one line.
namespace LineBreaks {

// A stretch of a text that no line break may fall inside: from `start` up to, not including,
// `end`.
struct Stretch {
    qsizetype start;
    qsizetype end;
    bool operator==(const Stretch&) const = default;
};

// Every stretch of the text that is kept on one line, in order.
QList<Stretch> keptTogether(const QString& text);

// Whether a line of the text may begin at `position`: not inside a stretch kept together.
bool mayBeginLineAt(const QString& text, qsizetype position);

// The first stretch kept together that a line beginning at one of `lineStarts` tears apart
// ("3," over "5 dm"); nothing where every line begins where a line may.
std::optional<Stretch> tornStretch(const QString& text, const QList<qsizetype>& lineStarts);

// The text as it is laid out in lines: each blank inside a stretch kept together is a no-break
// blank, and a lone "-" before a number a no-break hyphen. It looks the same and is as long,
// character for character; a line break the text holds itself stays.
QString keptWhole(const QString& text);

// The text split at every blank a line may break at, for a screen that breaks a text into lines
// itself: "dus 1,5 ha is" gives "dus", "1,5 ha" and "is".
QStringList wordsBetweenBreaks(const QString& text);

} // namespace LineBreaks
