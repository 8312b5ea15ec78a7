/*
 * Plays WAV clips held in memory through SDL_mixer on one channel, and falls back to SDL's dummy
 * driver when no real device opens. open() starts the mixer only when no other SdlAudio holds it.
 * It records this in the file-wide mixerOpen flag, which mixerIsOpen() also reports to the MIDI
 * player. startClip() is the shared path: it checks the bytes, frees the previous chunk, then
 * loads and starts the new one. playSync() then polls until the clip ends or a deadline passes.
 */
#include "platform/SdlAudio.h"

#include "platform/WavFileCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {
constexpr int ClipChannel = 0;
constexpr int PollMs = 5;
constexpr int SlackMs = 500; // beyond the clip's own length, in case the device stalls
// Clips are made at 22050 Hz; tunes synthesised at that rate cost half the work of 44100 Hz.
constexpr int kFrequency = 22050;
const char* const SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Shared by every SdlAudio: the object whose mixer started sets it and its destructor clears it,
// so a second object made meanwhile stays silent.
bool mixerOpen = false;

bool initAndOpen() {
    if (SDL_Init(SDL_INIT_AUDIO) != 0)
        return false;
    return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

void closeDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// How long the chunk lasts at the mixer's output format, in milliseconds.
Uint32 chunkLengthMs(const Mix_Chunk* chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec gives 0 when no audio is open, and the real format may differ from what was
    // asked. For example, 22050 Hz with 2 channels of 16 bits gives 88200 bytes a second, so a
    // 44100-byte chunk lasts 500 ms.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return 0;
    const Uint32 bytesPerSecond =
        Uint32(frequency) * Uint32(channels) * (SDL_AUDIO_BITSIZE(format) / 8);
    if (bytesPerSecond == 0)
        return 0;
    return Uint32((Uint64(chunk->alen) * 1000) / bytesPerSecond);
}
} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    std::unique_ptr<SdlAudio> audio(new SdlAudio);
    if (!mixerOpen)
        audio->open_ = audio->startMixer();
    return audio;
}

bool SdlAudio::startMixer() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!initAndOpen()) {
        // Closes whatever the failed attempt left half open before retrying on the dummy driver.
        closeDevice();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!initAndOpen()) {
            closeDevice();
            SDL_Quit();
            return false;
        }
    }
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = QString::fromUtf8(name ? name : "");
    Mix_SetSoundFonts(SoundFont);
    Mix_Init(MIX_INIT_MID);
    mixerOpen = true;
    return true;
}

SdlAudio::~SdlAudio() {
    if (!open_)
        return;
    // Playback halts before the chunk is freed, so the mixer reads no freed samples.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    releaseChunk();
    closeDevice();
    Mix_Quit();
    SDL_Quit();
    mixerOpen = false;
}

bool SdlAudio::mixerIsOpen() {
    return mixerOpen;
}

void SdlAudio::releaseChunk() {
    if (!chunk_)
        return;
    Mix_HaltChannel(ClipChannel);
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

// Cuts off the clip that still plays and starts this one; null when nothing could start.
Mix_Chunk* SdlAudio::startClip(const QByteArray& wav) {
    if (!open_ || !WavFileCheck::isPlayable(reinterpret_cast<const std::uint8_t*>(wav.constData()),
                                            std::size_t(wav.size())))
        return nullptr;
    releaseChunk();
    SDL_RWops* source = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!source)
        return nullptr;
    // The 1 hands the RWops to SDL_mixer, which frees it when loading ends.
    chunk_ = Mix_LoadWAV_RW(source, 1);
    if (!chunk_)
        return nullptr;
    if (Mix_PlayChannel(ClipChannel, chunk_, 0) < 0) {
        releaseChunk();
        return nullptr;
    }
    return chunk_;
}

void SdlAudio::playSync(const QByteArray& wav) {
    Mix_Chunk* chunk = startClip(wav);
    if (!chunk)
        return;
    // A 500 ms clip waits at most 1000 ms, polling every 5 ms. When its length cannot be worked
    // out, the slack alone bounds the wait.
    const Uint32 deadline = SDL_GetTicks() + chunkLengthMs(chunk) + SlackMs;
    while (Mix_Playing(ClipChannel) && SDL_GetTicks() < deadline)
        SDL_Delay(PollMs);
    releaseChunk();
}

void SdlAudio::playAsync(const QByteArray& wav) {
    startClip(wav);
}
