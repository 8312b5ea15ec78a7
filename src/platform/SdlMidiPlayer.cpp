#include "platform/SdlMidiPlayer.h"

#include "platform/SdlAudio.h"

#include <QFile>
#include <SDL_mixer.h>

SdlMidiPlayer::~SdlMidiPlayer() {
    release();
}

void SdlMidiPlayer::release() {
    if (music_ && SdlAudio::mixerIsOpen())
        Mix_FreeMusic(music_); // halts it first when it plays
    music_ = nullptr;
}

void SdlMidiPlayer::setFileName(const QString& path) {
    release();
    if (!SdlAudio::mixerIsOpen() || path.isEmpty())
        return;
    music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
}

void SdlMidiPlayer::play() {
    if (music_ && SdlAudio::mixerIsOpen())
        Mix_PlayMusic(music_, -1);
}

void SdlMidiPlayer::stop() {
    if (SdlAudio::mixerIsOpen())
        Mix_HaltMusic();
}

int SdlMidiPlayer::playState() const {
    if (!music_ || !SdlAudio::mixerIsOpen())
        return Stopped;
    return Mix_PlayingMusic() ? Playing : Stopped;
}
