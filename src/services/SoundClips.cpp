#include "services/SoundClips.h"

#include "platform/Paths.h"
#include "platform/Seams.h"
#include "platform/SoundOut.h"
#include "services/SoundSetting.h"

#include <QFile>

QByteArray LoadSoundFile(const QString& name) {
    QFile file(Paths::underApp(QStringLiteral("Geluid/") + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray clip;
    char block[1024];
    for (;;) {
        const qint64 count = file.read(block, sizeof block);
        if (count < 0)
            return {};
        if (count == 0)
            break;
        clip.append(block, count);
    }
    return clip;
}

void PlaySoundClip(const QByteArray& clip) {
    if (clip.isEmpty() || !SoundSetting::isOn())
        return;
    if (SoundOut* sound = seams().sound)
        sound->playSync(clip);
}

void PlayCashRegisterClip(const QByteArray& clip) {
    if (clip.isEmpty())
        return;
    if (SoundOut* sound = seams().sound)
        sound->playAsync(clip);
}
