/*
 * Reads sound clips from the Geluid folder under the application folder and plays them through the
 * sound output of seams(). Ordinary clips play synchronously and only when SoundSetting is on; the
 * cash register clip plays asynchronously and is not gated.
 */
#include "services/SoundClips.h"

#include "platform/FileReads.h"
#include "platform/Paths.h"
#include "platform/Seams.h"
#include "platform/SoundOut.h"
#include "services/SoundSetting.h"

QByteArray LoadSoundFile(const QString& name) {
    // The read has no size limit; a failed read gives an empty array, which both play functions
    // skip.
    return FileReads::bytes(Paths::underApp(QStringLiteral("Geluid/") + name), FileReads::kNoLimit)
        .value_or(QByteArray());
}

void PlaySoundClip(const QByteArray& clip) {
    if (clip.isEmpty() || !SoundSetting::isOn())
        return;
    // Without a sound output installed nothing plays.
    if (SoundOut* sound = seams().sound)
        sound->playSync(clip);
}

void PlayCashRegisterClip(const QByteArray& clip) {
    if (clip.isEmpty())
        return;
    if (SoundOut* sound = seams().sound)
        sound->playAsync(clip);
}
