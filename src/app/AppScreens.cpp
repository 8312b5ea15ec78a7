#include "app/AppScreens.h"

#include "app/frmEinde.h"
#include "app/frmGebruik.h"
#include "app/frmIntro.h"
#include "app/frmMenu.h"
#include "app/frmScore.h"
#include "calculator/frmRekenapparaat.h"
#include "exercises/choice/ChoiceScreens.h"
#include "exercises/figures/ContentSortExercise.h"
#include "exercises/figures/FigureMeasureExercise.h"
#include "exercises/figures/RectangleAreaExercise.h"
#include "exercises/instruments/InstrumentScreens.h"
#include "exercises/money/EightCoinPayment.h"
#include "exercises/ordering/OrderingScreens.h"
#include "exercises/percent/PercentScreens.h"
#include "exercises/time/TimeScreens.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "info/CheatSheetScreen.h"
#include "info/InfoPages.h"
#include "info/LadderScreens.h"
#include "screens/ScreenRegistry.h"

void registerScreens() {
    ScreenRegistry& r = screens();
    r.setFactory(QStringLiteral("frmIntro"), [] { return new frmIntro; });
    r.setFactory(QStringLiteral("frmMenu"), [] { return new frmMenu; });
    r.setFactory(QStringLiteral("frmGebruik"), [] { return new frmGebruik; });
    r.setFactory(QStringLiteral("frmScore"), [] { return new frmScore; });
    r.setFactory(QStringLiteral("frmEinde"), [] { return new frmEinde; });

    // Every exercise screen, by its kind.
    registerTypedScreens();
    registerPercentScreens();
    registerTimeScreens();
    registerMoneyScreens();
    registerChoiceScreens();
    registerFigureMeasureScreens();
    registerRectangleAreaScreen();
    registerContentSortScreen();
    registerOrderingScreens();
    registerInstrumentScreens();
    registerLadderScreens();
    registerCalculator();
    registerCheatSheet();
    registerInfoPages();
}
