/*
 * Builds mono sample buffers at kClipRate: silence creates one, the add functions mix into it in
 * place, and fadeEdges and normalise shape it. Times given in seconds are rounded to sample
 * positions.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Xorshift with shifts 13, 17 and 5; zero seeds are replaced because zero stays zero. The low 24
// bits over 2²³, minus 1, span -1 to just under 1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ & 0xFFFFFF) / float(0x800000) - 1.0f;
}

Samples silence(double seconds) {
    return Samples(size_t(std::lround(seconds * kClipRate)), 0.0f);
}

void addTone(Samples& out, double start, double frequency, const std::vector<Partial>& partials,
             double attack) {
    const size_t first = size_t(std::lround(start * kClipRate));
    // Sounds from start to the buffer's end after a linear rise over attack seconds; a start past
    // the end adds nothing.
    for (size_t i = first; i < out.size(); ++i) {
        const double t = double(i - first) / kClipRate;
        const double rise = std::min(1.0, t / attack);
        double v = 0.0;
        for (const Partial& p : partials)
            v += p.amplitude * std::exp(-t / p.decay) *
                 std::sin(2.0 * std::numbers::pi * frequency * p.ratio * t);
        out[i] += float(rise * v);
    }
}

void addGlide(Samples& out, double start, double length, double from, double to, double amplitude) {
    const size_t first = size_t(std::lround(start * kClipRate));
    const size_t count = size_t(std::lround(length * kClipRate));
    double phase = 0.0;
    for (size_t n = 0; n < count && first + n < out.size(); ++n) {
        const double x = double(n) / double(count);
        // From 400 to 800 Hz the midpoint is 400 × √2 ≈ 566 Hz. Accumulating the phase keeps the
        // wave continuous as the pitch changes.
        const double frequency = from * std::pow(to / from, x);
        phase += 2.0 * std::numbers::pi * frequency / kClipRate;
        const double envelope = std::sin(std::numbers::pi * x);
        out[first + n] += float(amplitude * envelope * std::sin(phase));
    }
}

void fadeEdges(Samples& out, double fadeIn, double fadeOut) {
    const size_t in = std::min(out.size(), size_t(fadeIn * kClipRate));
    const size_t outLength = std::min(out.size(), size_t(fadeOut * kClipRate));
    for (size_t i = 0; i < in; ++i)
        out[i] *= float(i) / float(in);
    for (size_t i = 0; i < outLength; ++i)
        out[out.size() - 1 - i] *= float(i) / float(outLength);
}

void normalise(Samples& out, float peak) {
    float loudest = 0.0f;
    for (float s : out)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer is left unchanged.
    if (loudest <= 0.0f)
        return;
    const float gain = peak / loudest;
    for (float& s : out)
        s *= gain;
}
