/*
 * Registers the unit-choice screens first, then the conversion-grid screens, by calling each
 * kind's own registration.
 */
#include "exercises/choice/ChoiceScreens.h"

#include "exercises/choice/ConversionGridExercise.h"
#include "exercises/choice/UnitChoiceExercise.h"

void registerChoiceScreens() {
    registerUnitChoiceScreens();
    registerGridScreens();
}
