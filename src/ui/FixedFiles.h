#pragma once
#include "platform/Picture.h"

#include <QString>
#include <span>
#include <vector>

// A picture a screen reads whatever its lines say, below the application folder: one file
// ("Beeld/zwaar.gif"), or a run of files numbered from `low` to `high` in at least `digits`
// digits ("Beeld/blokje%1.gif", 1 to 6, in one digit); a kind's own table may name it within a
// folder ("Beeld6" and "2e2.gif"). Every such picture is stated in its screen's row with its
// part, and the screen shows it from there: the check at "Starten", the naming of what cannot be
// shown when a screen opens, the screen and the tests read the one statement.
struct FixedFile {
    // What the picture is to the child.
    enum class Part {
        Decoration, // only decoration: one that cannot be shown leaves nothing in its place
        Question,   // part of the question: the questions miss it when it cannot be shown
        Pressed,    // the face of a control the child presses, whatever else it is (the
                    // plus/minus switch, the arrows that move a block): where it cannot be shown
                    // its control shows a stand-in with its word that does what it did, so the
                    // questions miss nothing; it is named when a window first shows it
    };
    // What becomes of the questions when a picture that is part of them cannot be shown.
    enum class Questions {
        Asked,    // it is named in the box, and the questions are asked without it
        NotAsked, // it is named in the box, and no question can be answered without it
        KindTells // the kind names it as its own (the money on view)
    };

    const char* pattern = nullptr;
    Part part = Part::Decoration;
    Questions questions = Questions::Asked;
    // Part of the question: what the child misses without it, as the box says it.
    const char* without = nullptr;
    int low = 0;
    int high = 0;
    int digits = 0;               // 0: one file, `pattern` is its name
    const char* folder = nullptr; // where the name stands in a folder of its own
};

using FixedFileRow = std::vector<FixedFile>;

// One fixed picture as the statement gives it: its name as a message gives it, where it is read,
// and its part.
struct FixedPicture {
    QString name; // "Beeld/blokje3.gif"
    QString path;
    FixedFile::Part part = FixedFile::Part::Decoration;
    FixedFile::Questions questions = FixedFile::Questions::Asked;
    const char* without = nullptr;
    QString
        entry; // the name of the entry that states it, its run unnumbered ("Beeld/blokje%1.gif")
};

namespace FixedFiles {

// A picture that only decorates: one that cannot be shown leaves nothing in its place.
constexpr FixedFile decoration(const char* name) {
    return {name};
}
// A picture that is part of the question, the questions asked without it.
constexpr FixedFile question(const char* name, const char* without) {
    return {name, FixedFile::Part::Question, FixedFile::Questions::Asked, without};
}
// A picture every question needs: without it no question is asked.
constexpr FixedFile everyQuestion(const char* name, const char* without) {
    return {name, FixedFile::Part::Question, FixedFile::Questions::NotAsked, without};
}
// A piece of the money a kind pays with or counts, which the kind names itself.
constexpr FixedFile money(const char* name) {
    return {name, FixedFile::Part::Question, FixedFile::Questions::KindTells};
}
// The face of a control the child presses (an icon, a door, an arrow, a balloon, a switch).
constexpr FixedFile pressed(const char* name) {
    return {name, FixedFile::Part::Pressed};
}
// The same as `file`, numbered from `low` to `high` in at least `digits` digits.
constexpr FixedFile run(FixedFile file, int low, int high, int digits) {
    file.low = low;
    file.high = high;
    file.digits = digits;
    return file;
}
// The same as `file`, its name within `folder`.
constexpr FixedFile in(const char* folder, FixedFile file) {
    file.folder = folder;
    return file;
}

// The name of number `number` of a run, or of the one file.
QString nameOf(const FixedFile& file, int number = 0);
// The picture of that name; empty where it cannot be shown.
Picture load(const FixedFile& file, int number = 0);
// Every file an entry states, and every file of a row.
std::vector<FixedPicture> picturesOf(const FixedFile& file);
std::vector<FixedPicture> picturesOf(std::span<const FixedFile> row);
// A picture of a name decided at run time (a screen's drawing beside its questions).
FixedPicture decorationNamed(const QString& name);

} // namespace FixedFiles
