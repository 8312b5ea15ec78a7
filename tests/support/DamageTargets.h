#pragma once
#include "DamageTable.h"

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

} // namespace Damage
