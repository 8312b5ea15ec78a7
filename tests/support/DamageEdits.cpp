/*
 * Gives the damage rows the helpers they share. These rewrite a data file field by field, find a
 * target's declared rules, and read a file as it ships from the directory in ZORVALI_STAGE.
 * rewriteLines splits each line with TextFile, lets the edit change the field list, then joins
 * fields with '|'. withEveryLine wraps it so an edit sees only lines long enough for the target's
 * rules.
 */
#include "DamageEdits.h"

#include "platform/TextFile.h"

#include <QDir>
#include <QFile>

namespace Damage {

QByteArray rewriteLines(const QByteArray& original, const std::function<void(QStringList&)>& edit,
                        int lines) {
    QStringList all = TextFile::linesOf(original);
    // Lines past `lines` are left unedited but are still rejoined with LF ends.
    for (int i = 0; i < all.size() && i < lines; ++i) {
        QStringList fields = TextFile::splitFields(all[i]);
        edit(fields);
        all[i] = fields.join(QLatin1Char('|'));
    }
    // One LF is always appended, so even an empty file comes back as a single line end.
    return (all.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray withEveryLine(const QByteArray& original, const Target& target,
                         const std::function<void(QStringList&)>& edit) {
    const int needed = BankFields::fieldsNeeded(target.rules, 0);
    return rewriteLines(original, [&](QStringList& fields) {
        // A line with fewer fields than the rules need is left as it is, so an edit may index
        // those fields directly.
        if (edit && fields.size() >= needed)
            edit(fields);
    });
}

const BankFields::Rule* ruleOf(const Target& target, BankFields::Kind kind, bool withFilter) {
    // The first match in declaration order wins; with withFilter, a rule without a key filter is
    // skipped.
    for (const BankFields::Rule& rule : target.rules)
        if (rule.kind == kind && (!withFilter || rule.keyFilter))
            return &rule;
    return nullptr;
}

const BankFields::Rule* typedRule(const Target& target, bool withFilter) {
    const BankFields::Rule* forms = ruleOf(target, BankFields::Kind::TypedForms, withFilter);
    // A TypedForms rule is preferred over a Typed one.
    return forms ? forms : ruleOf(target, BankFields::Kind::Typed, withFilter);
}

QStringList shippedLines(const Target& target) {
    // Only the target's first file is read, so `files` must not be empty; a file that cannot be
    // opened gives an empty list.
    QFile file(QDir(qEnvironmentVariable("ZORVALI_STAGE")).filePath(target.files.first()));
    return file.open(QIODevice::ReadOnly) ? TextFile::linesOf(file.readAll()) : QStringList();
}

bool anyShippedField(const Target& target, int first, int last,
                     const std::function<bool(const QString&)>& test) {
    for (const QString& line : shippedLines(target)) {
        const QStringList fields = TextFile::splitFields(line);
        // The range is clipped to each line's field count, and the search stops at the first
        // match.
        for (int i = first; i <= last && i < fields.size(); ++i)
            if (test(fields[i]))
                return true;
    }
    return false;
}

bool isQuantity(const QString& caption) {
    // "7,5 m" is a quantity; "m" and an empty caption are not.
    return !caption.isEmpty() && caption.front().isDigit();
}

bool readAsNumber(BankFields::Kind kind) {
    using BankFields::Kind;
    return kind == Kind::Integer || kind == Kind::SizeRanks || kind == Kind::Amount ||
           kind == Kind::FixedAmount || kind == Kind::ClockTime || kind == Kind::ShownNumber;
}

} // namespace Damage
