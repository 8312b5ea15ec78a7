// The damage table's rows that damage a file as a whole: gone, empty, cut short, random bytes,
// a line far too long, junk behind the lines a series reads.
#include "DamageEdits.h"
#include "DamageTargets.h"

#include <QRegularExpression>
#include <random>

namespace Damage {

namespace {

QByteArray randomBytes(const QByteArray&, const Target&, uint seed) {
    std::mt19937 random(seed);
    QByteArray bytes(4096, '\0');
    for (char& c : bytes)
        c = char(random() & 0xFF);
    return bytes;
}

// The first lines with a field far longer than any screen shows.
QByteArray longLine(const QByteArray& original, const Target&, uint) {
    return rewriteLines(
        original, [](QStringList& fields) { fields[0] += QString(100000, u'w'); }, 30);
}

// The file with a megabyte of binary junk behind its last line.
QByteArray junkBehind(const QByteArray& original, const Target&, uint) {
    static const QByteArray junk = [] {
        std::mt19937 random(7);
        QByteArray bytes(1 << 20, '\0');
        for (char& c : bytes)
            c = char(random() & 0xFF);
        return bytes;
    }();
    return original + junk;
}

bool always(const Target&) {
    return true;
}

bool hasLines(const Target& t) {
    return t.text;
}

// A data file gives no question when it cannot be read; pictures that are part of a question
// (coins to count, thermometers to choose, objects to sort) are named when none can be shown.
bool namedWhenUnreadable(const Target& t) {
    return isTextFile(t) || t.label == QLatin1String("pictures");
}

// A picture cut short counts as missing: those that are part of a question are named. A bank
// cut short still holds its first lines.
bool namedWhenCut(const Target& t) {
    return t.label == QLatin1String("pictures");
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::Missing, "missing", Set::Breaks, Expect::Report, always, nothing, namedWhenUnreadable},
    {Kind::Empty, "empty", Set::Breaks, Expect::Report, always, nothing, namedWhenUnreadable},
    {Kind::Truncated, "truncated", Set::Breaks, Expect::Report, always, firstHalf, namedWhenCut},
    {Kind::RandomBytes, "random bytes", Set::Breaks, Expect::Report, always, randomBytes,
     namedWhenUnreadable, saysNotText},
    {Kind::LongLine, "long line", Set::Breaks, Expect::Bear, hasLines, longLine},
    {Kind::JunkAfterLastLine, "junk after the last line read", Set::Breaks, Expect::Unchanged,
     isTextFile, junkBehind},
};
// clang-format on

} // namespace

std::span<const Row> fileRows() {
    return kRows;
}

QString saysNotText(const QString& said) {
    if (!said.contains(QStringLiteral("is geen gewoon tekstbestand")))
        return QStringLiteral("no box says the file is not text: ") + said;
    if (said.contains(QRegularExpression(QStringLiteral("regels? \\d"))))
        return QStringLiteral("the file is named line by line: ") + said;
    return {};
}

} // namespace Damage
