// The ladder-file reader, through a file as the screens read it.
#include "FuzzQt.h"
#include "FuzzTarget.h"
#include "info/LadderFile.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
// One temporary folder, made on the first call, serves the whole run; each input overwrites the
// same file in it, so the readers open it by path as a screen does.
QString ladderPath() {
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("schaal.txt"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = ladderPath();
    {
        // The inner scope closes the file, so its bytes are written out before readAll opens the
        // same path.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    constexpr int Lines = 7, Fields = 4;
    // A screen that shows field 2 and finds it too long when it holds more than 20 characters.
    const LadderFile::FitCheck fits = [](const QStringList& fields) {
        return fields.value(2).size() > 20 ? QList<int>{2} : QList<int>{};
    };
    const auto words = [](int field) { return QStringLiteral("gegeven %1").arg(field); };
    const LadderFile::File file = LadderFile::readAll(path, Lines, Fields, fits);
    // A read that yields lines must yield exactly Lines of them; any other outcome must yield
    // none.
    if (file.outcome == TextFile::Read::Outcome::Lines) {
        if (int(file.lines.size()) != Lines)
            __builtin_trap();
        LadderFile::brokenLinesText(path, file.lines, Fields, words);
    } else if (!file.lines.empty()) {
        __builtin_trap();
    }
    // n runs from 0 to Lines + 1, one past each end of the ladder, so read and stepped also meet
    // positions outside 1..Lines, yet a step either way must still land inside them.
    for (int n = 0; n <= Lines + 1; ++n) {
        const LadderFile::Line line =
            LadderFile::read(path, n, Lines, Fields, fits).value_or(LadderFile::Line{});
        if (!line.good())
            LadderFile::brokenLinesText(path, {line}, Fields, words);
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
