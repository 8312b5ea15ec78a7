#include "AppFixture.h"

#include "app/AppScreens.h"
#include "app/frmMenu.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "services/DataWarning.h"

#include <QApplication>
#include <QCoreApplication>

AppFixture::AppFixture() {
    const QString stage = qEnvironmentVariable("ZORVALI_STAGE");
    if (!stage.isEmpty())
        Paths::setAppFolder(stage);
    registerScreens();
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
