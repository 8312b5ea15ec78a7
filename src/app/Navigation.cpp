#include "app/Navigation.h"

#include "app/ScoreBoard.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenTable.h"
#include "platform/DutchNumbers.h"
#include "ui/MessageBox.h"

#include <QLineEdit>

namespace Navigation {

void showScreen(const QString& name) {
    if (!screens().show(name))
        screens().show(QStringLiteral("frmMenu"));
}

void leaveExercise(Form* screen, const ExerciseEntry& entry, const QString& scoreText) {
    ScoreBoard::write(QString::fromLatin1(entry.scoreCell), scoreText);
    if (entry.calculator)
        if (Form* calculator = screens().find(QStringLiteral("frmRekenapparaat")))
            calculator->closeScreen();
    screen->closeScreen();
    if (entry.warning != LeaveWarning::None)
        showMessage(leaveWarningText(entry.warning), QStringLiteral("Even opletten !"),
                    BoxIcon::Warning);
    showScreen(QString::fromLatin1(entry.next));
}

void openInformation(Form* screen, const ExerciseEntry& entry) {
    const QString infoName = QString::fromLatin1(entry.infoScreen);
    if (Form* old = screens().find(infoName))
        old->closeScreen(); // an information screen always starts afresh
    Form* info = screens().show(infoName);
    if (!info)
        return;
    if (auto* code = info->findChild<QLineEdit*>(QStringLiteral("txtKeuze")))
        code->setText(QString::number(entry.infoCode));
    screen->hide();
}

void returnFromInformation(Form* infoScreen, const QString& codeText) {
    const int code = static_cast<int>(DutchNumbers::leadingValue(codeText));
    const ExerciseEntry* entry = exerciseForInfoCode(infoScreen->objectName(), code);
    Form* exercise = entry ? screens().find(QString::fromLatin1(entry->name)) : nullptr;
    if (exercise)
        exercise->showScreen();
    else
        screens().show(QStringLiteral("frmMenu"));
    infoScreen->closeScreen();
}

} // namespace Navigation
