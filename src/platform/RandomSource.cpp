/*
 * Seeds a 64-bit Mersenne Twister once from the clock's milliseconds and draws uniform doubles in
 * [0, 1) from it.
 */
#include "platform/RandomSource.h"

#include "platform/Clock.h"

void SystemRandom::seedFromClock() {
    if (seeded_)
        return;
    engine_.seed(static_cast<std::uint64_t>(clock_.msecsSinceEpoch()));
    seeded_ = true;
}

double SystemRandom::next() {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return unit(engine_);
}
