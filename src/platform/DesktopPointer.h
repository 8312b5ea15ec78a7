#pragma once

// Whether the mouse pointer stands on the bare desktop: over no window of any program. A window
// system that cannot tell of other programs' windows answers for the program's own.
bool pointerOnBareDesktop();
