#pragma once
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <vector>

// One track of a standard MIDI file; events may be added in any order.
class MidiTrack {
  public:
    void name(const QString& text);
    void tempo(uint32_t tick, double quarterBpm);
    void timeSignature(uint32_t tick, int numerator, int denominator);
    void program(int channel, int program);
    void controller(int channel, int number, int value);
    void note(uint32_t tick, uint32_t length, int channel, int key, int velocity);
    void endAt(uint32_t tick) { end_ = std::max(end_, tick); }

    QByteArray bytes() const; // the MTrk chunk

  private:
    enum Order { Meta, Setup, NoteOff, NoteOn };
    struct Event {
        uint32_t tick;
        Order order;
        QByteArray data;
    };
    void add(uint32_t tick, Order order, QByteArray data);

    std::vector<Event> events_;
    uint32_t end_ = 0;
};

// A format 1 file: the first track carries tempo and metre, the others the instruments.
class MidiFile {
  public:
    explicit MidiFile(int ticksPerQuarter) : ticksPerQuarter_(ticksPerQuarter) {}
    MidiTrack& addTrack() { return tracks_.emplace_back(); }
    QByteArray bytes() const;
    bool save(const QString& path) const;

  private:
    int ticksPerQuarter_;
    std::deque<MidiTrack> tracks_;
};
