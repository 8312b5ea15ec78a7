#pragma once
#include "exercises/frame/CheckedBank.h"

#include <QString>
#include <QStringList>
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

// A picture that cannot be shown, and what the child misses without it ("Dat geld komt niet op
// het scherm en je kunt er niet mee betalen.").
struct UnseenPicture {
    QString name;
    QString without;
};
// The sentences that name pictures that cannot be shown, those the child misses alike named
// together, each once: "Het plaatje "Beeld/blokje3.gif" ontbreekt of is beschadigd. Zonder …"
QString unseenPictures(const std::vector<UnseenPicture>& pictures);
// What the message adds where no question can be asked without the pictures it names.
QString nothingAsked();

// One message of what is said of a screen's pictures, then of its lines; either may be empty.
QString withPictures(const QString& pictures, const QString& lines);

// The message for a bank that cannot be read at all, for one that is not text, and for one
// without a line.
QString missingMessage(const QString& file);
QString notTextMessage(const QString& file);
QString emptyMessage(const QString& file);

} // namespace BankReport
