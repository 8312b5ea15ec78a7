#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// The files a line of a data file makes a screen read: each named by one field of the line, as a
// path or as a number. Every file a bank line leads to is stated so in its screen's row, and the
// check of a bank and the pictures a screen shows both go by that statement.
struct LineFile {
    enum class Naming {
        Path,   // the field is the file's path as written: "\" read as "/", a relative one from
                // the current directory
        Number, // the field is a whole number from `low` to `high`, written in two digits into
                // `pattern` ("Beeld4/procentA%1.gif"), below the application folder
    };
    // What the file is to the child: part of the question (a line whose file cannot be shown
    // cannot be asked), or only decoration (shown when it can be, else nothing).
    enum class Part { Question, Decoration };

    int field = 0;
    Naming naming = Naming::Path;
    Part part = Part::Question;
    const char* pattern = nullptr;
    int low = 0;
    int high = 0;
    const char* list = nullptr; // the data file in Data whose lines name it; null: the bank
};

using LineFileRow = std::span<const LineFile>;

// One file a line names: the field that names it, where it is read, and its name as a message
// gives it ("Beeld4/procentA07.gif").
struct NamedFile {
    int field = -1;
    QString path;
    QString name;
    LineFile::Part part = LineFile::Part::Question;
};

namespace LineFiles {

// A path as written in field `field`.
constexpr LineFile path(int field, LineFile::Part part = LineFile::Part::Question) {
    return {field, LineFile::Naming::Path, part};
}
// A number from `low` to `high` in field `field`, written into `pattern`.
constexpr LineFile numbered(int field, const char* pattern, int low, int high) {
    return {field, LineFile::Naming::Number, LineFile::Part::Question, pattern, low, high};
}
// The same, named by the lines of `list` rather than the bank's.
constexpr LineFile inList(const char* list, LineFile file) {
    file.list = list;
    return file;
}

// The file `file` names on a line with these fields; nothing where its field names none: blank,
// or a number that is not one of the pictures (the field's own rule speaks for it).
std::optional<NamedFile> namedBy(const LineFile& file, const QStringList& fields);
// The files the row's entries for `list` (null: the bank) name on one line.
std::vector<NamedFile> namedOn(LineFileRow row, const QStringList& fields,
                               const char* list = nullptr);
// Whether an entry is read from the lines of `list` (null: the bank).
bool readFrom(const LineFile& file, const char* list);

} // namespace LineFiles
