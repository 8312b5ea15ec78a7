#pragma once
#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// The short text notation the tunes are written in.
//
// Melody: tokens separated by blanks, "|" between bars (each bar must be full). A note is a
// letter A-G, an optional "#" or "b", an octave (C4 is middle C), an optional ":n" length in
// units (default 1) and an optional "." for staccato: "F#5", "Bb4:3", "G5.". "r:n" is a rest
// and "-:n" lengthens the note before it.
//
// Chords: one group per bar, groups separated by "|"; the chords of a group share the bar
// equally. A chord is a root with an optional "m", "7", "m7" or "dim": "D | G A | Em".

struct Note {
    uint32_t tick = 0;
    uint32_t length = 0;
    int key = 0; // MIDI key number
    bool staccato = false;
};

struct Chord {
    uint32_t tick = 0;
    uint32_t length = 0;
    int root = 0;               // pitch class, C = 0
    std::vector<int> intervals; // semitones above the root, the root (0) first
};

struct Timing {
    uint32_t unitTicks; // ticks of one melody unit
    uint32_t barTicks;
};

// Both return the number of bars read, or -1 with `error` set.
int parseMelody(std::string_view text, const Timing& timing, uint32_t start, std::vector<Note>& out,
                QString& error);
int parseChords(std::string_view text, const Timing& timing, uint32_t start,
                std::vector<Chord>& out, QString& error);
