#pragma once
#include "ChildAnswers.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

class ExerciseForm;
class FakeSeams;

// How the damage table runs a screen on damaged files and judges what it did.
namespace Damage {

struct Target;
enum class Kind;

// A screen that reads a file, at the level where it reads it (1 where it has no levels).
struct Reader {
    QString screen;
    int level = 1;
};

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
    // Marks a file the copy has just written as written anew.
    void stampWritten(const QString& path);

    QTemporaryDir dir_;
    QString stage_;
    QString saved_;
    QStringList damaged_;
    std::filesystem::file_time_type written_;
};

// What one reader did: the titles of the message boxes, and the first thing that went wrong.
struct Run {
    QStringList openTitles;  // as the screen opens
    QStringList openTexts;   // the same boxes' texts
    QStringList boxTitles;   // while the screen is open, after that
    QStringList boxTexts;    // the same boxes' texts
    QStringList leaveTitles; // when it is left and the next screen opens
    QStringList leaveTexts;  // the same boxes' texts
    QString failure;
    int line = 0;      // the bank line of the first question, 0 where no bank gave one
    QStringList texts; // what the screen shows with its first question
    // Where the run looks at pictures: what each picture control on view draws with the first
    // question, under its name: a fingerprint of the picture, empty where it draws nothing.
    QMap<QString, QByteArray> pictures;
    // Where the child answered: how many questions were answered and how many judged right.
    int answered = 0;
    int judgedRight = 0;
    QList<int> answeredLines;
};
// Whether the damage wrote line `line` (from 1) otherwise than it ships.
using WrittenOtherwise = std::function<bool(int line)>;
// Opens the screen, chooses its level, presses "Starten", answers one question and leaves. With
// `shipped`, the child answers the first questions right instead, as the shipped lines say, and
// on where `written` is given, until it has answered a line the damage wrote otherwise. With
// `pictures`, what the picture controls draw is taken too.
Run runReader(const Reader& reader, FakeSeams& fakes, const ShippedFields* shipped = nullptr,
              const WrittenOtherwise& written = {}, bool pictures = false);

// Whether the damaged run showed the same boxes as the whole one, at every moment.
bool sameBoxes(const Run& whole, const Run& damaged);
// Whether the damaged run said more than the whole one that a file is broken.
bool reports(const Run& whole, const Run& damaged);
// Compares a damaged run with the run on whole files: at most one box more, titled "Zorvali",
// as the screen opens, on the screen and on the screen it leaves to; an animated picture's own
// messages of its file stand beside that box.
QString judge(const Run& whole, const Run& damaged);
// For a damage to what a question shows: as judge(), and every question asked answered right
// by what the child sees is judged right.
QString judgeNamed(const Run& whole, const Run& damaged);
// For a damage to a picture every question needs: as judge(), and no question asked.
QString judgeNamedNothingAsked(const Run& whole, const Run& damaged);
// For a damage to a picture that only decorates: no box more, nothing drawn in its place and
// nothing else drawn otherwise, and every question answered right judged right.
QString judgeUnseen(const Run& whole, const Run& damaged);
// For a damage that must change nothing a child sees: no box more, the same texts shown.
QString judgeUnchanged(const Run& whole, const Run& damaged);

// What a damaged line that a child can still answer must show beside the whole one.
enum class Shown {
    Any,     // either
    Same,    // the same texts: the damage reads as the whole line does
    Changed, // something else: the captions show how the teacher wrote them
};
// For a damage a child can still answer: no box more, the line played, showing what `shown`
// says, and every question answered right judged right.
QString judgeAnswered(const Run& whole, const Run& damaged, Shown shown);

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
