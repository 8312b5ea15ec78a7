#pragma once

// A key the window system hands to a window of the program while a box blocks that window goes
// to the box. The box is what the child sees: a child who types on as a box comes types before
// the window system gives the box the keys, and to the window beneath, the program would lose
// what was typed there. At the box the key does what it does there (Enter answers it), and what
// the box keeps for the window beneath it (KeptTyping) is kept.
namespace KeysToTheBox {

// Starts handing such keys over, once; before it the program drops them.
void handOver();

} // namespace KeysToTheBox
