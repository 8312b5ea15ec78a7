#pragma once
#include <QString>

// A player of MIDI files with the four operations the program uses.
class MidiPlayer {
public:
    static constexpr int Stopped = 0;
    static constexpr int Playing = 2;

    virtual ~MidiPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // 2 while playing, 0 when stopped; any other value is a passing state.
    virtual int playState() const = 0;
};
