// Turns a tune sheet into a MIDI file: the melody as written, the accompaniment from the
// chords and the style's pattern.
#include "Accompaniment.h"
#include "MidiWriter.h"
#include "Notation.h"
#include "Tune.h"

#include <algorithm>
#include <string>

namespace {
// Channel 9 is the General MIDI percussion channel, counting from zero.
enum Channel {
    MelodyChannel = 0,
    DoublingChannel = 1,
    ChordChannel = 2,
    BassChannel = 3,
    ExtraChannel = 4,
    DrumChannel = 9
};

int channelOf(Role role) {
    switch (role) {
    case Role::Perc:
        return DrumChannel;
    case Role::Sparkle:
        return ExtraChannel;
    case Role::Chord:
    case Role::NewChord:
        return ChordChannel;
    default:
        // Every role not listed above, the bass included, plays on the bass channel.
        return BassChannel; // the left hand too, in the Piano style
    }
}

// Linear search over half-open spans [tick, tick + length); the first match wins. Returns null for
// a tick that falls in no chord.
const Chord* chordAt(const std::vector<Chord>& chords, uint32_t tick) {
    for (const Chord& c : chords)
        if (tick >= c.tick && tick < c.tick + c.length)
            return &c;
    return nullptr;
}

// A pointer is null when its voice is left out, and callers skip null tracks.
struct Tracks {
    MidiTrack* melody = nullptr;
    MidiTrack* doubling = nullptr;
    MidiTrack* chords = nullptr;
    MidiTrack* bass = nullptr;
    MidiTrack* extra = nullptr;
    MidiTrack* drums = nullptr;
};

// A negative program leaves the voice out. Controllers 7, 10 and 91 are the standard MIDI volume,
// pan and reverb send.
MidiTrack* addVoice(MidiFile& file, const Voice& voice, int channel, const char* name) {
    if (voice.program < 0)
        return nullptr;
    MidiTrack& track = file.addTrack();
    track.name(name);
    track.program(channel, voice.program);
    track.controller(channel, 7, voice.volume);
    track.controller(channel, 10, voice.pan);
    track.controller(channel, 91, 40); // a little reverb
    return &track;
}

void playMelody(const TuneSheet& tune, const std::vector<Note>& notes, uint32_t barTicks,
                MidiTrack* track, const Voice& voice, int channel, double loudness) {
    if (!track)
        return;
    // Ticks in one beat: for a beat unit of 8 this is half of kTicksPerQuarter.
    const uint32_t beatTicks = 4 * kTicksPerQuarter / uint32_t(tune.beatUnit);
    for (const Note& n : notes) {
        // Staccato notes last at most half a unit, but never less than 60 ticks. Other notes lose
        // a tenth of their length, capped at 24 ticks, so that repeated notes are heard apart: 480
        // gives 456, and 120 gives 108.
        const uint32_t shortNote = std::max<uint32_t>(60, uint32_t(tune.unitTicks) / 2);
        const uint32_t length = n.staccato ? std::min(n.length, shortNote)
                                           : n.length - std::min<uint32_t>(24, n.length / 10);
        // Bar downbeats get 94, other beats 88 and off-beats 84, all then scaled by loudness. For
        // the doubling voice, 94 × 0.72 becomes 67.
        int velocity = 84;
        if (n.tick % barTicks == 0)
            velocity += 10;
        else if (n.tick % beatTicks == 0)
            velocity += 4;
        track->note(n.tick, length, channel, n.key + voice.transpose, int(velocity * loudness));
    }
}

// Plays the style's pattern under the chords from `start` to `end`. From `finalBar` on only
// what falls on the bar's first beat sounds, held to the end: the tune closes on its home chord.
void accompany(const TuneSheet& tune, const std::vector<Chord>& chords, uint32_t start,
               uint32_t end, uint32_t barTicks, uint32_t finalBar, const Tracks& tracks) {
    const Pattern pattern = patternFor(tune.style);
    // The pattern repeats every pattern.length ticks from start. Steps that land at or past end
    // are dropped.
    for (uint32_t cycle = start; cycle < end; cycle += pattern.length) {
        for (const Step& step : pattern.steps) {
            const uint32_t tick = cycle + step.offset;
            const Chord* chord = chordAt(chords, tick);
            // NewChord steps sound only on the tick where their chord begins.
            if (tick >= end || !chord || (step.role == Role::NewChord && chord->tick != tick))
                continue;
            uint32_t stop = tick + step.length;
            if (tick >= finalBar) {
                if (tick % barTicks != 0 || step.role == Role::Perc || step.role == Role::Sparkle)
                    continue;
                stop = end;
            }
            // A note never sounds past its chord or the section's end.
            stop = std::min({stop, chord->tick + chord->length, end});
            const int channel = channelOf(step.role);
            MidiTrack* track = channel == DrumChannel    ? tracks.drums
                               : channel == ExtraChannel ? tracks.extra
                               : channel == ChordChannel ? tracks.chords
                                                         : tracks.bass;
            if (!track)
                continue;
            for (int key : keysOf(*chord, step, tick, barTicks))
                track->note(tick, stop - tick, channel, key, step.velocity);
        }
    }
}

// Splits on single spaces and drops empty words, so "A  A+ B" gives {"A", "A+", "B"}.
std::vector<std::string> formOf(const char* form) {
    std::vector<std::string> out;
    std::string word;
    for (const char* p = form;; ++p) {
        if (*p == ' ' || *p == '\0') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
            if (*p == '\0')
                break;
        } else {
            word += *p;
        }
    }
    return out;
}
} // namespace

ArrangedTune arrange(const TuneSheet& tune) {
    ArrangedTune result;
    // Beats times ticks per beat: 3/4 gives 3 × kTicksPerQuarter, and 6/8 gives the same.
    const uint32_t barTicks = uint32_t(tune.beats) * 4 * kTicksPerQuarter / uint32_t(tune.beatUnit);
    const Timing timing{uint32_t(tune.unitTicks), barTicks};

    MidiFile file(kTicksPerQuarter);
    MidiTrack& conductor = file.addTrack();
    conductor.name(tune.title);
    conductor.tempo(0, tune.quarterBpm);
    conductor.timeSignature(0, tune.beats, tune.beatUnit);
    Tracks tracks;
    tracks.melody = addVoice(file, tune.melody, MelodyChannel, "melodie");
    tracks.doubling = addVoice(file, tune.doubling, DoublingChannel, "tweede stem");
    tracks.chords = addVoice(file, tune.chords, ChordChannel, "akkoorden");
    tracks.bass = addVoice(file, tune.bass, BassChannel, "bas");
    tracks.extra = addVoice(file, tune.extra, ExtraChannel, "druppels");
    // Only the Tiptoe style gets a drum track. In other styles, Perc steps find a null track and
    // are skipped.
    if (tune.style == Style::Tiptoe) {
        tracks.drums = &file.addTrack();
        tracks.drums->name("slagwerk");
        tracks.drums->controller(DrumChannel, 7, 90);
    }

    // Read every section of the form first, so the last bar is known before playing.
    struct Part {
        std::vector<Note> notes;
        std::vector<Chord> chords;
        uint32_t start;
        uint32_t end;
        bool doubled;
    };
    std::vector<Part> parts;
    uint32_t tick = 0;
    for (std::string name : formOf(tune.form)) {
        // A trailing '+' marks a section that the doubling voice plays as well. The '+' is removed
        // before the name is looked up.
        Part part{{}, {}, tick, tick, !name.empty() && name.back() == '+'};
        if (part.doubled)
            name.pop_back();
        const auto section = std::find_if(tune.sections.begin(), tune.sections.end(),
                                          [&](const Section& s) { return name == s.name; });
        if (section == tune.sections.end()) {
            result.error = QString("%1: no section %2").arg(tune.file, name.c_str());
            return result;
        }
        QString error;
        // Melody and chords are parsed from the same start tick and must cover the same number of
        // bars. A section with no bars is an error too, and the result then comes back without
        // bytes.
        const int bars = parseMelody(section->melody, timing, tick, part.notes, error);
        const int chordBars =
            bars < 0 ? -1 : parseChords(section->chords, timing, tick, part.chords, error);
        if (bars <= 0 || chordBars != bars) {
            result.error = QString("%1, section %2: %3")
                               .arg(tune.file, name.c_str(),
                                    error.isEmpty() ? "chords and melody differ in bars" : error);
            return result;
        }
        // The next section starts after whole bars, whatever notes were written.
        part.end = tick = tick + uint32_t(bars) * barTicks;
        parts.push_back(std::move(part));
    }
    // Start tick of the last bar of the whole form, which accompany uses for the closing chord.
    const uint32_t finalBar = tick - barTicks;
    for (const Part& part : parts) {
        playMelody(tune, part.notes, barTicks, tracks.melody, tune.melody, MelodyChannel, 1.0);
        if (part.doubled)
            playMelody(tune, part.notes, barTicks, tracks.doubling, tune.doubling, DoublingChannel,
                       0.72);
        accompany(tune, part.chords, part.start, part.end, barTicks, finalBar, tracks);
    }
    // Every track ends at the same tick, so the file lasts exactly as long as the form.
    for (MidiTrack* t : {&conductor, tracks.melody, tracks.doubling, tracks.chords, tracks.bass,
                         tracks.extra, tracks.drums})
        if (t)
            t->endAt(tick);
    result.bytes = file.bytes();
    // Ticks become quarters, then minutes at the tempo. For example, 32 bars of 4/4 at 120 give
    // 128 quarters, or 64 seconds.
    result.seconds = double(tick) / kTicksPerQuarter * 60.0 / tune.quarterBpm;
    return result;
}
