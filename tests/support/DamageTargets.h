#pragma once
#include "DamageTable.h"
#include "exercises/frame/LineFiles.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the damage table damages: the files of the staged folder and the screens that read them.
namespace Damage {

// A data file of Data (not the help page).
bool isTextFile(const Target& t);
// Whether an exercise reads the target (not only a ladder).
bool readByExercise(const Target& t);

// The names of every exercise screen, in the screen table's order.
QStringList exerciseScreenNames();
// The menu, every exercise screen and every information screen they open.
std::vector<Reader> everyScreen();
// The staged files in the folders that match the patterns (every file without one), each
// relative to the staged folder: "Beeld6/1c2.gif".
QStringList stagedFiles(const QStringList& folders, const QStringList& patterns);
Target makeTarget(const QString& label, const QStringList& files, std::vector<Reader> readers,
                  bool text = false);
// For every file with `part` that an exercise screen's row says its bank lines name: the one its
// series shows first, at each level with a bank of its own, read by that screen at that level,
// with the lines that name it. Each labelled `prefix` and where it is named.
std::vector<Target> lineFileTargets(LineFile::Part part, const QString& prefix);
// For every fixed picture that is part of the question (but the money on view, which the money
// table damages): a target read by the first screen that states it, at level 1; of a run the
// picture the screen shows as it opens, else the run's first. Labelled `askedPrefix` where the
// questions are asked without it, `notAskedPrefix` where none can be.
std::vector<Target> fixedQuestionTargets(const QString& askedPrefix, const QString& notAskedPrefix);
// Of the screen's fixed pictures, the one ending in `suffix` that it reads by its first question.
QString shownOwnFile(const Reader& reader, const QString& suffix);

// Damages that fit any file: none of its bytes (taken away or emptied), and its first half.
QByteArray nothing(const QByteArray& original, const Target& target, uint seed);
QByteArray firstHalf(const QByteArray& original, const Target& target, uint seed);

} // namespace Damage
