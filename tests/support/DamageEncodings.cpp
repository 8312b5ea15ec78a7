// The damage table's rows that damage how a text file is encoded: a line saved by an old editor,
// the whole file saved as UTF-16, a file cut off inside a character, a stray byte beside good
// UTF-8, the line ends and end-of-file mark of old systems, and a last byte that may begin a
// UTF-8 character, which the rest of the file tells a letter from a cut.
#include "DamageEdits.h"
#include "DamageTargets.h"
#include "platform/TextFile.h"

#include <QStringEncoder>
#include <algorithm>
#include <limits>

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

bool beyondAscii(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// Whether the file as it ships holds a character beyond ASCII in its first `lines` lines.
bool shipsBeyondAscii(const Target& target, qsizetype lines) {
    const QStringList shipped = shippedLines(target);
    return std::any_of(shipped.begin(), shipped.begin() + std::min(lines, shipped.size()),
                       beyondAscii);
}

bool shipsAsAscii(const Target& t) {
    return isTextFile(t) && !shipsBeyondAscii(t, std::numeric_limits<qsizetype>::max());
}
bool firstLineUtf8(const Target& t) {
    return isTextFile(t) && shipsBeyondAscii(t, 1);
}
bool firstLineAscii(const Target& t) {
    return isTextFile(t) && !shipsBeyondAscii(t, 1);
}

// The bytes without the line end behind their last line, and `ending` behind that.
QByteArray endingWith(QByteArray bytes, const QByteArray& ending) {
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return bytes + ending;
}

// The file's first line as it ships, then `second` with no line end behind it.
QByteArray firstLineThen(const QByteArray& original, const QByteArray& second) {
    return endingWith(original.split('\n').first(), '\n' + second);
}

// The whole file saved in Windows-1252 by an old editor that writes no line end behind the last
// line, with a teacher's notes behind its first line and its last: "privé", and "voilà", whose "à"
// is a byte that begins a UTF-8 character.
QByteArray windows1252Ending(const QByteArray& original, const Target&, uint) {
    QStringEncoder encoder("windows-1252");
    const QByteArray encoded = encoder.encode(QString::fromUtf8(original));
    QList<QByteArray> lines = encoded.split('\n');
    QByteArray& first = lines.first();
    first.insert(first.endsWith('\r') ? first.size() - 1 : first.size(), "|priv\xE9");
    return endingWith(lines.join('\n'), "|voil\xE0");
}

// A second line "café" in Windows-1252 behind a first line of UTF-8.
QByteArray utf8Ending(const QByteArray& original, const Target&, uint) {
    return firstLineThen(original, "caf\xE9");
}

// The file as it ships with a note "café" in Windows-1252 behind its last line.
QByteArray asciiLetterEnding(const QByteArray& original, const Target&, uint) {
    return endingWith(original, "|caf\xE9");
}

// A second line "café" cut off inside its UTF-8 "é" behind a first line of plain ASCII.
QByteArray asciiLeadEnding(const QByteArray& original, const Target&, uint) {
    return firstLineThen(original, "caf\xC3");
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
    {Kind::Windows1252Ending, "Windows-1252 to its last byte", Set::Breaks, Expect::Unchanged,
     isTextFile, windows1252Ending},
    {Kind::Utf8Ending, "UTF-8 cut off at its last byte", Set::Breaks, Expect::Report,
     firstLineUtf8, utf8Ending, nullptr, namesLineTwo},
    {Kind::AsciiLetterEnding, "ASCII ending in a Windows-1252 letter", Set::Breaks,
     Expect::Unchanged, shipsAsAscii, asciiLetterEnding},
    {Kind::AsciiLeadEnding, "ASCII cut off at its last byte", Set::Breaks, Expect::Report,
     firstLineAscii, asciiLeadEnding, nullptr, namesLineTwo},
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
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(line);
        if (n != shownLine && beyondAscii(line) && !encoder.hasError())
            return n;
    }
    return 0;
}

} // namespace Damage
