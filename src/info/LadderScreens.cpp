#include "info/LadderScreens.h"

#include "app/ScreenRegistry.h"
#include "app/StandInExercise.h"
#include "info/EquivalenceLadderScreen.h"
#include "info/UnitLadderScreen.h"
#include "ui/Controls.h"

namespace {
// Holds the place of a page that the ladders lead on to; it carries the ladder's code too.
class StandInPage : public StandInInformation {
  public:
    explicit StandInPage(const QString& name) : StandInInformation(name) {
        makeHiddenValue(this, QStringLiteral("txtForm"), QStringLiteral("0"));
    }
};
} // namespace

void registerLadderScreens() {
    ScreenRegistry& r = screens();
    for (const UnitLadderConfig& c : unitLadderConfigs())
        r.setFactory(QString::fromLatin1(c.name), [&c] { return new UnitLadderScreen(c); });
    for (const EquivalenceLadderConfig& c : equivalenceLadderConfigs())
        r.setFactory(QString::fromLatin1(c.name), [&c] { return new EquivalenceLadderScreen(c); });
    // The pages that the ladders and the time ladder lead on to.
    for (const char* page : {"frmSchaal0b", "frmSchaal0c", "frmSchaal5b"}) {
        const QString name = QString::fromLatin1(page);
        if (!r.knows(name))
            r.setFactory(name, [name] { return new StandInPage(name); });
    }
}
