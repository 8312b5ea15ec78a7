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
// One line's bytes, without its line end, decoded.
QString decodeLine(const QByteArray& bytes);
// The lines of a file's bytes, decoded, without their line ends.
QStringList linesOf(const QByteArray& bytes);
// All lines of the file, or nothing when it cannot be read.
std::optional<QStringList> readLines(const QString& path);
// Line number n (counted from 1) of the file, or nothing when the file cannot be read or is
// shorter.
std::optional<QString> readLine(const QString& path, int lineNumber);
// Splits a line at every "|", keeping empty fields.
QStringList splitFields(const QString& line);
// Field i (from 0), or empty when the line has fewer fields.
QString field(const QStringList& fields, int index);
} // namespace TextFile
