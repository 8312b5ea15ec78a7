#pragma once

// Puts the thermometer and balance screens in the registry in place of their stand-ins.
void registerInstrumentScreens();
