// The text-file reader: lines and their ends, decoding (UTF-8, Windows-1252 or damaged) and "|"
// fields.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = FuzzQt::bytes(data, size);
    const QStringList lines = TextFile::linesOf(bytes);
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            __builtin_trap(); // a line end left inside a line
        const QStringList fields = TextFile::splitFields(line);
        for (int i = -1; i <= fields.size(); ++i)
            TextFile::field(fields, i);
    }
    // The end of a file can only cut a line's last character off: a line that reads well at the
    // end of a file reads the same inside it, and one damaged inside a file is damaged at its end.
    const std::optional<QString> inside = TextFile::decodeLine(bytes, false);
    const std::optional<QString> atEnd = TextFile::decodeLine(bytes, true);
    if ((atEnd && atEnd != inside) || (!inside && atEnd))
        __builtin_trap();
    return 0;
}
