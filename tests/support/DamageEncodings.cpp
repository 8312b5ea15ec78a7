// The damage table's rows that damage how a text file is encoded: a line saved by an old editor,
// the whole file saved as UTF-16, a file cut off inside a character, a stray byte beside good
// UTF-8, and the line ends and end-of-file mark of old systems.
#include "DamageEdits.h"
#include "DamageTargets.h"
#include "platform/TextFile.h"

#include <QStringEncoder>
#include <algorithm>

namespace Damage {

namespace {

// The file with line `target.encodedLine` (from 1) saved in Windows-1252, the others as they
// were.
QByteArray lineInWindows1252(const QByteArray& original, const Target& target, uint) {
    QList<QByteArray> lines = original.split('\n');
    const int line = target.encodedLine;
    if (line < 1 || line > lines.size())
        return original;
    QStringEncoder encoder("windows-1252");
    QByteArray& bytes = lines[line - 1];
    bytes = encoder.encode(QString::fromUtf8(bytes));
    return lines.join('\n');
}

// The file saved as UTF-16, as a word processor does when asked for "Unicode".
QByteArray inUtf16(const QByteArray& original, const Target&, uint) {
    const QString text = QString::fromUtf8(original);
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

// The length of the UTF-8 character whose first byte is `lead`: 1 for ASCII and for a byte that
// begins none.
int charLength(char lead) {
    const auto c = static_cast<unsigned char>(lead);
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

// Where the last character of two or more bytes in the line begins; -1 where it holds none.
qsizetype lastMultiByte(const QByteArray& line) {
    qsizetype last = -1;
    for (qsizetype i = 0; i < line.size(); i += charLength(line.at(i)))
        if (charLength(line.at(i)) > 1)
            last = i;
    return last;
}

// The file cut off one byte short of the end of a character in its second line, as a copy broken
// off there leaves it: at its last "²" or "€", or at a "€" the line ends with where it has none.
QByteArray cutInsideACharacter(const QByteArray& original, const Target&, uint) {
    QList<QByteArray> lines = original.split('\n');
    const qsizetype cut = std::min<qsizetype>(lines.size(), 2);
    lines.resize(cut);
    QByteArray& last = lines.last();
    if (last.endsWith('\r'))
        last.chop(1);
    const qsizetype at = lastMultiByte(last);
    if (at < 0)
        last += " \xE2\x82"; // "€" without its last byte
    else
        last.truncate(at + charLength(last.at(at)) - 1);
    return lines.join('\n');
}

// The first line with a stray byte beside a good character of two or more bytes: behind its
// first one, or behind a "²" added at its end where it has none.
QByteArray strayByteInLineOne(const QByteArray& original, const Target&, uint) {
    QList<QByteArray> lines = original.split('\n');
    QByteArray& line = lines.first();
    qsizetype at = -1;
    for (qsizetype i = 0; i < line.size() && at < 0; i += charLength(line.at(i)))
        if (charLength(line.at(i)) > 1)
            at = i + charLength(line.at(i));
    if (at < 0) {
        at = line.endsWith('\r') ? line.size() - 1 : line.size();
        line.insert(at, " m\xC2\xB2");
        at += 4;
    }
    line.insert(at, '\xB2');
    return lines.join('\n');
}

// Every line ended by a carriage return alone, as old Mac editors do.
QByteArray macLineEnds(const QByteArray& original, const Target&, uint) {
    return QByteArray(original).replace("\r\n", "\r").replace('\n', '\r');
}

// An end-of-file mark behind the last line, as old DOS editors leave it.
QByteArray endOfFileMark(const QByteArray& original, const Target&, uint) {
    return original + '\x1A';
}

// What the boxes miss of naming line `line` as damaged; empty when they name it.
QString namesDamagedLine(const QString& said, int line) {
    const QString words = QStringLiteral("regel %1: bevat tekens die beschadigd zijn").arg(line);
    return said.contains(words) ? QString()
                                : QStringLiteral("no box says \"%1\": %2").arg(words, said);
}

QString namesLineTwo(const QString& said) {
    return namesDamagedLine(said, 2);
}

QString namesLineOne(const QString& said) {
    return namesDamagedLine(said, 1);
}

// clang-format off
constexpr Row kRows[] = {
    {Kind::Windows1252Line, "one line in Windows-1252", Set::Breaks, Expect::Unchanged,
     isTextFile, lineInWindows1252},
    {Kind::Utf16, "saved as UTF-16", Set::Breaks, Expect::Report, isTextFile, inUtf16, nullptr,
     saysNotText},
    {Kind::CutInsideCharacter, "cut inside a character", Set::Breaks, Expect::Report, isTextFile,
     cutInsideACharacter, nullptr, namesLineTwo},
    {Kind::DamagedByte, "a stray byte beside good UTF-8", Set::Breaks, Expect::Report, isTextFile,
     strayByteInLineOne, nullptr, namesLineOne},
    {Kind::MacLineEnds, "old Mac line ends", Set::Breaks, Expect::Unchanged, isTextFile,
     macLineEnds},
    {Kind::EndOfFileMark, "an end-of-file mark at the end", Set::Breaks, Expect::Unchanged,
     isTextFile, endOfFileMark},
};
// clang-format on

} // namespace

std::span<const Row> encodingRows() {
    return kRows;
}

int lineToEncode(const QByteArray& original, int shownLine) {
    const QStringList lines = TextFile::linesOf(original);
    for (int n = 1; n <= lines.size(); ++n) {
        const QString& line = lines[n - 1];
        const bool beyondAscii =
            std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 0x7F; });
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(line);
        if (n != shownLine && beyondAscii && !encoder.hasError())
            return n;
    }
    return 0;
}

} // namespace Damage
