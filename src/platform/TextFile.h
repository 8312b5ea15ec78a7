#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reads the program's text files line by line, in the code page the whole file is in: a line is
// UTF-8 when its bytes are valid UTF-8, else Windows-1252, so one line saved in another code page
// garbles no other line. A line whose UTF-8 is broken beside good UTF-8 (a damaged byte next to a
// good "²") is damaged: it is read as nothing, never as garbled text. Where the file ends inside
// what may begin a character, the file decides (see LineDecoder): a file with good characters of
// two or more bytes was cut off there (that line is damaged); a Windows-1252 file ("café" with no
// line end behind it) is read to its last byte; in plain ASCII only a letter words end in is one.
// That needs no more than the lines read before, so reading the first lines of a long file still
// reads nothing beyond them. A line ends at a line feed, a carriage return, or both together; a
// leading byte-order mark and end-of-file marks (^Z) at the very end are dropped. Characters that
// look like a keyboard's own but that no keyboard gives (a word processor's minus sign and
// dashes, a no-break space) are read as the keyboard's "-" and blank, so what a line shows is
// what a child can type.
namespace TextFile {

// What reading a file gave: its lines, or why there are none.
struct Read {
    enum class Outcome {
        Lines,   // the file is text; `lines` holds what was read of it
        Missing, // the file cannot be opened
        NotText, // the file is not text the reader knows: UTF-16 or UTF-32, or binary
    };
    Outcome outcome = Outcome::Missing;
    QStringList lines;  // a damaged line stands empty
    QList<int> damaged; // the damaged lines, from 1, in order
    bool isDamaged(int line) const { return damaged.contains(line); }
};

// Lines 1 to `lastLine` of the file (every line when `lastLine` is negative), decoded; the rest
// of the file is never read, so a long file costs no more than its first lines. A file whose
// first bytes mark it UTF-16 or UTF-32, or that holds a control byte no text holds (a NUL, as
// UTF-16 and binary files do) in what is read, is not text.
Read readText(const QString& path, int lastLine = -1);
// One line's bytes, without its line end, decoded as a file that holds only that line; nothing
// when the line is damaged. `endsTheFile`: no line end follows the bytes.
std::optional<QString> decodeLine(const QByteArray& bytes, bool endsTheFile = false);
// The lines of a file's bytes, split and decoded as readText() does, whatever bytes they hold;
// a damaged line is empty.
QStringList linesOf(const QByteArray& bytes);
// All lines of the file, or nothing when it cannot be read or is not text.
std::optional<QStringList> readLines(const QString& path);
// Line number n (counted from 1) of the file, or nothing when the file cannot be read, is
// shorter, or that line is damaged.
std::optional<QString> readLine(const QString& path, int lineNumber);
// Splits a line at every "|", keeping empty fields.
QStringList splitFields(const QString& line);
// Field i (from 0), or empty when the line has fewer fields.
QString field(const QStringList& fields, int index);
} // namespace TextFile
