/*
 * Ties eight screen names to factories in the shared registry: the time and money ladders and six
 * explanation pages. Each factory makes a new screen on each call, so every opening gets a fresh
 * window of its class.
 */
#include "info/InfoPages.h"

#include "info/ExplanationPages.h"
#include "info/MoneyLadderScreen.h"
#include "info/TimeLadderScreen.h"
#include "screens/ScreenRegistry.h"

void registerInfoPages() {
    ScreenRegistry& r = screens();
    r.setFactory(QStringLiteral("frmSchaal5"), [] { return new TimeLadderScreen; });
    r.setFactory(QStringLiteral("frmSchaal6"), [] { return new MoneyLadderScreen; });
    r.setFactory(QStringLiteral("frmSchaal0b"), [] { return new frmSchaal0b; });
    r.setFactory(QStringLiteral("frmSchaal0c"), [] { return new frmSchaal0c; });
    r.setFactory(QStringLiteral("frmSchaal5b"), [] { return new frmSchaal5b; });
    r.setFactory(QStringLiteral("frmSchaal5c"), [] { return new frmSchaal5c; });
    r.setFactory(QStringLiteral("frmSchaal7"), [] { return new frmSchaal7; });
    r.setFactory(QStringLiteral("frmSchaal8"), [] { return new frmSchaal8; });
}
