#pragma once
#include "platform/MidiPlayer.h"

typedef struct _Mix_Music Mix_Music;

// Background tunes through the mixer's music stream (MIDI via FluidSynth). Needs SdlAudio
// opened first and must go before it; without audio every operation does nothing.
class SdlMidiPlayer : public MidiPlayer {
  public:
    SdlMidiPlayer() = default;
    ~SdlMidiPlayer() override;
    SdlMidiPlayer(const SdlMidiPlayer&) = delete;
    SdlMidiPlayer& operator=(const SdlMidiPlayer&) = delete;

    // Loads the tune; a missing or broken file leaves nothing to play.
    void setFileName(const QString& path) override;
    // Plays the tune from its start, over and over.
    void play() override;
    void stop() override;
    int playState() const override;

  private:
    void release();

    Mix_Music* music_ = nullptr;
};
