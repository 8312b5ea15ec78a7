#pragma once
#include "platform/BankFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class FakeSeams;

// The damage table: every file the program reads, damaged one way at a time in a copy of the
// staged folder, and the screens that read it run through a question each.
namespace Damage {

enum class Kind { Missing, Empty, Truncated, RandomBytes, NotANumber, OutOfRange, LongLine };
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
    QString outOfRange; // a number of the right form that lies outside its range
    std::vector<Reader> readers;
};

// The targets of one topic, derived from the screen table and what the screens declare.
// The banks come in `parts` slices of neighbouring files (so of one topic mostly).
std::vector<Target> bankTargets(int part, int parts);
std::vector<Target> ladderAndHelpTargets();
std::vector<Target> mediaTargets();

// The damages that apply to a target.
std::vector<Kind> damagesFor(const Target& target);
// Whether a screen that reads the target must say that it is broken: a data file that is
// missing, empty or holds a bad number everywhere cannot give a question.
bool mustBeReported(const Target& target, Kind kind);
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

  private:
    QTemporaryDir dir_;
    QString stage_;
    QString saved_;
    QStringList damaged_;
};

// What one reader did: the titles of the message boxes, and the first thing that went wrong.
struct Run {
    QStringList boxTitles;   // while the screen is open
    QStringList leaveTitles; // when it is left and the next screen opens
    QString failure;
};
// Opens the screen, chooses its level, presses "Starten", answers one question and leaves.
Run runReader(const Reader& reader, FakeSeams& fakes);
// Whether the damaged run said more than the whole one that a file is broken.
bool reports(const Run& whole, const Run& damaged);
// Compares a damaged run with the run on whole files: at most one box more, titled "Zorvali",
// on the screen and on the screen it leaves to.
QString judge(const Run& whole, const Run& damaged);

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
