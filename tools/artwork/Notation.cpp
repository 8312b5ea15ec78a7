/*
 * Parses a small text notation for melodies and chords into Note and Chord records on a tick
 * timeline. words splits text at blanks and bar lines. parseMelody reads notes such as "C#4:2.",
 * rests "r" and ties "-", and checks that each bar adds up to timing.barTicks. parseChords splits
 * at bar lines and shares each bar equally among its chord symbols. Both return the number of
 * bars, or -1 with a message in error at the first fault; records already pushed into out stay
 * there.
 */
#include "Notation.h"

#include <cctype>
#include <charconv>

namespace {
bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Splits at blanks; a bar line is a word of its own even without blanks around it.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        size_t j = i;
        if (j < text.size() && text[j] == '|')
            ++j;
        else
            while (j < text.size() && !isBlank(text[j]) && text[j] != '|')
                ++j;
        if (j > i)
            out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Reads a letter with an optional sharp or flat; returns the pitch class or -1.
int pitchClass(std::string_view& word) {
    // Indexed by letter from 'A'. A following '#' adds 1 and 'b' subtracts 1, and the result wraps
    // into 0–11, so "Cb" gives −1, which becomes 11.
    static const int natural[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (word.empty() || word[0] < 'A' || word[0] > 'G')
        return -1;
    int pc = natural[word[0] - 'A'];
    word.remove_prefix(1);
    if (!word.empty() && (word[0] == '#' || word[0] == 'b')) {
        pc += word[0] == '#' ? 1 : -1;
        word.remove_prefix(1);
    }
    return (pc + 12) % 12;
}

// Reads an optional ":n" length; false when it is malformed.
bool length(std::string_view& word, int& units) {
    units = 1;
    if (word.empty() || word[0] != ':')
        return true;
    word.remove_prefix(1);
    // A missing or non-numeric count makes from_chars fail, so ":" alone or ":x" is rejected. A
    // count is accepted only from 1 to 64.
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), units);
    word.remove_prefix(size_t(end - word.data()));
    return ec == std::errc() && units > 0 && units <= 64;
}

QString describe(std::string_view word) {
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}
} // namespace

int parseMelody(std::string_view text, const Timing& timing, uint32_t start, std::vector<Note>& out,
                QString& error) {
    int bars = 0;
    uint32_t inBar = 0;
    uint32_t tick = start;
    Note* last = nullptr;
    // A bar must fill exactly barTicks. The message numbers bars from 1.
    auto closeBar = [&]() {
        if (inBar != timing.barTicks) {
            error = QString("bar %1 lasts %2 ticks, not %3")
                        .arg(bars + 1)
                        .arg(inBar)
                        .arg(timing.barTicks);
            return false;
        }
        ++bars;
        inBar = 0;
        return true;
    };
    for (std::string_view word : words(text)) {
        const std::string_view whole = word;
        if (word == "|") {
            if (!closeBar())
                return -1;
            continue;
        }
        int units = 1;
        // A rest clears last, so a tie right after a rest is rejected. A tie lengthens the
        // previous note and, like a rest, moves the tick on.
        if (word[0] == 'r' || word[0] == '-') {
            const bool tie = word[0] == '-';
            word.remove_prefix(1);
            if (!length(word, units) || !word.empty() || (tie && !last)) {
                error = "bad token " + describe(whole);
                return -1;
            }
            if (tie)
                last->length += uint32_t(units) * timing.unitTicks;
            else
                last = nullptr;
        } else {
            const int pc = pitchClass(word);
            if (pc < 0 || word.empty() || !std::isdigit(static_cast<unsigned char>(word[0]))) {
                error = "bad note " + describe(whole);
                return -1;
            }
            // The octave is a single digit, 0 to 9.
            const int octave = word[0] - '0';
            word.remove_prefix(1);
            if (!length(word, units)) {
                error = "bad length in " + describe(whole);
                return -1;
            }
            const bool staccato = !word.empty() && word[0] == '.';
            if (staccato)
                word.remove_prefix(1);
            if (!word.empty()) {
                error = "bad note " + describe(whole);
                return -1;
            }
            // B#/Cb cross the octave line by their letter, not by their pitch class.
            const int letterOctaveShift = (whole[0] == 'B' && pc == 0)    ? 1
                                          : (whole[0] == 'C' && pc == 11) ? -1
                                                                          : 0;
            out.push_back({tick, uint32_t(units) * timing.unitTicks,
                           12 * (octave + 1 + letterOctaveShift) + pc, staccato});
            last = &out.back();
        }
        tick += uint32_t(units) * timing.unitTicks;
        inBar += uint32_t(units) * timing.unitTicks;
    }
    // Notes after the last bar line must still fill a whole bar. Text with no notes returns 0
    // bars.
    if (inBar != 0 && !closeBar())
        return -1;
    return bars;
}

int parseChords(std::string_view text, const Timing& timing, uint32_t start,
                std::vector<Chord>& out, QString& error) {
    int bars = 0;
    size_t from = 0;
    // The "<=" lets the segment after the last '|' be read. An empty final segment, as after a
    // trailing '|', ends the loop, while an empty segment between two bar lines is an error.
    while (from <= text.size()) {
        size_t bar = text.find('|', from);
        if (bar == std::string_view::npos)
            bar = text.size();
        const std::vector<std::string_view> group = words(text.substr(from, bar - from));
        from = bar + 1;
        if (group.empty()) {
            if (bar == text.size())
                break;
            error = QString("bar %1 has no chord").arg(bars + 1);
            return -1;
        }
        // For example, barTicks 96 shared by 3 chords gives 32 ticks each, while 5 chords is
        // rejected.
        if (timing.barTicks % group.size() != 0) {
            error = QString("bar %1 cannot be shared by %2 chords").arg(bars + 1).arg(group.size());
            return -1;
        }
        const uint32_t share = timing.barTicks / uint32_t(group.size());
        for (size_t i = 0; i < group.size(); ++i) {
            std::string_view word = group[i];
            Chord chord;
            chord.tick = start + uint32_t(bars) * timing.barTicks + uint32_t(i) * share;
            chord.length = share;
            chord.root = pitchClass(word);
            // What is left after the root picks the intervals: "Am7" gives root 9 and intervals 0,
            // 3, 7, 10.
            if (word == "")
                chord.intervals = {0, 4, 7};
            else if (word == "m")
                chord.intervals = {0, 3, 7};
            else if (word == "7")
                chord.intervals = {0, 4, 7, 10};
            else if (word == "m7")
                chord.intervals = {0, 3, 7, 10};
            else if (word == "dim")
                chord.intervals = {0, 3, 6};
            // An unknown suffix leaves intervals empty, and a missing or bad letter leaves root
            // −1; both are rejected.
            if (chord.root < 0 || chord.intervals.empty()) {
                error = "bad chord " + describe(group[i]);
                return -1;
            }
            out.push_back(chord);
        }
        ++bars;
    }
    return bars;
}
