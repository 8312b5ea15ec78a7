#pragma once
#include <QByteArray>
#include <QString>

// The bytes of a WAV file from the Geluid folder below the application folder, exactly as the
// file holds them; empty when the file is missing or cannot be read.
QByteArray LoadSoundFile(const QString& name);

// Plays the clip and waits until it has ended, when the sound setting is on.
void PlaySoundClip(const QByteArray& clip);

// Starts the cash register clip at once, whatever the sound setting says.
void PlayCashRegisterClip(const QByteArray& clip);
