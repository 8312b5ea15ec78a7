#pragma once

// A disabled control takes no mouse: no press, release, double click, move, hover, enter or
// drop reaches it or anything that watches it. Every screen gets this rule when it is made;
// calling it again does nothing.
void guardDisabledControls();
