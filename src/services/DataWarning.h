#pragma once
#include <QString>

// The one message that tells the teacher a data file beside the program is broken: a warning
// box titled "Zorvali", in Dutch, naming the file.
namespace DataWarning {

void show(const QString& text);
// Whether nothing was yet said of `what` for this file in this run; from now on it was.
bool firstTime(const QString& file, const QString& what);
// Whether line `line` (from 1) of the data file `file` (its path or its name) was not yet named
// in this run, by whichever reader met it; from now on it was. Every reader of a file asks this
// before it names a line, so a line is named once however many screens read the file.
bool lineFirstTime(const QString& file, int line);
// Forgets what was shown, as a new run of the program would.
void forgetShown();

// The sentence that names a data file that is not text the program reads (saved as UTF-16, or
// damaged), after `noun`: "Het bestand", "Het vragenbestand".
QString notTextWords(const QString& noun, const QString& file);
// What is wrong with a line whose characters are damaged (a byte lost or changed, a file cut off
// inside a character), after "regel 5: ".
QString damagedLineWords();

} // namespace DataWarning
