#pragma once
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

// How the accompaniment moves under the melody.
enum class Style {
    Jig,       // 6/8: bass on the beats, a chord on each beat's last eighth
    Reel,      // 4/4: bass on 1 and 3, chords on 2 and 4
    Polka,     // 2/4: bass on the beats, chords on the off-beats
    Waltz,     // 3/4: bass on 1, chords on 2 and 3
    Classical, // 4/4: held string chords over a plucked bass
    Piano,     // 3/4: broken chords in the left hand
    Rain,      // 4/4: plucked off-beat chords, bass and a few high droplets
    Tiptoe,    // 4/4: plucked staccato bass, soft held chords and a wood block
};

// One instrument of a tune; a program of -1 leaves the part out.
struct Voice {
    int program = -1; // General MIDI program, 0-based
    int transpose = 0;
    int volume = 100;
    int pan = 64;
};

struct Section {
    std::string name;
    std::string melody; // see Notation.h
    std::string chords;
};

struct TuneSheet {
    const char* file;
    const char* title;
    double quarterBpm;
    int beats; // time signature, e.g. 6/8 is 6 and 8
    int beatUnit;
    int unitTicks; // ticks of one melody unit at 480 ticks a quarter
    Style style;
    Voice melody = {};
    Voice doubling = {}; // joins the melody in sections marked with "+" in the form
    Voice chords = {};
    Voice bass = {};
    Voice extra = {}; // the high droplets of the Rain style
    std::vector<Section> sections;
    const char* form; // section names separated by blanks, e.g. "A A B B A+ A+ B+ B+"
};

constexpr int kTicksPerQuarter = 480;

struct ArrangedTune {
    QByteArray bytes;
    double seconds = 0.0;
    QString error; // empty when the tune was arranged
};

ArrangedTune arrange(const TuneSheet& tune);
