#include "TestHelpers.h"

#include "AppFixture.h"
#include "app/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace TestHelpers {

QWidget* control(QWidget* form, const QString& name) {
    auto* found = form->findChild<QWidget*>(name);
    if (!found)
        qFatal("%s has no %s", qPrintable(form->objectName()), qPrintable(name));
    return found;
}

bool shows(QWidget* form, const QString& name) {
    return !control(form, name)->isHidden();
}

QString text(QWidget* form, const QString& name) {
    return control<QLabel>(form, name)->text();
}

void clickPicture(QWidget* form, const QString& name) {
    QTest::mouseClick(control<ImageControl>(form, name), Qt::LeftButton);
    AppFixture::settle();
}

Form* shownScreen() {
    const QStringList visible = AppFixture::visibleScreens();
    return visible.size() == 1 ? screens().find(visible.first()) : nullptr;
}

QString screensFolder() {
    QDir stage(qEnvironmentVariable("ZORVALI_STAGE", QStringLiteral(".")));
    stage.cdUp();
    stage.mkpath(QStringLiteral("screens"));
    return stage.filePath(QStringLiteral("screens"));
}

} // namespace TestHelpers

DataFolder::DataFolder() : saved_(QDir::currentPath()) {
    QDir(dir_.path()).mkpath(QStringLiteral("Data"));
    QDir::setCurrent(dir_.path());
}

DataFolder::~DataFolder() {
    QDir::setCurrent(saved_);
}

void DataFolder::write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(QStringLiteral("Data/") + name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

void DataFolder::remove(const QString& name) {
    QFile::remove(dir_.filePath(QStringLiteral("Data/") + name));
}
