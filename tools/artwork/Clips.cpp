/*
 * Synthesises the six interface sounds into sample buffers and writes them as WAV files. Each clip
 * function starts from silence of a fixed length, adds tones, glides, ticks or filtered noise,
 * then fades the edges and normalises to a peak. writeClips runs each maker from a table and
 * writes the result at kClipRate. It attempts every file and returns false if any write failed.
 */
#include "Clips.h"

#include "WavWriter.h"

#include <cmath>
#include <numbers>

namespace {
// Standard MIDI tuning: key 69 is 440 Hz and each key is one semitone. Key 84 gives 440 ·
// 2^(15/12) ≈ 1046.5 Hz.
double noteFrequency(int midiKey) {
    return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0);
}

// A band-pass filter whose centre may move from sample to sample.
class BandPass {
  public:
    // The low and band state carry over between calls, so one instance must filter one continuous
    // stream in sample order. damping sets how wide the band is: a smaller value gives a narrower,
    // more ringing band.
    explicit BandPass(double damping) : damping_(damping) {}
    float run(float in, double centre) {
        // The tuning coefficient is recomputed on every sample so that the centre can sweep while
        // the stored state carries on smoothly.
        const double f = 2.0 * std::sin(std::numbers::pi * centre / kClipRate);
        low_ += f * band_;
        const double high = in - low_ - damping_ * band_;
        band_ += f * high;
        return float(band_);
    }

  private:
    double damping_;
    double low_ = 0.0;
    double band_ = 0.0;
};

// A short metallic tick with a puff of noise, one tooth of the register's rattle.
void addTick(Samples& out, double start, double frequency, double amplitude, Noise& noise) {
    addTone(out, start, frequency, {{1.0, amplitude, 0.006}, {1.7, amplitude * 0.5, 0.004}},
            0.0005);
    // The noise puff lasts 4 ms from the tick's start sample. It fades linearly to zero and is cut
    // off at the end of the buffer.
    const size_t first = size_t(std::lround(start * kClipRate));
    const size_t length = size_t(0.004 * kClipRate);
    for (size_t i = 0; i < length && first + i < out.size(); ++i)
        out[first + i] += float(amplitude * 0.6 * noise.next() * (1.0 - double(i) / length));
}
} // namespace

Samples rightAnswerClip() {
    Samples out = silence(0.72);
    // The +12 below lifts each key an octave. The four notes start 85 ms apart, and the last one
    // rings twice as long to close the chime.
    const int keys[] = {72, 76, 79, 84}; // C, E, G and the octave above
    for (int i = 0; i < 4; ++i) {
        const double ring = i == 3 ? 0.28 : 0.14;
        addTone(out, 0.085 * i, noteFrequency(keys[i] + 12),
                {{1.0, 1.0, ring}, {2.0, 0.3, ring * 0.5}, {3.0, 0.12, ring * 0.3}});
    }
    fadeEdges(out, 0.003, 0.06);
    normalise(out, 0.75f);
    return out;
}

Samples wrongAnswerClip() {
    Samples out = silence(0.52);
    const std::vector<Partial> soft{{1.0, 1.0, 0.16}, {2.0, 0.25, 0.07}, {3.0, 0.1, 0.04}};
    addTone(out, 0.0, noteFrequency(58), soft, 0.01); // B flat
    // The second, lower tone starts at 0.19 s and decays a little more slowly than the first.
    addTone(out, 0.19, noteFrequency(53), {{1.0, 1.0, 0.22}, {2.0, 0.25, 0.09}, {3.0, 0.1, 0.05}},
            0.01); // F below
    fadeEdges(out, 0.004, 0.08);
    normalise(out, 0.7f);
    return out;
}

Samples clickClip() {
    Samples out = silence(0.03);
    // The noise generator gets a fixed seed, as do the other noise clips.
    Noise noise(0x6B6C);
    addTick(out, 0.0, 3200.0, 0.8, noise);
    fadeEdges(out, 0.0005, 0.008);
    normalise(out, 0.6f);
    return out;
}

Samples blipClip() {
    Samples out = silence(0.08);
    addGlide(out, 0.0, 0.08, 880.0, 1480.0, 0.8);
    fadeEdges(out, 0.002, 0.01);
    normalise(out, 0.6f);
    return out;
}

Samples whooshClip() {
    Samples out = silence(0.4);
    Noise noise(0x5748);
    BandPass filter(0.6);
    for (size_t i = 0; i < out.size(); ++i) {
        // x runs from 0 to 1 over the clip. arch rises from 0 to 1 at the middle and back to 0.
        // Squaring it shapes the loudness, and its 1.5 power moves the filter centre: at x = 0.5
        // the centre is 450 + 2600 · 0.8 = 2530 Hz.
        const double x = double(i) / double(out.size());
        const double arch = std::sin(std::numbers::pi * x);
        const double centre = 450.0 + 2600.0 * std::pow(arch, 1.5) * (0.6 + 0.4 * x);
        out[i] = float(filter.run(noise.next(), centre) * arch * arch);
    }
    fadeEdges(out, 0.01, 0.03);
    normalise(out, 0.7f);
    return out;
}

Samples cashRegisterClip() {
    Samples out = silence(0.72);
    Noise noise(0x4B41);
    // Seven ticks 22 ms apart. The pitch cycles 2300, 2450, 2600 Hz and the loudness alternates
    // 0.8 and 0.95, so the rattle is not mechanically even.
    for (int i = 0; i < 7; ++i) // the drawer's rattle
        addTick(out, 0.004 + 0.022 * i, 2300.0 + 150.0 * (i % 3), 0.8 + 0.15 * (i % 2), noise);
    addTone(out, 0.15, 110.0, {{1.0, 0.9, 0.05}, {2.3, 0.4, 0.03}}, 0.002); // the drawer hits home
    // The partial ratios are not whole numbers, which gives a bell-like clang rather than a
    // musical note. It is played twice, 30 ms apart, at two pitches.
    const std::vector<Partial> bell{{1.0, 1.0, 0.32},
                                    {2.01, 0.55, 0.22},
                                    {2.76, 0.45, 0.16},
                                    {4.07, 0.25, 0.1},
                                    {5.43, 0.15, 0.06}};
    addTone(out, 0.17, 1760.0, bell, 0.001);
    addTone(out, 0.2, 2217.0, bell, 0.001);
    fadeEdges(out, 0.001, 0.09);
    normalise(out, 0.8f);
    return out;
}

bool writeClips(const QString& folder) {
    const struct {
        const char* name;
        Samples (*make)();
    } clips[] = {{"goed.wav", rightAnswerClip}, {"fout.wav", wrongAnswerClip},
                 {"klik.wav", clickClip},       {"blip.wav", blipClip},
                 {"whoosh.wav", whooshClip},    {"kassa.wav", cashRegisterClip}};
    bool ok = true;
    for (const auto& clip : clips)
        ok = writeWav(clip.make(), kClipRate, folder + "/" + clip.name) && ok;
    return ok;
}
