#pragma once
#include "ChildAnswers.h"
#include "platform/BankFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>

class FakeSeams;

// The damage table: every file the program reads, damaged one way at a time in a copy of the
// staged folder, and the screens that read it run through a question each.
namespace Damage {

enum class Kind {
    Missing,
    Empty,
    Truncated,
    RandomBytes,
    NotANumber,
    OutOfRange,
    LongLine,
    // What the declarations say a child can answer, broken on every line.
    RefusedByFilter, // a typed answer the box's key filter refuses
    TooLongForBox,   // a typed answer longer than its box takes
    InNoChoice,      // a chosen answer that none of the choices shows
    RanksDisagree,   // ranks against the order of the sizes they rank
    NotComposable,   // an answer the screen's buttons cannot give
    // One line saved in Windows-1252 among UTF-8 lines: read right, and no message.
    Windows1252Line,
    // A file whose fields nobody declares: a gap in the table, never a pass.
    Undeclared,
    // Lines as teachers write them that a child can answer all the same: no message, the line
    // played, and judged right when the child answers with the keyboard or the mouse.
    DecimalPoint,      // "0.70 ha": a point as decimal sign in a quantity
    PowerAsDigit,      // "2 dm2": a unit's ² or ³ written as a digit
    LooseBlanks,       // a no-break space or two blanks between number and unit
    UnreadableCaption, // one quantity or unit per line whose size cannot be read, ranked as given
    UntypableForms,    // "4,67|4.67": every other accepted form one the box cannot take
    EmptyForms,        // "45|36|81|||": no other accepted forms
    LookAlikes,        // a word processor's minus sign, dashes and no-break spaces
    // And one that can still never be answered right: refused, with one box.
    RanksAgainstReadable, // two readable quantities ranked against their sizes, the rest unreadable
    // A text the child must read to answer, emptied on every line: refused, one box "is leeg".
    EmptyReadText,
    // Read as the screen uses each field: no box, the line played and judged right.
    PointForms,   // "3.50|3.5": every typed answer written with a point, typed as written
    LooseNumbers, // " 07 ": blanks and leading zeros around numbers; a blank after a shown text
    // The file as a whole.
    Utf16,             // saved as UTF-16: one box that says it is not text, naming no line
    JunkAfterLastLine, // a megabyte of binary junk after the last line a series reads: unread
};
QString kindName(Kind kind);

// A screen that reads a file, at the level where it reads it (1 where it has no levels).
struct Reader {
    QString screen;
    int level = 1;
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
    std::vector<Reader> readers;
};

// The targets of one topic, derived from the screen table and what the screens declare.
// The banks come in `parts` slices of neighbouring files (so of one topic mostly).
std::vector<Target> bankTargets(int part, int parts);
std::vector<Target> ladderAndHelpTargets();
// Every picture of the program, and its sounds: clips and tunes.
std::vector<Target> pictureTargets();
std::vector<Target> soundTargets();

// The damages that apply to a target.
std::vector<Kind> damagesFor(const Target& target);
// The ways teachers write lines that apply to a target: each must still be answerable, but the
// last (RanksAgainstReadable).
std::vector<Kind> teachersWritingFor(const Target& target);
// Whether a screen that reads the target must say that it is broken: a data file that is
// missing, empty or holds a bad number everywhere cannot give a question, nor can pictures that
// are part of the question and cannot be shown.
bool mustBeReported(const Target& target, Kind kind);
// Whether a damage must leave what the child sees as it was: no message, the same texts.
bool changesNothingShown(Kind kind);
// The damaged bytes of one file; nothing for Missing.
QByteArray damaged(const QByteArray& original, Kind kind, const Target& target, uint seed);

// A copy of the staged folder that serves as the program's folder and current directory.
class StageCopy {
  public:
    StageCopy();
    ~StageCopy();
    StageCopy(const StageCopy&) = delete;
    StageCopy& operator=(const StageCopy&) = delete;
    bool valid() const { return dir_.isValid(); }
    void damage(const Target& target, Kind kind);
    void restore();
    // The bytes of a staged file as they ship.
    QByteArray original(const QString& file) const;
    // The bytes of a staged file as it stands now, damaged or not.
    QByteArray current(const QString& file) const;

  private:
    QTemporaryDir dir_;
    QString stage_;
    QString saved_;
    QStringList damaged_;
};

// What one reader did: the titles of the message boxes, and the first thing that went wrong.
struct Run {
    QStringList boxTitles;   // while the screen is open
    QStringList boxTexts;    // the same boxes' texts
    QStringList leaveTitles; // when it is left and the next screen opens
    QString failure;
    int line = 0;      // the bank line of the first question, 0 where no bank gave one
    QStringList texts; // what the screen shows with its first question
    // Where the child answered: how many questions were answered and how many judged right.
    int answered = 0;
    int judgedRight = 0;
    QList<int> answeredLines;
};
// Opens the screen, chooses its level, presses "Starten", answers one question and leaves. With
// `shipped`, the child answers the first questions right instead, as the shipped lines say.
Run runReader(const Reader& reader, FakeSeams& fakes, const ShippedFields* shipped = nullptr);
// Whether the child answers the damaged lines: damages that must still be answerable.
bool answeredAsChild(Kind kind);
// Whether the child answers as the damaged line writes it, not as the shipped one does.
bool answersAsWritten(Kind kind);
// For a damage that must name the file as a whole or a field's fault in words: what the boxes of
// the damaged run miss; empty when they say it.
QString judgeWords(const Run& damaged, Kind kind);
// Whether the damaged run said more than the whole one that a file is broken.
bool reports(const Run& whole, const Run& damaged);
// Compares a damaged run with the run on whole files: at most one box more, titled "Zorvali",
// on the screen and on the screen it leaves to.
QString judge(const Run& whole, const Run& damaged);
// For a damage that must change nothing a child sees: no box more, the same texts shown.
QString judgeUnchanged(const Run& whole, const Run& damaged);
// For a damage a child can still answer: no box more, the line played (showing the damage
// where it is shown, the same texts where it reads as the keyboard's own), and every question
// answered right judged right.
QString judgeAnswered(const Run& whole, const Run& damaged, Kind kind);
// The line to save in Windows-1252: one with letters outside ASCII other than `shownLine`, so
// the line shown stays UTF-8; 0 when the file has none.
int lineToEncode(const QByteArray& original, int shownLine);

// Ends the process when a row takes longer than `seconds`: a hang fails instead of waiting.
class Watchdog {
  public:
    Watchdog(const QString& row, int seconds);
    ~Watchdog();

  private:
    struct State;
    State* state_;
};

} // namespace Damage
