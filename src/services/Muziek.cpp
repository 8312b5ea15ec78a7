/*
 * Sends each music request to one MidiPlayer held in a file-level pointer. setPlayer installs it,
 * and the playing functions return at once while it is null. Tunes are numbered 1 to 8 and map to
 * a fixed table of file names under Geluid in the current directory. PlayTune1 to PlayTune8 each
 * call PlayTune with their own number.
 */
#include "services/Muziek.h"

#include "platform/MidiPlayer.h"
#include "platform/Paths.h"

#include <array>

namespace {
MidiPlayer* installedPlayer = nullptr;

// Tune numbers count from 1, so 7 selects TuneFiles[6].
constexpr int DefaultTune = 7;
constexpr std::array<const char*, 8> TuneFiles = {
    "wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
    "duits.mid",    "singingrain.mid", "pipeswed.mid", "mission.mid",
};
} // namespace

void Muziek::setPlayer(MidiPlayer* player) {
    installedPlayer = player;
}

MidiPlayer* Muziek::player() {
    return installedPlayer;
}

QString Muziek::tunePath(int tune) {
    // Numbers outside 1 to 8 give an empty path; tune 1 maps to TuneFiles[0].
    if (tune < 1 || tune > int(TuneFiles.size()))
        return {};
    return Paths::underCurrent(QStringLiteral("Geluid/") + QLatin1String(TuneFiles[tune - 1]));
}

void Muziek::StartDefaultMusic() {
    if (!installedPlayer)
        return;
    installedPlayer->setFileName(tunePath(DefaultTune));
    installedPlayer->play();
}

void Muziek::ToggleMusic() {
    if (!installedPlayer)
        return;
    if (installedPlayer->playState() == MidiPlayer::Playing)
        installedPlayer->stop();
    else if (installedPlayer->playState() == MidiPlayer::Stopped)
        installedPlayer->play();
}

void Muziek::PlayTune(int tune) {
    const QString path = tunePath(tune);
    // A tune number out of range returns before stop, so the tune already playing goes on.
    if (!installedPlayer || path.isEmpty())
        return;
    installedPlayer->stop();
    installedPlayer->setFileName(path);
    installedPlayer->play();
}

void Muziek::PlayTune1() {
    PlayTune(1);
}
void Muziek::PlayTune2() {
    PlayTune(2);
}
void Muziek::PlayTune3() {
    PlayTune(3);
}
void Muziek::PlayTune4() {
    PlayTune(4);
}
void Muziek::PlayTune5() {
    PlayTune(5);
}
void Muziek::PlayTune6() {
    PlayTune(6);
}
void Muziek::PlayTune7() {
    PlayTune(7);
}
void Muziek::PlayTune8() {
    PlayTune(8);
}
