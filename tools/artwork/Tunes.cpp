/*
 * Arranges each of the eight tune sheets and saves the results into one folder. It checks that
 * each tune arranged without error and lasts at least kShortestTuneSeconds. Every problem is
 * printed to stderr, and the next tune is still tried.
 */
#include "Tunes.h"

#include <QDir>
#include <QSaveFile>
#include <cstdio>

namespace {
bool save(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and commit replaces the target only when everything
    // was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}
} // namespace

bool writeTunes(const QString& folder) {
    QDir().mkpath(folder);
    bool ok = true;
    for (const TuneSheet& tune : {irishJig(), littleSymphony(), irishReel(), pianoPiece(), waltz(),
                                  rainDance(), irishPolka(), tiptoe()}) {
        const ArrangedTune arranged = arrange(tune);
        if (!arranged.error.isEmpty()) {
            std::fprintf(stderr, "zorvali_artwork: %s\n", qPrintable(arranged.error));
            ok = false;
        } else if (arranged.seconds < kShortestTuneSeconds) {
            std::fprintf(stderr, "zorvali_artwork: %s lasts only %.1f s\n", tune.file,
                         arranged.seconds);
            ok = false;
        } else if (!save(arranged.bytes, folder + "/" + tune.file)) {
            std::fprintf(stderr, "zorvali_artwork: cannot write %s\n", tune.file);
            ok = false;
        }
    }
    return ok;
}
