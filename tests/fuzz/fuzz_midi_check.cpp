// The tune check that stands before the synthesiser. Every tune it lets through is also handed to
// the synthesiser's own player, looping as the program plays it: a tune that the player cannot
// load, or that ends on its first tick, would spin there for ever, which the fuzzer sees as a hang
// and the replay as a failed test.
#include "FuzzTarget.h"
#include "platform/MidiFileCheck.h"

#include <fluidsynth.h>
#include <initializer_list>

namespace {
fluid_synth_t* synth = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    synth = new_fluid_synth(settings); // lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!MidiFileCheck::isPlayable(data, size) || !synth)
        return 0;
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add_mem(player, data, size);
    fluid_player_set_loop(player, -1);
    fluid_player_play(player);
    short block[2 * 64];
    fluid_synth_write_s16(synth, 64, block, 0, 2, block, 1, 2);
    if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING)
        __builtin_trap();
    delete_fluid_player(player);
    fluid_synth_system_reset(synth);
    return 0;
}
