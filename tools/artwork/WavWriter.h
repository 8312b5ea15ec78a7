#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// 16-bit mono PCM WAV bytes for samples in -1..1 (clipped outside).
QByteArray wavBytes(const std::vector<float>& samples, int sampleRate);
bool writeWav(const std::vector<float>& samples, int sampleRate, const QString& path);
