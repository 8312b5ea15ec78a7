/*
 * Builds the bytes of a standard MIDI file. MidiTrack collects events, each with a tick and an
 * Order rank, in any order. Its bytes() sorts them, writes the gaps between them as
 * variable-length deltas, and ends the track at the latest tick seen. MidiFile keeps its tracks in
 * a deque, so a reference returned by addTrack stays valid as more tracks are added. Its bytes()
 * writes the MThd header and then each track chunk in order, and save writes the whole file in one
 * commit through QSaveFile.
 */
#include "MidiWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
// Writes a MIDI variable-length quantity: seven bits per byte, most significant group first, with
// the top bit set on every byte but the last. For example, 200 gives low group 0x48, then 1 is
// left, giving 0x81, so the output is 0x81 0x48.
void putVariable(QByteArray& out, uint32_t value) {
    char bytes[5];
    int n = 0;
    bytes[n++] = char(value & 0x7F);
    while (value >>= 7)
        bytes[n++] = char((value & 0x7F) | 0x80);
    while (n > 0)
        out.append(bytes[--n]);
}

void putBigEndian(QByteArray& out, uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xFF));
}

char data7(int value) {
    return char(std::clamp(value, 0, 127));
}

char status(int kind, int channel) {
    return char(kind | std::clamp(channel, 0, 15));
}

QByteArray message(std::initializer_list<char> bytes) {
    return QByteArray(bytes.begin(), qsizetype(bytes.size()));
}
} // namespace

void MidiTrack::add(uint32_t tick, Order order, QByteArray data) {
    events_.push_back({tick, order, std::move(data)});
    end_ = std::max(end_, tick);
}

void MidiTrack::name(const QString& text) {
    const QByteArray latin = text.toLatin1().left(120);
    QByteArray data("\xFF\x03", 2);
    data.append(char(latin.size()));
    data.append(latin);
    add(0, Meta, data);
}

void MidiTrack::tempo(uint32_t tick, double quarterBpm) {
    // Converts to microseconds per quarter note, the unit of the tempo meta event. For example,
    // 120 bpm gives 500000, which fits the three bytes written below.
    const uint32_t micros = uint32_t(std::lround(60'000'000.0 / quarterBpm));
    QByteArray data("\xFF\x51\x03", 3);
    putBigEndian(data, micros, 3);
    add(tick, Meta, data);
}

void MidiTrack::timeSignature(uint32_t tick, int numerator, int denominator) {
    // The denominator is stored as a power of two, so 8 becomes 3. A denominator that is not a
    // power of two is rounded up to the next one.
    int power = 0;
    while ((1 << power) < denominator)
        ++power;
    QByteArray data("\xFF\x58\x04", 3);
    data.append(char(numerator));
    data.append(char(power));
    data.append(char(24));
    data.append(char(8));
    add(tick, Meta, data);
}

void MidiTrack::program(int channel, int program) {
    add(0, Setup, message({status(0xC0, channel), data7(program)}));
}

void MidiTrack::controller(int channel, int number, int value) {
    add(0, Setup, message({status(0xB0, channel), data7(number), data7(value)}));
}

void MidiTrack::note(uint32_t tick, uint32_t length, int channel, int key, int velocity) {
    if (length == 0 || key < 0 || key > 127)
        return;
    // Velocity is raised to at least 1, because a note-on with velocity 0 is read as a note-off.
    add(tick, NoteOn, message({status(0x90, channel), data7(key), data7(std::max(velocity, 1))}));
    add(tick + length, NoteOff, message({status(0x80, channel), data7(key), char(64)}));
}

QByteArray MidiTrack::bytes() const {
    std::vector<Event> sorted = events_;
    // At equal ticks the Order enum ranks Meta, then Setup, then NoteOff, then NoteOn. A note
    // ending on the same key where the next one starts is therefore released before it sounds
    // again.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray body;
    uint32_t now = 0;
    for (const Event& e : sorted) {
        putVariable(body, e.tick - now);
        now = e.tick;
        body.append(e.data);
    }
    // add and endAt keep end_ at or above every event tick, so this last delta cannot wrap around.
    putVariable(body, end_ - now);
    body.append("\xFF\x2F\x00", 3);

    QByteArray chunk("MTrk");
    putBigEndian(chunk, uint32_t(body.size()), 4);
    return chunk + body;
}

QByteArray MidiFile::bytes() const {
    QByteArray out("MThd");
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2); // format 1
    putBigEndian(out, uint32_t(tracks_.size()), 2);
    putBigEndian(out, uint32_t(ticksPerQuarter_), 2);
    for (const MidiTrack& track : tracks_)
        out.append(track.bytes());
    return out;
}

bool MidiFile::save(const QString& path) const {
    // Creates the target folder first, because QSaveFile cannot open a file in a missing
    // directory.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = bytes();
    return file.write(data) == data.size() && file.commit();
}
