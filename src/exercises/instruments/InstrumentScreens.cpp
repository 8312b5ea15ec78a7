/*
 * Registers a factory for each of the three instrument screens under its screen code; a screen
 * whose exercise entry or frame options cannot be found gets no factory.
 */
#include "exercises/instruments/InstrumentScreens.h"

#include "exercises/instruments/BalanceOrderingExercise.h"
#include "exercises/instruments/ThermometerChoiceExercise.h"
#include "exercises/instruments/ThermometerSettingExercise.h"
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
    // The factory keeps only the two pointers, so the entry and options must outlive it; each call
    // builds a new screen from them.
    screens().setFactory(screen, [entry, options] { return new Screen(*entry, *options); });
}
} // namespace

void registerInstrumentScreens() {
    registerScreen<ThermometerSettingExercise>("frmTemperatuur1");
    registerScreen<ThermometerChoiceExercise>("frmTemperatuur2");
    registerScreen<BalanceOrderingExercise>("frmMassa2");
}
