#pragma once
#include "Notation.h"
#include "Tune.h"

#include <cstdint>
#include <vector>

// What the accompaniment plays, step by step, for each style.

// Root: the chord's root in the bass; Fifth: its fifth; Turn: the root on the bar where a chord
// starts, the fifth on a bar that holds it on; Chord: the chord in the middle register;
// NewChord: the same, but only where a chord starts.
enum class Role { Root, Fifth, Turn, Chord, NewChord, Arp, Sparkle, Perc };

struct Step {
    uint32_t offset;
    uint32_t length;
    Role role;
    int arg; // Arp: rung of the ladder; Sparkle: chord tone; Perc: drum key
    int velocity;
};

struct Pattern {
    uint32_t length;
    std::vector<Step> steps;
};

// One cycle of a style's accompaniment; the cycle repeats for as long as the music lasts.
Pattern patternFor(Style style);

// The keys a step plays over `chord` at `tick`.
std::vector<int> keysOf(const Chord& chord, const Step& step, uint32_t tick, uint32_t barTicks);
