#pragma once
#include <QString>
#include <QStringList>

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
// Whether the picture `name` ("Beeld/design/help.png") was not yet named in this run, by
// whichever screen met it; from now on it was. Every screen asks this before it names a picture
// that cannot be shown, so a picture is named once however many screens show it.
bool pictureFirstTime(const QString& name);
// Forgets what was shown, as a new run of the program would.
void forgetShown();

// The sentence that names a data file that is not text the program reads (saved as UTF-16, or
// damaged), after `noun`: "Het bestand", "Het vragenbestand".
QString notTextWords(const QString& noun, const QString& file);
// Parts as a teacher reads a list: "a", "a en b", "a, b en c".
QString listed(const QStringList& parts);
// Names between quotes, as a teacher reads a list: "a", "a" en "b", "a", "b" en "c".
QString quotedNames(const QStringList& names);
// The sentence that names pictures that are missing or cannot be read whole: "Het plaatje
// "Beeld6/1cv.gif" ontbreekt of is beschadigd."
QString unseenPictures(const QStringList& names);
// What is wrong with a line whose characters are damaged (a byte lost or changed, a file cut off
// inside a character), after "regel 5: ".
QString damagedLineWords();

} // namespace DataWarning
