#pragma once

// Puts the nine ordering screens in the registry in place of their stand-ins.
void registerOrderingScreens();
