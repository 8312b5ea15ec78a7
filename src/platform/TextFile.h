#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reads the program's text files line by line: each line is UTF-8 when its bytes are valid
// UTF-8, else Windows-1252, so one line saved in another code page garbles no other line; a
// leading byte-order mark and the carriage return at a line's end are dropped. Characters that
// look like a keyboard's own but that no keyboard gives (a word processor's minus sign and dashes,
// a no-break space) are read as the keyboard's "-" and blank, so what a line shows is what a
// child can type.
namespace TextFile {

// What reading a file gave: its lines, or why there are none.
struct Read {
    enum class Outcome {
        Lines,   // the file is text; `lines` holds what was read of it
        Missing, // the file cannot be opened
        NotText, // the file is not text the reader knows: UTF-16 or UTF-32, or binary
    };
    Outcome outcome = Outcome::Missing;
    QStringList lines;
};

// Lines 1 to `lastLine` of the file (every line when `lastLine` is negative), decoded; the rest
// of the file is never read, so a long file costs no more than its first lines. A file whose
// first bytes mark it UTF-16 or UTF-32, or that holds a control byte no text holds (a NUL, as
// UTF-16 and binary files do) in what is read, is not text.
Read readText(const QString& path, int lastLine = -1);
// One line's bytes, without its line end, decoded.
QString decodeLine(const QByteArray& bytes);
// The lines of a file's bytes, decoded, without their line ends.
QStringList linesOf(const QByteArray& bytes);
// All lines of the file, or nothing when it cannot be read or is not text.
std::optional<QStringList> readLines(const QString& path);
// Line number n (counted from 1) of the file, or nothing when the file cannot be read or is
// shorter.
std::optional<QString> readLine(const QString& path, int lineNumber);
// Splits a line at every "|", keeping empty fields.
QStringList splitFields(const QString& line);
// Field i (from 0), or empty when the line has fewer fields.
QString field(const QStringList& fields, int index);
} // namespace TextFile
