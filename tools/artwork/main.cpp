// Draws every picture and makes every clip and tune the program needs, into the stage folder
// given as the only argument.
#include "AnimatedPictures.h"
#include "Balloons.h"
#include "Children.h"
#include "ChoicePictures.h"
#include "Clips.h"
#include "DesignPictures.h"
#include "ExplanationPictures.h"
#include "FigureExercisePictures.h"
#include "Figures.h"
#include "GoodbyeCat.h"
#include "InfoPictures.h"
#include "InstrumentPictures.h"
#include "MoneyExercisePictures.h"
#include "MoneyPictures.h"
#include "OrderingPictures.h"
#include "PaintKit.h"
#include "PercentExercisePictures.h"
#include "TimePictures.h"
#include "Tunes.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Constructed before the argument check and before any drawing, since Qt needs a GUI
    // application for painting text with fonts.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvali_artwork <stage folder>\n");
        // Exit code 2 marks a usage error, apart from the 1 for failed writes.
        return 2;
    }
    const QString stage = QString::fromLocal8Bit(argv[1]);
    // Pictures go to Beeld and sounds to Geluid, but some writers get the stage folder itself and
    // place their own subfolders.
    const QString pictures = stage + "/Beeld";
    const QString sounds = stage + "/Geluid";

    // Each writer runs while the array is built, in the listed order, so one failure does not stop
    // the later parts and every failure is reported below.
    const struct {
        const char* what;
        bool written;
    } parts[] = {
        {"balloons", writeBalloons(pictures)},
        {"children", writeFigures(pictures)},
        {"exercise children", writeChildren(pictures)},
        {"unit choice and grid pictures", writeChoicePictures(pictures)},
        {"good-bye cat", writeGoodbyeCat(pictures)},
        {"design pictures", writeDesignPictures(pictures + "/design")},
        {"exercise design pictures", writeExerciseDesignPictures(pictures + "/design")},
        {"information screen buttons", writeInfoPictures(pictures + "/design")},
        {"explanation pictures", writeExplanationPictures(pictures)},
        {"money pictures", writeMoneyPictures(pictures)},
        {"money exercise pictures", writeMoneyExercisePictures(stage)},
        {"figure exercise pictures", writeFigureExercisePictures(pictures)},
        {"ordering pictures", writeOrderingPictures(pictures)},
        {"calculator face and animations", writeAnimatedPictures(stage)},
        {"thermometer and balance pictures", writeInstrumentPictures(stage)},
        {"time pictures", writeTimePictures(stage)},
        {"percent exercise pictures", writePercentExercisePictures(stage)},
        {"clips", writeClips(sounds)},
        {"tunes", writeTunes(sounds)},
    };
    bool ok = true;
    for (const auto& part : parts) {
        if (!part.written)
            std::fprintf(stderr, "zorvali_artwork: could not write the %s\n", part.what);
        // The loop keeps going after a failure, so each failed part is printed.
        ok = ok && part.written;
    }
    for (const QString& misfit : textMisfits())
        std::fprintf(stderr, "zorvali_artwork: %s\n", qPrintable(misfit));
    // Any text misfit also makes the exit code 1, even when every part was written.
    return ok && textMisfits().isEmpty() ? 0 : 1;
}
