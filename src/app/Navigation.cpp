/*
 * Moves the child between screens through the shared screen registry: on to the next screen of a
 * topic's chain, out to an information screen or the cheat sheet, and back to the exercise. Each
 * move is driven by the exercise's ExerciseEntry, which gives its score cell, calculator flag,
 * leave warning, next screen and information screen. Screens are closed and shown by name, and a
 * name the registry cannot show falls back to the menu.
 */
#include "app/Navigation.h"

#include "app/ScoreBoard.h"
#include "app/ScreenRegistry.h"
#include "app/ScreenTable.h"
#include "platform/DutchNumbers.h"
#include "ui/MessageBox.h"

#include <QLineEdit>

namespace Navigation {

void showScreen(const QString& name) {
    // show returns null for a name it cannot show; the menu then comes up so the child is never
    // left without a window.
    if (!screens().show(name))
        screens().show(QStringLiteral("frmMenu"));
}

void leaveExercise(Form* screen, const ExerciseEntry& entry, const QString& scoreText) {
    ScoreBoard::write(QString::fromLatin1(entry.scoreCell), scoreText);
    // The calculator is closed only when the entry says the exercise has one and it is actually
    // open.
    if (entry.calculator)
        if (Form* calculator = screens().find(QStringLiteral("frmRekenapparaat")))
            calculator->closeScreen();
    screen->closeScreen();
    // The warning box comes after the exercise has closed and before the next screen shows.
    if (entry.warning != LeaveWarning::None)
        showMessage(leaveWarningText(entry.warning), QStringLiteral("Even opletten !"),
                    BoxIcon::Warning);
    showScreen(QString::fromLatin1(entry.next));
}

namespace {
// Opens an information screen afresh, writes the code into it and hides the screen that asked.
void openWithCode(Form* screen, const QString& infoName, int codeValue) {
    // Closing an open copy first means the code written below lands in a fresh screen, not one
    // still showing an earlier state.
    if (Form* old = screens().find(infoName))
        old->closeScreen(); // an information screen always starts afresh
    Form* info = screens().show(infoName);
    if (!info)
        return;
    if (auto* code = info->findChild<QLineEdit*>(QStringLiteral("txtKeuze")))
        code->setText(QString::number(codeValue));
    screen->hide();
}
} // namespace

void openInformation(Form* screen, const ExerciseEntry& entry) {
    openWithCode(screen, QString::fromLatin1(entry.infoScreen), entry.infoCode);
}

void openCheatSheet(Form* screen, int code) {
    // A code of zero or less names no drill, so nothing opens and the drill stays on view.
    if (code > 0)
        openWithCode(screen, QStringLiteral("frmSchaal0"), code);
}

void returnFromInformation(Form* infoScreen, const QString& codeText) {
    const int code = static_cast<int>(DutchNumbers::leadingValue(codeText));
    // The cheat sheet maps a code over all drills; any other information screen maps it within its
    // own name.
    const ExerciseEntry* entry = infoScreen->objectName() == QLatin1String("frmSchaal0")
                                     ? exerciseForCheatSheetCode(code)
                                     : exerciseForInfoCode(infoScreen->objectName(), code);
    // The exercise is looked up, not made anew, since opening information only hid it; if it is
    // gone the menu shows instead.
    Form* exercise = entry ? screens().find(QString::fromLatin1(entry->name)) : nullptr;
    if (exercise)
        exercise->showScreen();
    else
        screens().show(QStringLiteral("frmMenu"));
    // The information screen closes only after the next screen is shown, so a window is on view
    // throughout.
    infoScreen->closeScreen();
}

} // namespace Navigation
