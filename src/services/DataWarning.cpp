/*
 * Keeps the run-wide record of which warnings were already given, and builds the Dutch sentences
 * that show puts in a warning box. Two function-local sets hold keys that join a file with a
 * subject or a line number. A caller asks firstTime or lineFirstTime before it warns and speaks
 * only on true, and forgetShown empties both sets. The wording helpers only put text together and
 * share no state.
 */
#include "services/DataWarning.h"

#include "platform/Paths.h"
#include "ui/MessageBox.h"

#include <QSet>

namespace DataWarning {

namespace {
QSet<QString>& shown() {
    static QSet<QString> messages;
    return messages;
}
// The lines named in this run: each as its file's name and its number.
QSet<QString>& namedLines() {
    static QSet<QString> lines;
    return lines;
}
} // namespace

void show(const QString& text) {
    showMessage(text, QStringLiteral("Zorvali"), BoxIcon::Warning);
}

bool firstTime(const QString& file, const QString& what) {
    // The newline keeps pairs apart that plain joining would merge, such as "ab" with "c" and "a"
    // with "bc", as long as the file name holds no newline.
    const QString key = file + QLatin1Char('\n') + what;
    if (shown().contains(key))
        return false;
    shown().insert(key);
    return true;
}

bool lineFirstTime(const QString& file, int line) {
    // Only the file name counts, so a full path and the bare name of the same file give one key.
    const QString key = Paths::fileNameOf(file) + QLatin1Char('\n') + QString::number(line);
    if (namedLines().contains(key))
        return false;
    namedLines().insert(key);
    return true;
}

bool pictureFirstTime(const QString& name) {
    // Picture names share the set of firstTime under one fixed subject, so each picture is counted
    // once, apart from any other subject said of a file of the same name.
    return firstTime(name, QStringLiteral("plaatje"));
}

void forgetShown() {
    shown().clear();
    namedLines().clear();
}

QString notTextWords(const QString& noun, const QString& file) {
    return QStringLiteral("%1 \"%2\" is geen gewoon tekstbestand: het is misschien bewaard als "
                          "UTF-16 of beschadigd. Bewaar het als tekst (UTF-8).")
        .arg(noun, file);
}

QString listed(const QStringList& parts) {
    // value(0) gives an empty string for an empty list, so no parts give an empty result. With a,
    // b and c: k=1 adds ", b", and k=2 is the last and adds " en c".
    QString list = parts.value(0);
    for (qsizetype k = 1; k < parts.size(); ++k)
        list += (k + 1 == parts.size() ? QStringLiteral(" en ") : QStringLiteral(", ")) + parts[k];
    return list;
}

QString quotedNames(const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('"') + name + QLatin1Char('"');
    return listed(quoted);
}

QString unseenPictures(const QStringList& names) {
    // Exactly one name takes the singular sentence; any other count, zero included, takes the
    // plural.
    const QString which = names.size() == 1
                              ? QStringLiteral("Het plaatje %1 ontbreekt of is beschadigd.")
                              : QStringLiteral("De plaatjes %1 ontbreken of zijn beschadigd.");
    return which.arg(quotedNames(names));
}

QString damagedLineWords() {
    return QStringLiteral("bevat tekens die beschadigd zijn");
}

} // namespace DataWarning
