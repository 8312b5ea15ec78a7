// Three tunes with a story: a German waltz, a cheerful rain dance and a tiptoeing detective
// tune, each ending on its home chord so it can start again.
#include "Tunes.h"

namespace {
constexpr int kEighth = 240;
constexpr int kCelesta = 8, kGlockenspiel = 9, kVibraphone = 11, kMarimba = 12, kAccordion = 21;
constexpr int kAcousticBass = 32, kPizzicato = 45, kSoftStrings = 49, kTuba = 58;
constexpr int kBassoon = 70, kClarinet = 71;
} // namespace

TuneSheet waltz() {
    return {.file = "duits.mid",
            .title = "even dansen ?",
            .quarterBpm = 168.0,
            .beats = 3,
            .beatUnit = 4,
            .unitTicks = kEighth,
            .style = Style::Waltz,
            .melody = {kClarinet, 0, 100, 64},
            .doubling = {kGlockenspiel, 12, 64, 84},
            .chords = {kAccordion, 0, 72, 44},
            .bass = {kTuba, 0, 100, 64},
            .sections =
                {{"A",
                  "C5:2 F5:2 A5:2 | A5:4 F5:2 | E5:2 G5:2 Bb5:2 | Bb5:4 G5:2 | G5:2 E5:2 C5:2 | "
                  "G5:2 F5:2 E5:2 | F5:2 A5:2 C6:2 | A5:4 r:2 | D5:2 F5:2 Bb5:2 | "
                  "Bb5:2 D6:2 Bb5:2 | A5:2 F5:2 C5:2 | A5:2 G5:2 F5:2 | G5:2 A5:2 Bb5:2 | "
                  "C6:2 Bb5:2 G5:2 | E5:2 G5:2 Bb5:2 | F5:4 r:2",
                  "F | F | C7 | C7 | C7 | C7 | F | F | Bb | Bb | F | F | Gm | C7 | C7 | F"},
                 {"B",
                  "D5:2 F5:2 Bb5:2 | Bb5:2 A5:2 G5:2 | F5:2 Eb5:2 C5:2 | F5:4 r:2 | "
                  "Eb5:2 F5:2 G5:2 | A5:2 C6:2 A5:2 | Bb5:2 D6:2 F5:2 | Bb5:4 r:2 | "
                  "D5:2 F5:2 Bb5:2 | D6:2 C6:2 Bb5:2 | A5:2 G5:2 F5:2 | C5:2 D5:2 E5:2 | "
                  "F5:2 G5:2 A5:2 | Bb5:2 A5:2 G5:2 | G5:2 Bb5:2 E5:2 | F5:4 r:2",
                  "Bb | Gm | F7 | F7 | Eb | F7 | Bb | Bb | Bb | Bb | F | C7 | F | C7 | C7 | F"}},
            .form = "A B A+"};
}

TuneSheet rainDance() {
    return {.file = "singingrain.mid",
            .title = "regendansje",
            .quarterBpm = 112.0,
            .beats = 4,
            .beatUnit = 4,
            .unitTicks = kEighth,
            .style = Style::Rain,
            .melody = {kVibraphone, 0, 100, 64},
            .doubling = {kMarimba, 0, 80, 80},
            .chords = {kPizzicato, 0, 80, 44},
            .bass = {kAcousticBass, 0, 96, 60},
            .extra = {kCelesta, 0, 70, 94},
            .sections =
                {{"A",
                  "G5. G5. E5. r C5:2 D5 E5 | F5. F5. D5. r B4:2 C5 D5 | E5 G5 C6 G5 E5 G5 C6:2 | "
                  "A5:3 G5 F5:2 E5 D5 | G5. G5. E5. r C5:2 D5 E5 | A5. A5. F5. r D5:2 E5 F5 | "
                  "E5:2 F5 E5 D5:2 G4:2 | C5:4 r:4",
                  "C | G7 | C | F G7 | C | Dm | C G7 | C"},
                 {"B",
                  "F5:2 A5:2 C6:2 A5:2 | G5:2 E5:2 C5:2 E5:2 | D5 E5 F5 A5 G5:2 F5:2 | "
                  "E5:3 D5 C5:4 | F5:2 A5:2 C6:2 D6:2 | C6:2 B5 A5 G5:2 E5:2 | "
                  "F5 E5 D5 F5 E5:2 D5:2 | C5:4 r:4",
                  "F | C | Dm G7 | C | F Dm | Am C | Dm G7 | C"}},
            .form = "A A B A+"};
}

TuneSheet tiptoe() {
    return {.file = "mission.mid",
            .title = "spannend",
            .quarterBpm = 126.0,
            .beats = 4,
            .beatUnit = 4,
            .unitTicks = kEighth,
            .style = Style::Tiptoe,
            .melody = {kBassoon, -12, 110, 64},
            .doubling = {kClarinet, 0, 76, 80},
            .chords = {kSoftStrings, 0, 62, 44},
            .bass = {kPizzicato, 0, 100, 64},
            .sections =
                {{"A",
                  "r:2 D5. E5. F5:2 E5. D5. | C#5:2 D5. E5. A4:4 | r:2 D5. E5. F5:2 G5. A5. | "
                  "Bb5:3 A5 G5:2 F5. E5. | r:2 A5. A5. Bb5:2 A5. G5. | F5:2 E5. D5. E5:4 | "
                  "r:2 D5. F5. A5:2 C#5:2 | D5:2 r:2 A4. r D4. r",
                  "Dm | A7 | Dm | Gm A7 | Dm Gm | Dm A7 | Dm A7 | Dm"},
                 {"B",
                  "F5:4 E5:2 D5:2 | C5:4 D5:2 E5:2 | F5:4 G5:2 A5:2 | A5:6 r:2 | "
                  "Bb5:2 A5. G5. A5:2 G5. F5. | G5:2 F5. E5. F5:2 E5. D5. | E5:2 C#5:2 E5:2 G5:2 | "
                  "D5:2 r:2 A4. r D4. r",
                  "Bb | C | Dm | A7 | Gm Dm | Gm Dm | A7 | Dm"}},
            .form = "A A B A+"};
}
