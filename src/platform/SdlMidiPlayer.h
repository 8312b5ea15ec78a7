#pragma once
#include "platform/MidiPlayer.h"

#include <QByteArray>
#include <atomic>
#include <mutex>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

// Background tunes: a FluidSynth synthesiser with the small General MIDI soundfont, rendered into
// the mixer's music stream. Instruments are loaded only when a tune asks for them, which keeps
// the memory of a playing tune small. Needs SdlAudio opened first and must go before it; without
// audio every operation does nothing.
//
// A tune is read and checked before the synthesiser sees it, so a damaged file is silent rather
// than retried without end. The GUI thread never waits on synthesis for more than one block:
// the play state is an atomic flag, and the audio thread gives up a block (silence) rather than
// wait while the GUI thread swaps the tune.
class SdlMidiPlayer : public MidiPlayer {
  public:
    SdlMidiPlayer();
    ~SdlMidiPlayer() override;
    SdlMidiPlayer(const SdlMidiPlayer&) = delete;
    SdlMidiPlayer& operator=(const SdlMidiPlayer&) = delete;

    // Reads and checks the tune; a missing or unplayable file leaves nothing to play.
    void setFileName(const QString& path) override;
    // Plays the tune from its start, over and over.
    void play() override;
    void stop() override;
    int playState() const override;

  private:
    static void render(void* self, unsigned char* stream, int length);
    void dropPlayer();

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr; // guarded by mutex_: the audio thread renders it
    std::mutex mutex_;
    std::atomic<bool> playing_ = false;
    QByteArray tune_; // the checked bytes of the tune, empty when there is nothing to play
};
