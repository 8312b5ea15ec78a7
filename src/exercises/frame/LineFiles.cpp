/*
 * Finds the files that one line of a data file names, by the row of LineFile entries a screen
 * states. namedOn keeps the entries read from the given list and asks namedBy for each. namedBy
 * reads the entry's field either as a path or as a number put into a pattern. An entry whose field
 * names nothing is left out, so the result can hold fewer files than the row has entries.
 */
#include "exercises/frame/LineFiles.h"

#include "platform/DutchNumbers.h"
#include "platform/Paths.h"

#include <QDir>
#include <cmath>
#include <cstring>

namespace LineFiles {

namespace {
std::optional<NamedFile> byPath(const LineFile& file, const QString& written) {
    // A blank or all-space field names no file.
    if (written.trimmed().isEmpty())
        return std::nullopt;
    // An absolute path, as written, is both where the file is read and its name in messages.
    if (QDir::isAbsolutePath(written))
        return NamedFile{file.field, written, written, file.part};
    // A relative path gives its normalised form as the name and is read under the current
    // directory.
    const QString name = Paths::normalised(written);
    return NamedFile{file.field, Paths::underCurrent(name), name, file.part};
}

std::optional<NamedFile> byNumber(const LineFile& file, const QString& written) {
    const std::optional<double> value = DutchNumbers::parse(written);
    // Only a whole number from low to high names a file; 7.5, a value outside the range, or text
    // that does not parse gives nothing.
    if (!value || *value != std::floor(*value) || *value < file.low || *value > file.high)
        return std::nullopt;
    // The number is written at least two digits wide, padded with '0': 7 in
    // "Beeld4/procentA%1.gif" gives "Beeld4/procentA07.gif", while 123 stays three digits.
    const QString name =
        QString::fromLatin1(file.pattern).arg(int(*value), 2, 10, QLatin1Char('0'));
    return NamedFile{file.field, Paths::underApp(name), name, file.part};
}
} // namespace

std::optional<NamedFile> namedBy(const LineFile& file, const QStringList& fields) {
    // value() gives an empty string for a field past the end of a short line instead of failing.
    const QString written = fields.value(file.field);
    return file.naming == LineFile::Naming::Path ? byPath(file, written) : byNumber(file, written);
}

bool readFrom(const LineFile& file, const char* list) {
    // When either list is null, they match only if both are: a bank entry is not read for a named
    // list, nor a list entry for the bank.
    if (!file.list || !list)
        return file.list == list;
    // Lists are compared by their text, not by pointer.
    return std::strcmp(file.list, list) == 0;
}

std::vector<NamedFile> namedOn(LineFileRow row, const QStringList& fields, const char* list) {
    std::vector<NamedFile> named;
    for (const LineFile& file : row)
        if (readFrom(file, list))
            if (std::optional<NamedFile> one = namedBy(file, fields))
                named.push_back(std::move(*one));
    return named;
}

} // namespace LineFiles
