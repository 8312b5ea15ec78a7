#pragma once
#include "FakeSeams.h"

#include <QString>

class Form;
class frmMenu;

// A whole program in a test: fake seams, every screen registered, the windows kept on view and
// quick second presses guarded as in the program, pictures from the stage folder. Closes every
// screen again at the end.
class AppFixture {
  public:
    AppFixture();
    ~AppFixture();

    // Creates and shows the menu as the start-up screen does.
    frmMenu* openMenu();
    Form* find(const QString& name) const;
    // Starts as a new run of the program would: no data file has been reported yet. Each
    // fixture starts so.
    static void newRun();
    // Lets deferred deletions happen, as the event loop would, and forgets the requests to polish
    // that it would have answered.
    static void settle();
    // The screens that are open and shown, by name.
    static QStringList visibleScreens();

    FakeSeams fakes;
};
