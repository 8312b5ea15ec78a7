#pragma once
#include "DamageRuns.h"
#include "platform/BankFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

// The damage table: every file the program reads, damaged one way at a time in a copy of the
// staged folder, and the screens that read it run through a question each. Each way of damaging
// is a row: what it does to the bytes, which files it applies to, and what the screens must do.
// The rows come in tables by what they damage: the file as a whole, its encoding, the fields of
// a bank, the fields as teachers write them, the pictures, the money.
namespace Damage {

enum class Kind {
    // The file as a whole.
    Missing,
    Empty,
    Truncated,
    RandomBytes,
    LongLine,
    JunkAfterLastLine, // a megabyte of binary junk after the last line a series reads: unread
    // Its encoding.
    Windows1252Line,    // one line saved in Windows-1252 among UTF-8 lines: read right, no message
    Utf16,              // saved as UTF-16: one box that says it is not text, naming no line
    CutInsideCharacter, // the file ends inside a character of its second line: that line named
    DamagedByte,        // a stray byte beside a good "²" in line 1: that line named
    MacLineEnds,        // every line ended by a carriage return alone: read as it ships
    EndOfFileMark,      // an end-of-file mark (^Z) behind the last line: read as it ships
    // The file's last byte, with no line end behind it, where it may begin a UTF-8 character.
    Windows1252Ending, // saved in Windows-1252, "privé" on line 1, ending "voilà": read whole
    Utf8Ending,        // a UTF-8 first line, then "café" in Windows-1252: line 2 named
    AsciiLetterEnding, // plain ASCII ending "café" in Windows-1252: read whole as it ships
    AsciiLeadEnding,   // a plain ASCII first line, then "caf" and the first byte of "é": named
    // The fields of a bank, broken.
    NotANumber,
    OutOfRange,
    RefusedByFilter,   // a typed answer the box's key filter refuses
    TooLongForBox,     // a typed answer longer than its box takes
    InNoChoice,        // a chosen answer that none of the choices shows
    RanksDisagree,     // ranks against the order of the sizes they rank
    EqualSizes,        // two blocks of one size, which no order ranks: named as such
    NotComposable,     // an answer the screen's buttons cannot give
    EmptyReadText,     // a text the child must read to answer, emptied: one box "is leeg"
    InvisibleReadText, // the same, of characters that show nothing (a zero-width space)
    Undeclared,        // a file whose fields nobody declares: a gap in the table, never a pass
    // The fields as teachers write them: a child can answer all the same.
    DecimalPoint,         // "0.70 ha": a point as decimal sign in a quantity
    PowerAsDigit,         // "2 dm2": a unit's ² or ³ written as a digit
    LooseBlanks,          // a no-break space or two blanks between number and unit
    BlanksTakenOut,       // "40dam": no blank between number and unit, read as "40 dam"
    UnreadableCaption,    // one quantity or unit per line whose size cannot be read
    UntypableForms,       // "4,67|4.67": every other accepted form one the box cannot take
    EmptyForms,           // "45|36|81|||": no other accepted forms
    LookAlikes,           // a word processor's minus sign, dashes and no-break spaces
    PointForms,           // "3.50|3.5": every typed answer written with a point
    LooseNumbers,         // " 07 ": blanks and leading zeros around numbers
    ThousandsPoints,      // "40.000": typed answers of a thousand or more with thousands points
    BlanksAroundForms,    // " 9 ": blanks around every typed answer
    LeadingZeroForms,     // "064": a leading zero before every typed answer that is a number
    RanksAgainstReadable, // ranked against the readable sizes, the rest unreadable: refused
    // The pictures. Those that are part of the question are named, their lines skipped; a
    // decoration shows nothing and is not named.
    QuestionPictureMissing, // a picture that is part of the question, taken away
    QuestionPictureCut,     // the same, cut in half
    QuestionPictureZeroed,  // the same, its middle third zeroed and its size kept
    NeededPictureMissing,   // a picture every question needs, taken away: nothing is asked
    NeededPictureCut,       // the same, cut in half
    NeededPictureZeroed,    // the same, its middle third zeroed and its size kept
    DecorationMissing,      // a picture that only decorates, taken away
    DecorationCut,          // the same, cut in half
    DecorationZeroed,       // the same, its middle third zeroed and its size kept
    PressedPictureMissing,  // a picture the child presses, taken away
    PressedPictureCut,      // the same, its last six bytes cut off
    PressedPictureZeroed,   // the same, its middle third zeroed and its size kept
    // The money that pays.
    MoneyTakenAway,            // pictures of money taken away: named with the lines it no
                               // longer pays
    CopperLinesBroken,         // the viewer's 1 and 2 cent lines broken: named with the lines
                               // the money on view no longer pays
    OneAndFiveCentLinesBroken, // the same with the 1 and 5 cent lines: odd amounts and counts
};

// Files damaged together (one bank, or every picture of the program) and their readers.
struct Target {
    QString label;
    QStringList files; // relative to the staged folder, e.g. "Data/geld4a.txt"
    bool text = false; // lines and fields apply
    int numberField = -1;
    QString outOfRange;      // a number of the right form that lies outside its range
    BankFields::Rules rules; // what the screens declare of its fields (one shared declaration)
    bool declared = true;    // false: a bank whose readers declare nothing of its fields
    int encodedLine = 0;     // Windows1252Line: the line (from 1) saved in Windows-1252
    QList<int> namingLines;  // the lines of the reader's bank that name a damaged picture
    QStringList controls;    // the controls of the reader that show a picture the child presses
    std::vector<Reader> readers;
};

// The targets of one topic, derived from the screen table and what the screens declare.
// The banks come in `parts` slices of neighbouring files (so of one topic mostly).
std::vector<Target> bankTargets(int part, int parts);
std::vector<Target> ladderAndHelpTargets();
// Every picture of the program, and its sounds: clips and tunes.
std::vector<Target> pictureTargets();
// The pictures that are part of a question: for every file a screen's row states its bank lines
// name, the one its first question shows, and every fixed picture the rows state as part of the
// question. And the damages of the picture table that apply to a target.
std::vector<Target> questionPictureTargets();
// The money counted or paid with, of each kind of screen, a piece cut as a question's picture.
std::vector<Target> moneyPictureTargets();
// The pictures that only decorate, in every format: those the rows state the bank lines name,
// and a screen's own decoration of each other format.
std::vector<Target> decorationTargets();
std::vector<Kind> pictureDamagesFor(const Target& target);
// Every picture the screens state the child presses, read by the first screen that states it, with
// the controls that show it there.
std::vector<Target> pressedPictureTargets();
// The money that pays: pictures taken away, lines of the viewer's list broken; and the damages
// of the money table that apply to a target.
std::vector<Target> moneyTargets();
std::vector<Kind> moneyDamagesFor(const Target& target);
std::vector<Target> soundTargets();

// What the screens that read a damaged file must do, beyond neither crashing nor hanging.
enum class Expect {
    Bear,      // at most one box more, titled "Zorvali", and a way on
    Report,    // the same, and some screen says the file is broken (where the row says)
    Unchanged, // no box more, the same texts shown
    Answer,    // no box more, the line played and every question answered right judged right
    // One box more that names what cannot be shown, a way on, and every question still asked
    // answered right by what the child sees judged right: nothing unseen counts. No line that
    // names the picture is asked.
    Named,
    // No box more, nothing drawn where the picture was, and every question answered right
    // judged right.
    Unseen,
    // One box more that names what cannot be shown and says that the series cannot begin; no
    // question is asked, and the screen stays ready for "Starten".
    NamedNothingAsked,
    // One box more as the screen opens that names the picture, and none when it opens again nor
    // at "Starten", which asks as it did; every control that showed it shows a stand-in with its
    // word, and a press on it does what a press on the picture did.
    Pressed,
};

// Which run of the table a row belongs to: the damages that break data, or the ways teachers
// write lines that must still be answerable.
enum class Set { Breaks, Writes };

struct Row {
    Kind kind;
    const char* name;
    Set set;
    Expect expect;
    bool (*applies)(const Target& target);
    QByteArray (*damage)(const QByteArray& original, const Target& target, uint seed);
    // Report: the targets whose screens must say the file is broken; null for every target.
    bool (*reportedFor)(const Target& target) = nullptr;
    // Report: what the boxes miss of what they must say; empty when they say it.
    QString (*missingWords)(const QString& said) = nullptr;
    // Answer: what the line shows, and whether the child answers as the damaged line writes it
    // rather than as the shipped one does.
    Shown shown = Shown::Any;
    bool answersAsWritten = false;
};

// The tables.
std::span<const Row> fileRows();
std::span<const Row> encodingRows();
std::span<const Row> bankFieldRows();
std::span<const Row> writingRows();
std::span<const Row> pictureRows();
std::span<const Row> moneyRows();

const Row& rowOf(Kind kind);
// The kinds of the rows of one table that apply to a target.
std::vector<Kind> kindsThatApply(std::span<const Row> rows, const Target& target);
QString kindName(Kind kind);
// The damages that break data and apply to a target.
std::vector<Kind> damagesFor(const Target& target);
// The ways teachers write lines that apply to a target: each must still be answerable, but the
// ones a child never can.
std::vector<Kind> teachersWritingFor(const Target& target);
// Whether a screen that reads the target must say that it is broken.
bool mustBeReported(const Target& target, Kind kind);
// Whether the damage takes the file away rather than writing it otherwise.
bool removesFile(Kind kind);
// The damaged bytes of one file; nothing for Missing.
QByteArray damaged(const QByteArray& original, Kind kind, const Target& target, uint seed);
// For a damage that must name the file as a whole or a field's fault in words: what the boxes of
// the damaged run miss; empty when they say it.
QString judgeWords(const Run& damaged, Kind kind);
// What the boxes miss of saying that a file is not text, as a whole and never line by line;
// empty when they say it.
QString saysNotText(const QString& said);
// The line to save in Windows-1252: one with letters outside ASCII other than `shownLine`, so
// the line shown stays UTF-8; 0 when the file has none.
int lineToEncode(const QByteArray& original, int shownLine);

} // namespace Damage
