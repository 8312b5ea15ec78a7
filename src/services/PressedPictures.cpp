#include "services/PressedPictures.h"

#include "services/DataWarning.h"
#include "ui/Pictures.h"

#include <QApplication>

namespace PressedPictures {

QString message(const QStringList& names) {
    const QString standIn =
        names.size() == 1
            ? QStringLiteral("Op zijn plaats staat nu een knop met een woord: die doet hetzelfde.")
            : QStringLiteral("Op hun plaats staan nu knoppen met een woord: die doen hetzelfde.");
    return DataWarning::unseenPictures(names) + QLatin1Char(' ') + standIn +
           QStringLiteral(" Vraag je juf of meester om hulp.");
}

void nameUnseen(QWidget* screen, const std::vector<FixedPicture>& pictures) {
    QStringList unseen;
    for (const FixedPicture& picture : pictures)
        if (picture.part == FixedFile::Part::Pressed && !unseen.contains(picture.name) &&
            !Pictures::readable(picture.path) && DataWarning::pictureFirstTime(picture.name))
            unseen << picture.name;
    if (unseen.isEmpty())
        return;
    // The box belongs to the screen that has just come on view, which the window manager may not
    // have made the active window yet: without that, the box would bring the screen before it
    // back over it.
    QApplication::setActiveWindow(screen);
    DataWarning::show(message(unseen));
}

} // namespace PressedPictures
