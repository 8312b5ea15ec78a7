// Measures how long the picture loader takes over every picture the program ships, per format:
// the files are read into memory once, then decoded as Picture::fromBytes does on every open.
// Run in the staged folder.
#include "platform/Picture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int kRounds = 9;
    std::printf("%-6s %7s %10s %14s\n", "format", "files", "MB", "ms per round");
    for (const char* pattern : {"*.gif", "*.jpg", "*.png", "*.wmf"}) {
        std::vector<QByteArray> files;
        qint64 bytes = 0;
        QDirIterator it(QStringLiteral("."), {QString::fromLatin1(pattern)}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (file.open(QIODevice::ReadOnly)) {
                files.push_back(file.readAll());
                bytes += files.back().size();
            }
        }
        std::vector<double> rounds;
        int missing = 0;
        for (int round = 0; round < kRounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            missing = 0;
            for (const QByteArray& file : files)
                missing += Picture::fromBytes(file).isNull() ? 1 : 0;
            rounds.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(rounds.begin(), rounds.end());
        std::printf("%-6s %7zu %10.2f %14.2f%s\n", pattern + 2, files.size(), double(bytes) / 1e6,
                    rounds[rounds.size() / 2], missing ? "  (some missing!)" : "");
    }
    return 0;
}
