#pragma once

// Puts the unit-choice and conversion-grid screens in the registry in place of their stand-ins.
void registerChoiceScreens();
