#pragma once
#include <cstdint>
#include <vector>

// Small building blocks for the sound clips. All clips are mono at this rate.
constexpr int kClipRate = 22050;

using Samples = std::vector<float>;

// A repeatable noise source, so every build makes the same bytes.
class Noise {
  public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float next(); // -1..1

  private:
    uint32_t state_;
};

Samples silence(double seconds);

// Adds a tone that starts at `start` seconds: partials at `frequency` times each ratio, each
// fading out exponentially with its own time constant, after a short attack.
struct Partial {
    double ratio;
    double amplitude;
    double decay; // seconds to fall to about a third
};
void addTone(Samples& out, double start, double frequency, const std::vector<Partial>& partials,
             double attack = 0.004);

// Adds a tone whose frequency glides exponentially from `from` to `to` over `length` seconds,
// shaped by a rise-and-fall envelope.
void addGlide(Samples& out, double start, double length, double from, double to, double amplitude);

// Softens the first and last moments so the clip never clicks when it starts or stops.
void fadeEdges(Samples& out, double fadeIn, double fadeOut);

// Scales so the loudest sample reaches `peak`.
void normalise(Samples& out, float peak);
