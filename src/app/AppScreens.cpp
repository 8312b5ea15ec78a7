/*
 * Registers with the shared screen registry a factory for each screen the program can open by
 * name: the five application screens here, and the exercise, ladder, calculator, cheat-sheet and
 * information screens through their own register functions.
 */
#include "app/AppScreens.h"

#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "app/frmMenu.h"
#include "app/frmScore.h"
#include "calculator/frmRekenapparaat.h"
#include "exercises/ExerciseScreens.h"
#include "info/CheatSheetScreen.h"
#include "info/InfoPages.h"
#include "info/LadderScreens.h"
#include "screens/ScreenRegistry.h"

// Must run before the first screens().show or find, since the registry finds screens only by the
// names set here.
void registerScreens() {
    ScreenRegistry& r = screens();
    r.setFactory(QStringLiteral("frmIntro"), [] { return new frmIntro; });
    r.setFactory(QStringLiteral("frmMenu"), [] { return new frmMenu; });
    r.setFactory(QStringLiteral("frmGebruik"), [] { return new frmGebruik; });
    r.setFactory(QStringLiteral("frmScore"), [] { return new frmScore; });
    r.setFactory(QStringLiteral("frmEinde"), [] { return new frmEinde; });

    registerExerciseScreens();
    registerLadderScreens();
    registerCalculator();
    registerCheatSheet();
    registerInfoPages();
}
