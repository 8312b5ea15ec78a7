#include "platform/SdlAudio.h"
#include "platform/SdlMidiPlayer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <SDL_mixer.h>

namespace {
// A mono 16-bit WAV of a quiet tone, `ms` milliseconds long.
QByteArray toneWav(int ms) {
    const quint32 rate = 22050;
    const quint32 samples = rate * quint32(ms) / 1000;
    const quint32 dataBytes = samples * 2;
    QByteArray wav;
    auto add32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto add16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    add32(qToLittleEndian(36 + dataBytes));
    wav.append("WAVEfmt ");
    add32(qToLittleEndian(16u));
    add16(qToLittleEndian(quint16(1))); // PCM
    add16(qToLittleEndian(quint16(1))); // mono
    add32(qToLittleEndian(rate));
    add32(qToLittleEndian(rate * 2));
    add16(qToLittleEndian(quint16(2)));
    add16(qToLittleEndian(quint16(16)));
    wav.append("data");
    add32(qToLittleEndian(dataBytes));
    for (quint32 i = 0; i < samples; ++i)
        add16(qToLittleEndian(quint16((i / 25) % 2 ? 1000 : -1000)));
    return wav;
}

// A one-note MIDI file of format 0.
QByteArray oneNoteMidi() {
    return QByteArray::fromHex("4d546864000000060000000100604d54726b0000000c"
                               "00903c40308003c4000ff2f00");
}
} // namespace

class TestAudio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }
    void clipsAndTunesOnTheDummyDriver();
    void withoutAudioEverythingIsSilent();
    void fallsBackToTheDummyDriver();
};

void TestAudio::clipsAndTunesOnTheDummyDriver() {
    auto audio = SdlAudio::open();
    QVERIFY(audio->isOpen());
    QVERIFY(audio->usesDummyDriver());
    QVERIFY(SdlAudio::mixerIsOpen());
    QVERIFY(!SdlAudio::open()->isOpen()); // audio is opened once

    audio->playSync(toneWav(5));
    QCOMPARE(Mix_Playing(-1), 0); // returned only after the clip had ended

    audio->playAsync(toneWav(400));
    QCOMPARE(Mix_Playing(-1), 1); // returned at once
    audio->playAsync(toneWav(400));
    QCOMPARE(Mix_Playing(-1), 1); // the second cut off the first
    audio->playSync(toneWav(3));
    QCOMPARE(Mix_Playing(-1), 0);

    audio->playSync(QByteArray());
    audio->playSync(QByteArray("RIFF\x10\0\0\0WAVEbroken", 18));
    audio->playAsync(QByteArray(5000, '\x7f'));
    QCOMPARE(Mix_Playing(-1), 0);

    QTemporaryDir dir;
    QFile tune(dir.filePath(QStringLiteral("tune.mid")));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.write(oneNoteMidi());
    tune.close();

    SdlMidiPlayer player;
    player.setFileName(dir.filePath(QStringLiteral("missing.mid")));
    player.play();
    QCOMPARE(player.playState(), MidiPlayer::Stopped);
    player.setFileName(tune.fileName());
    player.play();
    QCOMPARE(player.playState(), MidiPlayer::Playing);
    player.stop();
    QCOMPARE(player.playState(), MidiPlayer::Stopped);
    player.play();
}

void TestAudio::withoutAudioEverythingIsSilent() {
    QVERIFY(!SdlAudio::mixerIsOpen());
    SdlMidiPlayer player;
    player.setFileName(QStringLiteral("Geluid/pipeswed.mid"));
    player.play();
    QCOMPARE(player.playState(), MidiPlayer::Stopped);
    player.stop();
}

void TestAudio::fallsBackToTheDummyDriver() {
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    auto audio = SdlAudio::open();
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(audio->isOpen());
    QVERIFY(audio->usesDummyDriver());
    audio->playSync(toneWav(3));
}

QTEST_GUILESS_MAIN(TestAudio)
#include "test_audio.moc"
