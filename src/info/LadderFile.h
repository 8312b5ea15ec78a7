#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>

// The ladder files of the information screens: one unit a line, fields separated by "|",
// field 0 the unit number. Pure logic, no widgets.
namespace LadderFile {

// What a ladder file lacks, found when a line is read or the whole file is checked.
struct Fault {
    enum class Kind { Missing, TooFewLines, TooFewFields, NoNumber, TextTooLong };
    Kind kind;
    int line = 0;  // the line at fault, from 1 (TooFewFields, NoNumber, TextTooLong)
    int field = 0; // the field at fault, from 0 (TextTooLong)
};

// One line of the file, its fields as they stand (missing fields read as empty).
struct Line {
    QStringList fields;
    std::optional<Fault> fault;
    QString field(int index) const;
};

// Reads line `lineNumber` (from 1) and checks that it has `fieldCount` fields and a number first.
Line read(const QString& path, int lineNumber, int fieldCount);
// The first fault of lines 1 to `lineCount`, or nothing when the file holds what a screen reads.
std::optional<Fault> check(const QString& path, int lineCount, int fieldCount);

// The Dutch sentence for the message box, naming the file.
QString faultText(const QString& path, const Fault& fault, int lineCount);

// The numeric value of field 0: a number with surrounding blanks, else nothing.
std::optional<double> unitValue(const QString& field0);
// The unit number 1 to `units` when the value is that whole number, else 0 ("any other value").
int unitNumber(const QString& field0, int units);

// One step of an arrow: the new line, held within 1 to `lineCount`.
int stepped(int position, int delta, int lineCount);

// The fixed colour of each unit of a seven-step ladder: 7 (largest) #C0C0FF to 1 #FFFF80.
std::optional<QColor> unitColour(int unitNumber);

} // namespace LadderFile
