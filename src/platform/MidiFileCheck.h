#pragma once
#include <cstddef>
#include <cstdint>

// Decides whether bytes are a Standard MIDI File that the synthesiser can play over and over
// without a hitch: a header chunk with a tick division, every announced track chunk within the
// bytes, every event complete with sane data, and a tune that lasts beyond its first tick.
// Anything it accepts the synthesiser's own reader accepts too; a file it turns down stays
// silent.
namespace MidiFileCheck {
// The most tracks the synthesiser plays from one file.
constexpr int MaxTracks = 128;

bool isPlayable(const std::uint8_t* data, std::size_t size);
} // namespace MidiFileCheck
