// The damage table's rows that damage how a text file is encoded: a line saved by an old editor,
// the whole file saved as UTF-16.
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

// clang-format off
constexpr Row kRows[] = {
    {Kind::Windows1252Line, "one line in Windows-1252", Set::Breaks, Expect::Unchanged,
     isTextFile, lineInWindows1252},
    {Kind::Utf16, "saved as UTF-16", Set::Breaks, Expect::Report, isTextFile, inUtf16, nullptr,
     saysNotText},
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
