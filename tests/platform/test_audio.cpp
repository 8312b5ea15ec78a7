/*
 * Drives the SDL audio wrapper and the SDL MIDI player on SDL_mixer's dummy driver, feeding them
 * clips and tunes built in memory or written to temporary files. Two helpers build a short mono
 * WAV tone and a one-note MIDI file, and withinSeconds turns a hang into an immediate failed exit.
 * The test functions run in declaration order: the first three open audio and check that good
 * input plays while damaged input stays silent and returns quickly, the fourth expects the mixer
 * closed again, and the last checks that an unknown driver falls back to the dummy one.
 * Mix_Playing(-1) is read after the calls to tell whether a clip returned at once or only after it
 * ended.
 */
#include "platform/SdlAudio.h"
#include "platform/SdlMidiPlayer.h"
#include "services/Muziek.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <SDL_mixer.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

namespace {
// A mono 16-bit WAV of a quiet tone, `ms` milliseconds long.
QByteArray toneWav(int ms) {
    // At 22050 samples per second, ms = 5 gives 22050*5/1000 = 110 samples and 220 data bytes, two
    // bytes for each 16-bit sample.
    const quint32 rate = 22050;
    const quint32 samples = rate * quint32(ms) / 1000;
    const quint32 dataBytes = samples * 2;
    QByteArray wav;
    auto add32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto add16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    // The RIFF size counts everything after its own field: the 36 header bytes that follow plus
    // the data.
    add32(qToLittleEndian(36 + dataBytes));
    wav.append("WAVEfmt ");
    add32(qToLittleEndian(16u));
    add16(qToLittleEndian(quint16(1))); // PCM
    add16(qToLittleEndian(quint16(1))); // mono
    add32(qToLittleEndian(rate));
    // Byte rate and block align follow from one channel of two-byte samples.
    add32(qToLittleEndian(rate * 2));
    add16(qToLittleEndian(quint16(2)));
    add16(qToLittleEndian(quint16(16)));
    wav.append("data");
    add32(qToLittleEndian(dataBytes));
    // A square wave whose sign flips every 25 samples, so one period is 50 samples, about 441 Hz;
    // quint16(-1000) stores the two's-complement bits of the negative sample.
    for (quint32 i = 0; i < samples; ++i)
        add16(qToLittleEndian(quint16((i / 25) % 2 ? 1000 : -1000)));
    return wav;
}

// A one-note MIDI file of format 0.
QByteArray oneNoteMidi() {
    return QByteArray::fromHex("4d546864000000060000000100604d54726b0000000c"
                               "00903c4030803c4000ff2f00");
}

// Runs the steps on a worker and ends the whole test run as failed when they have not finished
// within the time: a hang shows as a failure, never as a test that waits for ever.
void withinSeconds(int seconds, const char* what, const std::function<void()>& steps) {
    // The promise is fulfilled only after the steps return, so a ready future means the worker has
    // finished.
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker([&steps, &done] {
        steps();
        done.set_value();
    });
    if (finished.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL: %s did not finish within %d s\n", what, seconds);
        std::fflush(stderr);
        // _Exit ends the process at once and skips destructors, so the worker still running the
        // steps is never joined; returning instead would destroy a joinable std::thread and
        // terminate the program.
        std::_Exit(1);
    }
    worker.join();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // On failure QVERIFY returns from this helper and records the failure against the running
    // test.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TestAudio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Set before any test function runs, so each SdlAudio::open uses the dummy driver unless a
    // test changes the variable.
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }
    void clipsAndTunesOnTheDummyDriver();
    void damagedTunesAreSilentAndNeverBlock();
    void damagedClipsAreSilentAndNeverBlock();
    void withoutAudioEverythingIsSilent();
    void fallsBackToTheDummyDriver();
};

void TestAudio::clipsAndTunesOnTheDummyDriver() {
    auto audio = SdlAudio::open();
    QVERIFY(audio->isOpen());
    QVERIFY(audio->usesDummyDriver());
    QVERIFY(SdlAudio::mixerIsOpen());
    QVERIFY(!SdlAudio::open()->isOpen()); // audio is opened once

    // A zero from Mix_Playing right after playSync shows that the call waited until the clip had
    // ended.
    audio->playSync(toneWav(5));
    QCOMPARE(Mix_Playing(-1), 0); // returned only after the clip had ended

    audio->playAsync(toneWav(400));
    QCOMPARE(Mix_Playing(-1), 1); // returned at once
    audio->playAsync(toneWav(400));
    QCOMPARE(Mix_Playing(-1), 1); // the second cut off the first
    audio->playSync(toneWav(3));
    QCOMPARE(Mix_Playing(-1), 0);

    // An empty buffer, a RIFF header with a broken body and bytes with no header at all must each
    // be refused without starting a channel.
    audio->playSync(QByteArray());
    audio->playSync(QByteArray("RIFF\x10\0\0\0WAVEbroken", 18));
    audio->playAsync(QByteArray(5000, '\x7f'));
    QCOMPARE(Mix_Playing(-1), 0);

    QTemporaryDir dir;
    QFile tune(dir.filePath(QStringLiteral("tune.mid")));
    QVERIFY(tune.open(QIODevice::WriteOnly));
    tune.write(oneNoteMidi());
    tune.close();

    // A missing file leaves the player Stopped, the real tune then plays, stops and plays again,
    // and the player is destroyed at scope end while it is still playing.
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

void TestAudio::damagedTunesAreSilentAndNeverBlock() {
    auto audio = SdlAudio::open();
    QVERIFY(audio->isOpen());
    QTemporaryDir dir;
    const QString tune = dir.filePath(QStringLiteral("tune.mid"));
    const QByteArray good = oneNoteMidi();
    QByteArray random(3000, '\0');
    // A fixed formula gives the same bytes on every run, so a failure can be repeated.
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    const struct {
        const char* name;
        QByteArray bytes;
    } damages[] = {
        {"empty", QByteArray()},
        {"random bytes", random},
        {"truncated", good.left(good.size() - 5)},
        {"header only", good.left(14)},
        {"over in no time", QByteArray::fromHex("4d546864000000060000000100604d54726b00000004"
                                                "00ff2f00")},
    };

    SdlMidiPlayer player;
    // Routes Muziek::ToggleMusic to this local player; it is reset to null at the end, before the
    // player is destroyed.
    Muziek::setPlayer(&player);
    // Each damaged file replaces the previous one at the same path, and after play and two toggles
    // the player must be Stopped, all within ten seconds.
    for (const auto& damage : damages) {
        writeFile(tune, damage.bytes);
        withinSeconds(10, damage.name, [&] {
            player.setFileName(tune);
            player.play();
            std::this_thread::sleep_for(std::chrono::milliseconds(150)); // the mixer renders
            Muziek::ToggleMusic();
            Muziek::ToggleMusic();
        });
        QVERIFY2(player.playState() == MidiPlayer::Stopped, damage.name);
    }

    // A good tune after the damaged ones plays, stops and goes, all without waiting.
    writeFile(tune, good);
    QList<int> states;
    withinSeconds(10, "a good tune", [&] {
        player.setFileName(tune);
        player.play();
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        states << player.playState();
        Muziek::ToggleMusic();
        states << player.playState();
        Muziek::ToggleMusic();
        states << player.playState();
    });
    // The first toggle stops the good tune and the second starts it again.
    QCOMPARE(states, QList<int>({MidiPlayer::Playing, MidiPlayer::Stopped, MidiPlayer::Playing}));
    Muziek::setPlayer(nullptr);
}

void TestAudio::damagedClipsAreSilentAndNeverBlock() {
    auto audio = SdlAudio::open();
    QVERIFY(audio->isOpen());
    const QByteArray good = toneWav(20);
    QByteArray slow = good; // the same samples said to last 220 times as long: over 4 seconds
    slow.replace(24, 8, QByteArray::fromHex("64000000c8000000"));
    QByteArray huge = good; // a data chunk that claims far more than the file holds
    huge.replace(40, 4, QByteArray::fromHex("f0ffffff"));
    // The slow clip claims over four seconds, more than the three-second limit, so playSync must
    // not wait out the declared length; after playAsync no damaged clip may leave a channel
    // playing.
    for (const QByteArray& clip : {slow, huge, good.left(good.size() / 2), good.left(30)}) {
        withinSeconds(3, "a damaged clip", [&] {
            audio->playSync(clip);
            audio->playAsync(clip);
        });
        QCOMPARE(Mix_Playing(-1), 0);
    }
}

void TestAudio::withoutAudioEverythingIsSilent() {
    // Slots run in declaration order, so this follows the three tests that opened audio and
    // expects none of their objects to keep the mixer open.
    QVERIFY(!SdlAudio::mixerIsOpen());
    SdlMidiPlayer player;
    player.setFileName(QStringLiteral("Geluid/pipeswed.mid"));
    // With no mixer, play leaves the player Stopped even for a tune path.
    player.play();
    QCOMPARE(player.playState(), MidiPlayer::Stopped);
    player.stop();
}

void TestAudio::fallsBackToTheDummyDriver() {
    // An unknown driver name makes the requested driver fail, yet open must still succeed, on the
    // dummy driver.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    auto audio = SdlAudio::open();
    // Restored at once, so nothing after this open sees the unknown name.
    qputenv("SDL_AUDIODRIVER", "dummy");
    QVERIFY(audio->isOpen());
    QVERIFY(audio->usesDummyDriver());
    audio->playSync(toneWav(3));
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAudio)
#include "test_audio.moc"
