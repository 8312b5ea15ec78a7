/*
 * Installs factories in the screen registry for the three percent screens and for both vat
 * screens. Each factory builds a new exercise from the entry and frame options found under the
 * screen's name. A screen whose entry, options or vat row cannot be found is left untouched in the
 * registry.
 */
#include "exercises/percent/PercentScreens.h"

#include "exercises/percent/PercentGridExercise.h"
#include "exercises/percent/PercentPictureExercise.h"
#include "exercises/percent/SaleDiscountExercise.h"
#include "exercises/percent/VatChoiceExercise.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

namespace {
template <class Screen> void registerScreen(const char* name) {
    const QString screen = QString::fromLatin1(name);
    const ExerciseEntry* entry = findExercise(screen);
    const FrameOptions* options = frameOptions(screen);
    if (!entry || !options)
        return;
    // The factory keeps only the pointers and dereferences them each time it runs, so the entry
    // and options must stay valid for as long as the registry holds the factory.
    screens().setFactory(screen, [entry, options] { return new Screen(*entry, *options); });
}
} // namespace

void registerPercentScreens() {
    registerScreen<PercentPictureExercise>("frmProcent1");
    registerScreen<PercentGridExercise>("frmProcent2");
    registerScreen<SaleDiscountExercise>("frmProcent5");
    // Both names build the same VatChoiceExercise and differ only in the VatScreen row that
    // vatScreen finds for them.
    for (const char* name : {"frmProcent3", "frmInhoudL2"}) {
        const QString screen = QString::fromLatin1(name);
        const ExerciseEntry* entry = findExercise(screen);
        const FrameOptions* options = frameOptions(screen);
        const VatScreen* vats = vatScreen(screen);
        if (!entry || !options || !vats)
            continue;
        screens().setFactory(screen, [entry, options, vats] {
            return new VatChoiceExercise(*entry, *options, *vats);
        });
    }
}
