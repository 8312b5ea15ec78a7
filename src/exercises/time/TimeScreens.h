#pragma once

// Puts the time exercise screens in the registry in place of their stand-ins.
void registerTimeScreens();
