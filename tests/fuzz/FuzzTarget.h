#pragma once
// What every fuzz target defines: one call per input, its bytes borrowed for the call. The same
// targets are built with libFuzzer (bench/fuzz.sh) and with the replay main (ctest).
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Called once before the first input, when a target defines it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
