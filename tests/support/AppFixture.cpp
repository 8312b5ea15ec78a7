#include "AppFixture.h"

#include "app/AppScreens.h"
#include "app/frmMenu.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "services/DataWarning.h"
#include "ui/AppWatcher.h"

#include <QApplication>
#include <QCoreApplication>

AppFixture::AppFixture() {
    const QString stage = qEnvironmentVariable("ZORVALI_STAGE");
    if (!stage.isEmpty())
        Paths::setAppFolder(stage);
    registerScreens();
    AppWatcher::installAll();
    newRun();
}

void AppFixture::newRun() {
    DataWarning::forgetShown();
}

AppFixture::~AppFixture() {
    screens().closeAll();
    settle();
}

frmMenu* AppFixture::openMenu() {
    return qobject_cast<frmMenu*>(screens().show(QStringLiteral("frmMenu")));
}

Form* AppFixture::find(const QString& name) const {
    return screens().find(name);
}

void AppFixture::settle() {
    // A widget asks to be polished when it is made; the event loop would have answered long ago,
    // and showing a screen polishes it anyway. Left to pile up, the requests are searched through
    // once for every widget deleted.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList AppFixture::visibleScreens() {
    QStringList names;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("Form"))
            names << w->objectName();
    names.sort();
    return names;
}
