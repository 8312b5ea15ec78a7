/*
 * Builds a 16-bit mono PCM WAV in memory, a 44-byte header followed by the samples, little-endian.
 * writeWav creates the folder, writes through QSaveFile and returns false if opening, writing or
 * committing fails.
 */
#include "WavWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace {
void putU16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putU32(QByteArray& out, quint32 v) {
    putU16(out, quint16(v & 0xFFFF));
    putU16(out, quint16(v >> 16));
}
} // namespace

QByteArray wavBytes(const std::vector<float>& samples, int sampleRate) {
    // Two bytes per sample. The RIFF size adds 36 for "WAVE", the 24-byte fmt chunk and the 8-byte
    // data header.
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.append("RIFF");
    putU32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, 1); // mono
    putU32(out, quint32(sampleRate));
    putU32(out, quint32(sampleRate) * 2);
    putU16(out, 2);  // bytes per frame
    putU16(out, 16); // bits per sample
    out.append("data");
    putU32(out, dataBytes);
    for (float s : samples) {
        // Samples are clipped, then scaled: 0.5 gives 16384, and -1 gives -32767, so -32768 never
        // occurs.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        putU16(out, quint16(qint16(v)));
    }
    return out;
}

bool writeWav(const std::vector<float>& samples, int sampleRate, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = wavBytes(samples, sampleRate);
    // Without commit, QSaveFile leaves any existing file at `path` untouched.
    return file.write(bytes) == bytes.size() && file.commit();
}
