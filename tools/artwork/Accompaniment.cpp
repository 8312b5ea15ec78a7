/*
 * Gives each accompaniment style one repeating cycle of steps, and turns a step over a chord into
 * the key numbers it sounds. patternFor returns the cycle length in ticks and steps of offset,
 * length, role, argument and velocity, and keysOf says what each step plays at a tick. Each part
 * gets its own register by searching upward from a fixed floor: 40 for the bass, 45 for the
 * arpeggio, 55 for chords and 84 for sparkles. Neither function keeps any state.
 */
#include "Accompaniment.h"

#include <algorithm>

Pattern patternFor(Style style) {
    using R = Role;
    switch (style) {
    case Style::Jig:
        // Offsets are ticks from the start of the cycle, and steps may overlap, as with a bass
        // note and a chord both at 0.
        return {1440,
                {{0, 600, R::Root, 0, 72},
                 {0, 200, R::Chord, 0, 42},
                 {480, 200, R::Chord, 0, 50},
                 {720, 600, R::Fifth, 0, 66},
                 {720, 200, R::Chord, 0, 42},
                 {1200, 200, R::Chord, 0, 50}}};
    case Style::Reel:
        return {1920,
                {{0, 420, R::Root, 0, 72},
                 {480, 380, R::Chord, 0, 52},
                 {960, 420, R::Fifth, 0, 66},
                 {1440, 380, R::Chord, 0, 52}}};
    case Style::Polka:
        return {960,
                {{0, 220, R::Root, 0, 72},
                 {240, 180, R::Chord, 0, 52},
                 {480, 220, R::Fifth, 0, 66},
                 {720, 180, R::Chord, 0, 52}}};
    case Style::Waltz:
        return {
            1440,
            {{0, 440, R::Turn, 0, 72}, {480, 380, R::Chord, 0, 48}, {960, 380, R::Chord, 0, 44}}};
    case Style::Classical:
        return {1920,
                {{0, 940, R::Chord, 0, 46},
                 {960, 940, R::Chord, 0, 42},
                 {0, 400, R::Root, 0, 70},
                 {480, 400, R::Fifth, 0, 58},
                 {960, 400, R::Root, 0, 66},
                 {1440, 400, R::Fifth, 0, 58}}};
    case Style::Piano:
        return {1440,
                {{0, 1440, R::Arp, 0, 50},
                 {240, 960, R::Arp, 1, 38},
                 {480, 480, R::Arp, 2, 40},
                 {720, 720, R::Arp, 3, 42},
                 {960, 480, R::Arp, 2, 38},
                 {1200, 240, R::Arp, 1, 36}}};
    case Style::Rain:
        return {1920,
                {{0, 440, R::Root, 0, 70},
                 {960, 440, R::Fifth, 0, 64},
                 {1440, 220, R::Root, 0, 54},
                 {240, 110, R::Chord, 0, 50},
                 {720, 110, R::Chord, 0, 46},
                 {1200, 110, R::Chord, 0, 50},
                 {1680, 110, R::Chord, 0, 46},
                 {600, 300, R::Sparkle, 0, 36},
                 {1560, 300, R::Sparkle, 2, 32}}};
    case Style::Tiptoe:
        return {1920,
                {{0, 130, R::Root, 0, 78},
                 {480, 130, R::Fifth, 0, 64},
                 {960, 130, R::Root, 0, 72},
                 {1440, 130, R::Fifth, 0, 64},
                 {0, 1900, R::Chord, 0, 30},
                 {960, 940, R::NewChord, 0, 30},
                 {480, 60, R::Perc, 76, 40},
                 {1440, 60, R::Perc, 77, 40}}};
    }
    // Reached only for a style value outside the cases above: a plain cycle that plays nothing.
    return {1920, {}};
}

namespace {
// The lowest key of pitch class `pc` at or above `low`.
int keyFrom(int pc, int low) {
    // The double modulo keeps a negative difference in 0..11. For example, pc 0 and low 40 give
    // -40 % 12 = -4, then 8, so the key is 48.
    return low + ((pc - low) % 12 + 12) % 12;
}

} // namespace

std::vector<int> keysOf(const Chord& chord, const Step& step, uint32_t tick, uint32_t barTicks) {
    const int root = keyFrom(chord.root, 40);
    // Keeps the fifth at or below 52. Root 44 gives 51, but root 48 gives 43, a fourth below.
    const int fifth = root + 7 <= 52 ? root + 7 : root - 5;
    switch (step.role) {
    case Role::Root:
        return {root};
    case Role::Fifth:
        return {fifth};
    case Role::Turn:
        // Compares bar numbers, so a tick in the bar where the chord began plays the root.
        return {tick / barTicks == chord.tick / barTicks ? root : fifth};
    case Role::Chord:
    // NewChord gets the same keys as Chord here.
    case Role::NewChord: {
        std::vector<int> keys;
        for (int i : chord.intervals)
            keys.push_back(keyFrom(chord.root + i, 55));
        return keys;
    }
    case Role::Arp: {
        const int base = keyFrom(chord.root, 45);
        // Missing chord tones fall back to a major third and a fifth. Base 48 then gives the rungs
        // 48, 55, 60, 64 and 67.
        const int third = chord.intervals.size() > 1 ? chord.intervals[1] : 4;
        const int five = chord.intervals.size() > 2 ? chord.intervals[2] : 7;
        const int ladder[] = {base, base + five, base + 12, base + 12 + third, base + 12 + five};
        return {ladder[std::clamp(step.arg, 0, 4)]};
    }
    case Role::Sparkle: {
        const size_t n = chord.intervals.size();
        const size_t bar = tick / barTicks;
        // Adding the bar number moves the tone on each bar. With arg 2, bar 1 and three intervals,
        // it uses interval 0.
        return {keyFrom(chord.root + chord.intervals[(size_t(step.arg) + bar) % n], 84)};
    }
    case Role::Perc:
        return {step.arg};
    }
    return {};
}
