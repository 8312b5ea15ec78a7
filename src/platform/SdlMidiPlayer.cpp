/*
 * Drives FluidSynth from SDL_mixer's music hook: the constructor builds a synthesiser at the
 * mixer's own sample rate and hooks render(), which the audio thread calls for every block. play()
 * and stop() replace or drop the fluid player under mutex_, while render() only tries that lock,
 * so a swap costs at most one block. When the mixer is closed or the soundfont fails to load,
 * synth_ stays null and every method returns at once.
 */
#include "platform/SdlMidiPlayer.h"

#include "platform/FileReads.h"
#include "platform/MidiFileCheck.h"
#include "platform/SdlAudio.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

namespace {
const char* const kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Our tunes are a few kilobytes; a file beyond this is not one of them.
constexpr qint64 MaxTuneBytes = 4 * 1024 * 1024;

// The mixer's output must be 16-bit stereo for the synthesiser to write into it.
bool mixerTakesStereo16(int* frequency) {
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(frequency, &format, &channels) != 0 && format == AUDIO_S16SYS &&
           channels == 2;
}

void quietLog() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}
} // namespace

SdlMidiPlayer::SdlMidiPlayer() {
    int frequency = 0;
    // The synthesiser runs at the rate the mixer actually opened with, so tunes keep their true
    // pitch and speed.
    if (!SdlAudio::mixerIsOpen() || !mixerTakesStereo16(&frequency))
        return;
    quietLog();
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", frequency);
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    fluid_settings_setint(settings_, "synth.reverb.active", 0);
    fluid_settings_setint(settings_, "synth.chorus.active", 0);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    synth_ = new_fluid_synth(settings_);
    // Every failure path frees what was made and leaves synth_ null, the flag every other method
    // tests.
    if (!synth_ || fluid_synth_sfload(synth_, kSoundFont, 1) == FLUID_FAILED) {
        if (synth_)
            delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
        synth_ = nullptr;
        settings_ = nullptr;
        return;
    }
    Mix_HookMusic(&SdlMidiPlayer::render, this);
}

SdlMidiPlayer::~SdlMidiPlayer() {
    if (!synth_)
        return;
    // Unhooked first, so the audio thread stops calling render() before the synthesiser it writes
    // with is deleted.
    if (SdlAudio::mixerIsOpen())
        Mix_HookMusic(nullptr, nullptr);
    {
        std::lock_guard lock(mutex_);
        dropPlayer();
    }
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

void SdlMidiPlayer::render(void* self, unsigned char* stream, int length) {
    auto* me = static_cast<SdlMidiPlayer*>(self);
    // The mixer hands over a silent block: while the GUI thread swaps the tune it stays silent.
    std::unique_lock lock(me->mutex_, std::try_to_lock);
    if (!lock.owns_lock())
        return;
    // Stereo 16-bit frames, left and right interleaved; silence when no tune plays.
    fluid_synth_write_s16(me->synth_, length / 4, stream, 0, 2, stream, 1, 2);
}

// Callers hold mutex_. All sounds are switched off as well, so no note the stopped player started
// keeps sounding.
void SdlMidiPlayer::dropPlayer() {
    playing_ = false;
    if (!player_)
        return;
    fluid_player_stop(player_);
    delete_fluid_player(player_);
    player_ = nullptr;
    fluid_synth_all_sounds_off(synth_, -1);
}

void SdlMidiPlayer::setFileName(const QString& path) {
    // Cleared first, so any failure below leaves nothing to play rather than the previous tune.
    tune_.clear();
    if (!FileReads::stamp(path).isFile)
        return;
    const std::optional<QByteArray> bytes = FileReads::bytes(path, MaxTuneBytes);
    if (bytes &&
        MidiFileCheck::isPlayable(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                  std::size_t(bytes->size())))
        tune_ = *bytes;
}

void SdlMidiPlayer::play() {
    if (!synth_ || tune_.isEmpty())
        return;
    std::lock_guard lock(mutex_);
    dropPlayer();
    player_ = new_fluid_player(synth_);
    if (!player_)
        return;
    if (fluid_player_add_mem(player_, tune_.constData(), std::size_t(tune_.size())) != FLUID_OK) {
        delete_fluid_player(player_);
        player_ = nullptr;
        return;
    }
    // -1 loops without end; playing_ turns true only when the start succeeded.
    fluid_player_set_loop(player_, -1);
    playing_ = fluid_player_play(player_) == FLUID_OK;
}

void SdlMidiPlayer::stop() {
    if (!synth_)
        return;
    std::lock_guard lock(mutex_);
    dropPlayer();
}

int SdlMidiPlayer::playState() const {
    return playing_ ? Playing : Stopped;
}
