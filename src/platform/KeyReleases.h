#pragma once
#include <QtGlobal>
#include <optional>

// When the window system last let go of each key, as it told the program: heard before the
// program hands the key to any of its windows, so also where it went to a window that a box has
// blocked, which hears nothing of it. X tells a held key's repeat as a release and a press at one
// moment; the press may reach the box while its release went to the screen beneath.
namespace KeyReleases {

// Starts listening to the window system, once; where it is not X, nothing is heard.
void listen();
// The window system's time (ms) the key with that native code was last let go.
std::optional<quint64> lastAt(quint32 nativeKey);
// A key let go, as the window system tells it.
void heard(quint32 nativeKey, quint64 time);

} // namespace KeyReleases
