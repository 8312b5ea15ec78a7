/*
 * Runs the text check on one share of the exercise screens, with one data row per screen, in the
 * program's own style and font.
 */
#include "TextFitExercisesTest.h"

#include "TextFitWalk.h"

#include <QApplication>
#include <QTest>

void TextFitExercisesTest::initTestCase() {
    useProgramLook();
}

void TextFitExercisesTest::everyExercise_data() {
    QTest::addColumn<QString>("screen");
    for (const QString& name : exerciseScreenPart(part_, parts_))
        QTest::newRow(qPrintable(name)) << name;
}

void TextFitExercisesTest::everyExercise() {
    QFETCH(QString, screen);
    checkExerciseScreen(screen);
}

int runTextFitExercises(int argc, char** argv, int part, int parts) {
    QApplication app(argc, argv);
    // At 96 DPI, font sizes come out in the same pixels whatever screen the test runs on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TextFitExercisesTest test(part, parts);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_TextFitExercisesTest.cpp"
