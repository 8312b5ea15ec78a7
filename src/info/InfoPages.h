#pragma once

// Registers the time and money ladders and the six explanation pages with the screen registry,
// in place of their stand-ins.
void registerInfoPages();
