/*
 * Runs the program under the fixture's fakes but swaps in the real Qt message boxes and help
 * viewer for the run, putting the fakes back at the end. The constructor opens the menu and, for a
 * named screen, hides the menu and shows that screen instead.
 */
#include "ProgramRun.h"

#include "TestHelpers.h"

#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"

ProgramRun::ProgramRun(const QString& screen, WindowSystem::Desktop desktop) : hands(desktop) {
    // A fixed sequence, so each run draws the same numbers.
    app.fakes.random.values = {0.3, 0.7, 0.55, 0.1, 0.9, 0.45};
    seams().messageBoxes = &boxes;
    seams().helpViewer = &help;
    menu = app.openMenu();
    if (!screen.isEmpty()) {
        menu->hide();
        form = qobject_cast<ExerciseForm*>(screens().show(screen));
    }
    hands.answerBoxesWithEnter();
}

ProgramRun::~ProgramRun() {
    // app is destroyed after this body runs, so its fakes are still alive when the seams point
    // back at them.
    seams().messageBoxes = &app.fakes.boxes;
    seams().helpViewer = &app.fakes.help;
}

// Returns false without a click when the window or control is missing, hidden or disabled. After a
// click, settle lets the queued events run.
bool ProgramRun::click(const char* name, const char* window) {
    QWidget* in = window ? screens().find(QString::fromLatin1(window)) : TestHelpers::shownScreen();
    QWidget* control = in ? in->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled())
        return false;
    hands.click(WindowSystem::middleOf(control));
    AppFixture::settle();
    return true;
}
