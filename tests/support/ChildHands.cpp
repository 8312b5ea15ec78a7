/*
 * Finds controls by name among the screen's children and acts on them through WindowSystem,
 * TestHelpers or QTest key clicks. All actions but letGo first check that the control is usable,
 * shown and enabled, and otherwise return without acting, so a missing name is harmless.
 */
#include "ChildHands.h"

#include "TestHelpers.h"
#include "WindowSystem.h"

#include "exercises/frame/ExerciseForm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace ChildHands {

QWidget* named(ExerciseForm* form, const QString& name) {
    return form->findChild<QWidget*>(name);
}

// The number fills the %1 of the name, so "cmdKnop_%1" with 3 looks for "cmdKnop_3".
QWidget* numbered(ExerciseForm* form, const char* name, int number) {
    return named(form, QString::fromLatin1(name).arg(number));
}

QString captionOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

bool usable(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled();
}

void click(QWidget* control) {
    if (usable(control))
        WindowSystem::clickOn(control);
}

void doubleClick(QWidget* control) {
    if (!usable(control))
        return;
    WindowSystem hands;
    hands.clicks(WindowSystem::middleOf(control));
}

void typeInto(ExerciseForm* form, const char* box, const QString& text) {
    auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(box));
    if (usable(edit))
        QTest::keyClicks(edit, text);
}

// Only the piece carried must be usable; the target need only exist.
void dragOnto(QWidget* from, QWidget* onto) {
    if (usable(from) && onto)
        TestHelpers::dragWithMouse(from, onto);
}

void pressOn(QWidget* control) {
    if (usable(control))
        WindowSystem::pressOn(control);
}

// Only null is checked, so a held control that is hidden or disabled meanwhile still gets its
// release.
void letGo(QWidget* control) {
    if (control)
        WindowSystem::releaseOn(control);
}

} // namespace ChildHands
