// The ladder-file reader, through a file as the screens read it.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "info/LadderFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QString ladderPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("schaal.txt"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = ladderPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    constexpr int Lines = 7, Fields = 4;
    if (const auto fault = LadderFile::check(path, Lines, Fields))
        LadderFile::faultText(path, *fault, Lines);
    for (int n = 0; n <= Lines + 1; ++n) {
        const LadderFile::Line line = LadderFile::read(path, n, Fields);
        if (line.fault)
            LadderFile::faultText(path, *line.fault, Lines);
        const int unit = LadderFile::unitNumber(line.field(0), Lines);
        if (unit < 0 || unit > Lines)
            __builtin_trap();
        LadderFile::unitValue(line.field(0));
        LadderFile::unitColour(unit);
        for (int delta : {-1, 1})
            if (const int to = LadderFile::stepped(n, delta, Lines); to < 1 || to > Lines)
                __builtin_trap();
    }
    return 0;
}
