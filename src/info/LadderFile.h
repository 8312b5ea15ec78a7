#pragma once
#include "platform/TextFile.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The ladder files of the information screens: one unit a line, fields separated by "|",
// field 0 the unit number. Pure logic, no widgets: what a screen can show whole is asked of the
// screen.
namespace LadderFile {

// What is wrong with one line of a ladder file.
struct Fault {
    enum class Kind { LineMissing, Damaged, TooFewFields, NoNumber, TextTooLong };
    Kind kind;
    int field = 0; // the field at fault, from 0 (TextTooLong)
};

// One line of the file, its fields as they stand (missing fields read as empty), and what is
// wrong with it; a line with a fault shows nothing.
struct Line {
    int number = 0; // from 1
    QStringList fields;
    QList<Fault> faults;
    QString field(int index) const;
    bool good() const { return faults.isEmpty(); }
};

// The fields of a line that the screen shows and cannot show whole.
using FitCheck = std::function<QList<int>(const QStringList& fields)>;

// Line `lineNumber` (from 1) checked: `fieldCount` fields, a number first, and every field the
// screen shows whole. The file is read as the screen shows it, lines 1 to `lineCount`: nothing
// when it cannot be read or is not text, whichever of those lines is at fault.
std::optional<Line> read(const QString& path, int lineNumber, int lineCount, int fieldCount,
                         const FitCheck& fits);
// Lines 1 to `lineCount`, each checked as read() checks it, or why the file gives none.
struct File {
    TextFile::Read::Outcome outcome = TextFile::Read::Outcome::Missing;
    std::vector<Line> lines;
};
File readAll(const QString& path, int lineCount, int fieldCount, const FitCheck& fits);

// The Dutch sentence for the message box when the file is missing, naming the file.
QString missingText(const QString& path);
// The same for a file that gives no lines: missing, or not text.
QString unreadableText(const QString& path, TextFile::Read::Outcome outcome);
// The Dutch text for the message box that names the broken lines of the file together, and for
// each what is wrong in a teacher's words; `fieldWords` names what a field shows ("het opschrift
// naast de balk"). Empty when no line is broken.
QString brokenLinesText(const QString& path, const std::vector<Line>& lines, int fieldCount,
                        const std::function<QString(int field)>& fieldWords);

// The numeric value of field 0: a number with surrounding blanks, else nothing.
std::optional<double> unitValue(const QString& field0);
// The unit number 1 to `units` when the value is that whole number, else 0 ("any other value").
int unitNumber(const QString& field0, int units);

// One step of an arrow: the new line, held within 1 to `lineCount`.
int stepped(int position, int delta, int lineCount);

// The fixed colour of each unit of a seven-step ladder: 7 (largest) #C0C0FF to 1 #FFFF80.
std::optional<QColor> unitColour(int unitNumber);

} // namespace LadderFile
