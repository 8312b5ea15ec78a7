#pragma once
#include <cstddef>
#include <cstdint>

// Decides whether bytes are a clip the mixer can play as it is: a RIFF WAVE file with a format
// chunk of plain PCM (mono or stereo, 8 or 16 bits, 8000 to 48000 samples a second) and a data
// chunk of at least one frame that lies wholly within the bytes. A clip it turns down is silent;
// so a damaged clip can neither take the mixer's memory nor hold up the screen that waits for it.
namespace WavFileCheck {
bool isPlayable(const std::uint8_t* data, std::size_t size);
} // namespace WavFileCheck
