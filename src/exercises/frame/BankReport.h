#pragma once
#include "exercises/frame/CheckedBank.h"

#include <QString>
#include <vector>

// The words of the one message that names the broken lines of a data file for the teacher.
// Pure logic.
namespace BankReport {

// What is wrong with one line, in a teacher's words: "het antwoord (gegeven 3) kan een kind op
// dit scherm niet geven".
QString faultWords(const LineFault& fault);

// The lines, as a teacher reads them: "regel 4", "regels 2, 5 en 7 tot en met 9".
QString lineList(const std::vector<int>& lines);

// What becomes of the broken lines: a series skips them, or none is left to play, or (a list the
// screen shows line by line, not a bank) they are shown empty.
enum class Outcome { Skipped, NoLineLeft, ShownEmpty };

// The message for the broken lines of one or more files; lines with the same fault are named
// together.
QString message(const std::vector<LineFault>& faults, Outcome outcome);

// The message for a bank that cannot be read at all, for one that is not text, and for one
// without a line.
QString missingMessage(const QString& file);
QString notTextMessage(const QString& file);
QString emptyMessage(const QString& file);

} // namespace BankReport
