#pragma once

// Tells the registry how to make every screen of the program.
void registerScreens();
