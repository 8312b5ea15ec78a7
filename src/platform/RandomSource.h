#pragma once
#include <cstdint>
#include <random>

// The program's one generator of random numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Seeds the generator from the clock the first time; later calls leave it running.
    virtual void seedFromClock() = 0;
    // A number in [0, 1).
    virtual double next() = 0;
};

class Clock;

class SystemRandom : public RandomSource {
public:
    explicit SystemRandom(const Clock& clock) : clock_(clock) {}
    void seedFromClock() override;
    double next() override;

private:
    const Clock& clock_;
    bool seeded_ = false;
    std::mt19937_64 engine_;
};
