/*
 * Registers a factory for each time screen under its screen code, taking the exercise entry and
 * frame options found for that code; a code that lacks either is skipped and its registry entry
 * stays as it was. Each factory builds a new screen from the found entry and options.
 */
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
    // The lambda keeps the found pointers, so they must stay valid for as long as the factory can
    // run.
    screens().setFactory(screen, [entry, options] { return new Screen(*entry, *options); });
}
} // namespace

void registerTimeScreens() {
    registerScreen<ClockPhraseExercise>("frmTijd1");
    registerScreen<TimeWordProblemExercise>("frmTijd2");
    registerScreen<WeekdayCalendarExercise>("frmTijd3");
    registerScreen<DigitalClockExercise>("frmTijd5");
}
