// The text-file reader: decoding (UTF-8 or Windows-1252), lines and "|" fields.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList lines = TextFile::linesOf(FuzzQt::bytes(data, size));
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char('\n')))
            __builtin_trap(); // a line end left inside a line
        const QStringList fields = TextFile::splitFields(line);
        for (int i = -1; i <= fields.size(); ++i)
            TextFile::field(fields, i);
    }
    return 0;
}
