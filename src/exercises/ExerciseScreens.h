#pragma once

// Tells the registry how to make every exercise screen of the screen table.
void registerExerciseScreens();
