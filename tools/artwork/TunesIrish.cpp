// Three dance tunes in the Irish manner: a jig, a reel and a polka, each in two eight-bar
// parts played twice, ending on the home note so the tune can start again.
#include "Tunes.h"

namespace {
constexpr int kEighth = 240;
constexpr int kSixteenth = 120;

constexpr int kFiddle = 110, kFlute = 73, kAccordion = 21, kBanjo = 105;
constexpr int kSteelGuitar = 25, kAcousticBass = 32;
} // namespace

TuneSheet irishJig() {
    return {.file = "wilucome.mid",
            .title = "Iers deuntje 1",
            .quarterBpm = 174.0,
            .beats = 6,
            .beatUnit = 8,
            .unitTicks = kEighth,
            .style = Style::Jig,
            .melody = {kFiddle, 0, 100, 64},
            .doubling = {kFlute, 0, 82, 84},
            .chords = {kSteelGuitar, 0, 80, 44},
            .bass = {kAcousticBass, 0, 96, 60},
            .sections = {{"A",
                          "F#4 A4 D5 D5:2 E5 | F#5 E5 D5 E5 C#5 A4 | B4 G4 B4 A4 F#4 A4 | "
                          "G4 F#4 E4 E4 F#4 G4 | F#4 A4 D5 D5:2 E5 | F#5 G5 A5 G5 F#5 E5 | "
                          "D5 B4 G4 A4 C#5 E5 | D5:2 A4 D5:3",
                          "D | D A | G D | Em A7 | D | D A7 | G A | D"},
                         {"B",
                          "A5 F#5 A5 A5 F#5 D5 | G5 E5 G5 G5 E5 C#5 | D5 C#5 D5 B4 A4 G4 | "
                          "F#4 A4 D5 C#5 B4 A4 | A5 F#5 A5 A5 F#5 D5 | B5 G5 B5 B5 A5 G5 | "
                          "F#5 D5 F#5 E5 C#5 A4 | D5:2 A4 D5:3",
                          "D | Em A7 | D G | D A | D | G | D A7 | D"}},
            .form = "A A B B A+ A+ B+ B+"};
}

TuneSheet irishReel() {
    return {.file = "highreel.mid",
            .title = "Iers deuntje 3",
            .quarterBpm = 190.0,
            .beats = 4,
            .beatUnit = 4,
            .unitTicks = kEighth,
            .style = Style::Reel,
            .melody = {kAccordion, 0, 96, 64},
            .doubling = {kBanjo, 0, 84, 86},
            .chords = {kSteelGuitar, 0, 78, 42},
            .bass = {kAcousticBass, 0, 96, 60},
            .sections =
                {{"A",
                  "G4:2 B4 G4 D5 G4 B4 G4 | A4:2 C5 A4 E5 A4 C5 A4 | G4:2 B4 G4 D5 G4 B4 D5 | "
                  "E5 D5 C5 B4 A4 G4 F#4 A4 | G4:2 B4 G4 D5 G4 B4 G4 | A4:2 C5 A4 E5 A4 C5 E5 | "
                  "D5 B4 G4 B4 C5 A4 F#4 A4 | B4 D5 A4 F#4 G4:4",
                  "G | Am | G | C D | G | Am | G D7 | G D G G"},
                 {"B",
                  "G5 F#5 G5 A5 G5 F#5 E5 D5 | E5:2 C5 E5 D5 B4 A4 G4 | "
                  "F#4 A4 D5 A4 F#4 A4 D5 F#5 | G5 F#5 E5 D5 C5 B4 A4 F#4 | "
                  "G5 F#5 G5 A5 G5 F#5 E5 D5 | E5 G5 C6 G5 E5 C5 A4 C5 | "
                  "G4 B4 D5 G5 F#5 D5 A4 F#4 | B4 D5 A4 F#4 G4:4",
                  "G | C G | D | C D7 | G | C Am | G D | G D G G"}},
            .form = "A A+ B B+"};
}

TuneSheet irishPolka() {
    // A bright flute an octave up, like a tin whistle.
    return {
        .file = "pipeswed.mid",
        .title = "Iers deuntje 2",
        .quarterBpm = 126.0,
        .beats = 2,
        .beatUnit = 4,
        .unitTicks = kSixteenth,
        .style = Style::Polka,
        .melody = {kFlute, 12, 92, 64},
        .doubling = {kAccordion, 0, 72, 84},
        .chords = {kSteelGuitar, 0, 80, 42},
        .bass = {kAcousticBass, 0, 96, 60},
        .sections = {{"A",
                      "A4:2 D5:2 D5:2 E5 F#5 | F#5:2 E5 D5 E5:2 A4:2 | B4:2 E5:2 E5:2 F#5 G5 | "
                      "A5:2 G5 F#5 E5:2 D5 C#5 | A4:2 D5:2 D5:2 E5 F#5 | A5:2 F#5:2 G5:2 E5:2 | "
                      "G5 F#5 E5 D5 C#5 E5 A4 C#5 | D5:2 F#5:2 D5:4",
                      "D | D A | Em | A7 | D | D A7 | Em A | D"},
                     {"B",
                      "D5:2 F#5 A5 B5 A5 F#5 E5 | D5:2 B4:2 A4:2 F#4:2 | G4:2 B4:2 A4:2 D5:2 | "
                      "E5:2 E5 F#5 E5:2 A4:2 | D5:2 F#5 A5 B5 A5 F#5 E5 | G5:2 B5:2 A5:2 F#5:2 | "
                      "E5:2 G5 F#5 E5 D5 C#5 E5 | D5:2 A4:2 D5:4",
                      "D Bm | G D | G D | A7 | D Bm | G D | A7 | D"}},
        .form = "A A B B A+ A+ B+ B+"};
}
