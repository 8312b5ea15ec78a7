#pragma once
#include "platform/SoundOut.h"

#include <QString>
#include <memory>

struct Mix_Chunk;

// The program's one audio output: opened once at start, silent when no device can be opened.
// Clips play on one mixer channel, so a new clip cuts off one that still plays. A clip that is not
// a plain PCM WAV file is silent.
class SdlAudio : public SoundOut {
  public:
    // Opens audio on the system's device, or on SDL's dummy driver when that fails. Never
    // fails towards the caller: without any audio the object stays silent. Only one may be
    // open at a time; a second one stays silent.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playSync(const QByteArray& wav) override;
    void playAsync(const QByteArray& wav) override;

    bool isOpen() const { return open_; }
    // The SDL driver in use ("pulseaudio", "alsa", "dummy" …), empty when silent.
    QString driverName() const { return driver_; }
    bool usesDummyDriver() const { return driver_ == QStringLiteral("dummy"); }

    // Whether audio is open program-wide: the MIDI player plays only then.
    static bool mixerIsOpen();

  private:
    SdlAudio() = default;
    bool startMixer();
    void releaseChunk();
    Mix_Chunk* startClip(const QByteArray& wav);

    bool open_ = false;
    QString driver_;
    Mix_Chunk* chunk_ = nullptr; // the clip last started, kept alive until replaced
};
