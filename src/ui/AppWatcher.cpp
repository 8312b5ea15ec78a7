#include "ui/AppWatcher.h"

#include "ui/PressGuard.h"
#include "ui/TextBoxFocus.h"
#include "ui/WindowKeeper.h"
#include "ui/WindowStack.h"

namespace AppWatcher {

// The application asks the watcher installed last first.
void installAll() {
    WindowStack::install();
    PressGuard::install();
    TextBoxFocus::install();
    WindowKeeper::install();
}

} // namespace AppWatcher
