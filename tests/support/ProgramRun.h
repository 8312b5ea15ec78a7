#pragma once
#include "AppFixture.h"
#include "WindowSystem.h"

#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"

#include <QPointer>
#include <QString>

class ExerciseForm;
class frmMenu;

// One run of the program in a test, as a child meets it on a desktop: opened at the menu, or at
// an exercise screen the menu leads to, with the real message boxes (answered with Enter as a
// child presses it once a box is up) and the real help window, the child's presses delivered as
// a window system delivers them, with a window manager or on a bare X server.
struct ProgramRun {
    explicit ProgramRun(const QString& screen = QString(),
                        WindowSystem::Desktop desktop = WindowSystem::Desktop::WindowManager);
    ~ProgramRun();

    // Clicks a control where it can be pressed: of the window named, or else of the one screen
    // on view.
    bool click(const char* name, const char* window = nullptr);

    AppFixture app;
    QtMessageBoxes boxes;
    QtHelpViewer help;
    WindowSystem hands;
    frmMenu* menu = nullptr;
    QPointer<ExerciseForm> form;
};
