#pragma once

// Puts the percent screens (and the vat screen of the litres topic) in the registry in place of
// their stand-ins.
void registerPercentScreens();
