#include "exercises/time/TimeScreens.h"

#include "exercises/time/ClockPhraseExercise.h"
#include "exercises/time/DigitalClockExercise.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "exercises/time/WeekdayCalendarExercise.h"
#include "screens/FrameOptions.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

namespace {
template <class Screen> void registerScreen(const char* name) {
    const QString screen = QString::fromLatin1(name);
    const ExerciseEntry* entry = findExercise(screen);
    const FrameOptions* options = frameOptions(screen);
    if (!entry || !options)
        return;
    screens().setFactory(screen, [entry, options] { return new Screen(*entry, *options); });
}
} // namespace

void registerTimeScreens() {
    registerScreen<frmTijd1>("frmTijd1");
    registerScreen<frmTijd2>("frmTijd2");
    registerScreen<frmTijd3>("frmTijd3");
    registerScreen<frmTijd5>("frmTijd5");
}
