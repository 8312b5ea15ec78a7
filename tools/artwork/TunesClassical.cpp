// Two quiet pieces in the classical manner: a small symphony movement for flute and strings,
// and a gentle piano piece with broken chords.
#include "Tunes.h"

namespace {
constexpr int kEighth = 240;
constexpr int kPiano = 0, kFlute = 73, kOboe = 68, kStrings = 48, kPizzicato = 45;
} // namespace

TuneSheet littleSymphony() {
    const std::string opening =
        "D5:2 G5:2 B5:2 A5 G5 | F#5:2 A5:2 D5:4 | E5:2 G5 F#5 E5:2 C6:2 | B5:2 A5 G5 A5:4 | "
        "D5:2 G5:2 B5:2 A5 G5 | F#5:2 A5:2 C6:2 B5 A5 | ";
    return {
        .file = "ballet.mid",
        .title = "kleine symfonie",
        .quarterBpm = 112.0,
        .beats = 4,
        .beatUnit = 4,
        .unitTicks = kEighth,
        .style = Style::Classical,
        .melody = {kFlute, 0, 100, 64},
        .doubling = {kOboe, 0, 78, 80},
        .chords = {kStrings, 0, 78, 44},
        .bass = {kPizzicato, 0, 96, 70},
        .sections = {{"A", (opening + "C6:2 A5:2 G5:2 F#5:2 | A5:4 F#5:2 r:2"),
                      "G | D | C Am | G D | G | D7 | Am D | D"},
                     {"A2", (opening + "C6:2 A5:2 F#5:2 A5:2 | G5:6 r:2"),
                      "G | D | C Am | G D | G | D7 | Am D | G"},
                     {"B",
                      "A5 B5 A5 G5 F#5 G5 A5 F#5 | G5 A5 G5 F#5 E5 F#5 G5 E5 | "
                      "F#5 G5 F#5 E5 D5 E5 F#5 D5 | E5:2 A4:2 C#5:2 E5:2 | B5:2 G5:2 E5:2 G5:2 | "
                      "A5:2 F#5:2 D5:2 F#5:2 | E5 G5 C6 E5 D5 F#5 A5 F#5 | F#4:2 A4:2 D5:2 C5:2",
                      "D | A7 | D | A | Em | D | C D | D7"}},
        .form = "A A2 B A2+"};
}

TuneSheet pianoPiece() {
    const std::string question = "E5:4 D5 C5 | B4:2 C5:2 D5:2 | C5:4 B4 A4 | B4:6 | ";
    return {.file = "furelise2.mid",
            .title = "piano-muziek",
            .quarterBpm = 88.0,
            .beats = 3,
            .beatUnit = 4,
            .unitTicks = kEighth,
            .style = Style::Piano,
            .melody = {kPiano, 0, 100, 60},
            .bass = {kPiano, 0, 84, 68},
            .sections = {{"A",
                          (question + "E5:4 D5 C5 | F5:2 E5:2 D5:2 | C5:2 B4:2 G#4:2 | "
                                      "A4:6"),
                          "Am | E7 | Am | E | Am | Dm | Am E E | Am"},
                         {"A2",
                          (question + "A5:4 G5 F5 | E5:2 D5:2 C5:2 | B4:2 D5:2 G#4:2 | "
                                      "A4:6"),
                          "Am | E7 | Am | E | F | Am | E7 | Am"},
                         {"B",
                          "G5:2 E5:2 C5:2 | F5:2 D5:2 B4:2 | E5:2 C5:2 G4:2 | D5:4 r:2 | "
                          "A5:2 F5:2 D5:2 | G5:2 E5:2 C5:2 | F5:2 D5:2 B4:2 | E5:2 D5:2 B4:2",
                          "C | G7 | C | G | Dm | C | Dm | E7"}},
            .form = "A A2 B A2"};
}
