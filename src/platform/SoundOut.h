#pragma once
#include <QByteArray>

// Plays WAV bytes held in memory.
class SoundOut {
public:
    virtual ~SoundOut() = default;
    // Plays the clip and returns when it has ended; no events are handled meanwhile.
    virtual void playSync(const QByteArray& wav) = 0;
    // Starts the clip and returns at once; a later clip cuts off one that still plays.
    virtual void playAsync(const QByteArray& wav) = 0;
};
