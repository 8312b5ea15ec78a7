#pragma once
#include <QString>

class MidiPlayer;

// The background music: every music button of every screen acts on the menu's one player.
// Without a player installed every procedure does nothing.
namespace Muziek {
// The menu installs its player when it loads and removes it (nullptr) when it closes.
void setPlayer(MidiPlayer* player);
MidiPlayer* player();

// The path of tune 1 to 8 in the Geluid folder below the current directory; empty otherwise.
QString tunePath(int tune);

// The default tune, "pipeswed.mid": set the file name, play.
void StartDefaultMusic();
// Stops a playing tune, plays a stopped one again; does nothing while the player is busy.
void ToggleMusic();
// Stop, set the tune's file name, play. Tunes outside 1 to 8 do nothing.
void PlayTune(int tune);

void PlayTune1();
void PlayTune2();
void PlayTune3();
void PlayTune4();
void PlayTune5();
void PlayTune6();
void PlayTune7();
void PlayTune8();
} // namespace Muziek
