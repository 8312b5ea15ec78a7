// The clip check that stands before the mixer. Every clip it lets through is also loaded by the
// mixer, on SDL's dummy driver: a clip we pass that the mixer cannot load is a fault of the check.
#include "FuzzTarget.h"
#include "platform/WavFileCheck.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdlib>

namespace {
bool mixerOpen = false;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixerOpen = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) == 0; // open for the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!WavFileCheck::isPlayable(data, size) || !mixerOpen)
        return 0;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(data, int(size)), 1);
    if (!chunk)
        __builtin_trap();
    Mix_FreeChunk(chunk);
    return 0;
}
