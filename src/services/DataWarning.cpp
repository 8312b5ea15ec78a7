#include "services/DataWarning.h"

#include "ui/MessageBox.h"

#include <QSet>

namespace DataWarning {

namespace {
QSet<QString>& shown() {
    static QSet<QString> messages;
    return messages;
}
} // namespace

void show(const QString& text) {
    showMessage(text, QStringLiteral("Zorvali"), BoxIcon::Warning);
}

bool firstTime(const QString& file, const QString& what) {
    const QString key = file + QLatin1Char('\n') + what;
    if (shown().contains(key))
        return false;
    shown().insert(key);
    return true;
}

void showOnce(const QString& file, const QString& text) {
    if (firstTime(file, text))
        show(text);
}

void forgetShown() {
    shown().clear();
}

QString notTextWords(const QString& noun, const QString& file) {
    return QStringLiteral("%1 \"%2\" is geen gewoon tekstbestand: het is misschien bewaard als "
                          "UTF-16 of beschadigd. Bewaar het als tekst (UTF-8).")
        .arg(noun, file);
}

QString damagedLineWords() {
    return QStringLiteral("bevat tekens die beschadigd zijn");
}

} // namespace DataWarning
