/*
 * Creates a QGuiApplication once per process, offscreen unless QT_QPA_PLATFORM is already set,
 * with static arguments that outlive it.
 */
#include "FuzzQt.h"

#include <QGuiApplication>
#include <cstdlib>

void FuzzQt::startGuiApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance())
        return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QGuiApplication(argc, argv); // lives as long as the process
}
