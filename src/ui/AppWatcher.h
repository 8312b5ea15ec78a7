#pragma once
#include <QCoreApplication>
#include <QString>

// The one watcher of its kind over the whole application: it lives as the application's child and
// sees every event before the object it is meant for.
namespace AppWatcher {

// The watcher of that kind, where one is installed.
template <class Watcher> Watcher* find() {
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->findChild<Watcher*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Installs the watcher `make` makes for the application; once one of its kind is there, this
// does nothing.
template <class Watcher, class Make> void install(Make make) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app && !find<Watcher>())
        app->installEventFilter(make(app));
}

// Installs every watcher the program runs with, each once: the record of how the windows lie,
// the press guard, the text boxes' focus and the window keeper. The keeper hears a press first,
// as a window manager raises the window a click lands in before anything judges the click.
void installAll();

} // namespace AppWatcher
