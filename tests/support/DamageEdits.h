#pragma once
#include "DamageTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// How the rows of the damage table edit the lines of a data file.
namespace Damage {

// The file with its first `lines` lines edited field by field, as UTF-8 with LF line ends.
QByteArray rewriteLines(const QByteArray& original, const std::function<void(QStringList&)>& edit,
                        int lines = 100000);
// Every line that holds the fields the declarations name, edited; nothing without an edit.
QByteArray withEveryLine(const QByteArray& original, const Target& target,
                         const std::function<void(QStringList&)>& edit);

// The first rule of the declarations of the kind, if any; with a key filter only, if asked.
const BankFields::Rule* ruleOf(const Target& target, BankFields::Kind kind,
                               bool withFilter = false);
// The first rule of typed answers, one text each or accepted forms of some.
const BankFields::Rule* typedRule(const Target& target, bool withFilter = false);

// The lines of the file as it ships.
QStringList shippedLines(const Target& target);
// Whether some field in first..last of the file as it ships meets `test`.
bool anyShippedField(const Target& target, int first, int last,
                     const std::function<bool(const QString&)>& test);

// Whether a caption is a quantity ("7,5 m") rather than a unit alone.
bool isQuantity(const QString& caption);
// Whether the screen reads fields of this kind as numbers.
bool readAsNumber(BankFields::Kind kind);

} // namespace Damage
