#pragma once

// Registers the unit ladder screens and the two equivalence ladders with the screen registry,
// and stand-ins for the explanation pages they lead to while those are not there yet.
void registerLadderScreens();
