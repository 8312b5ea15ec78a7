/*
 * Tools that tests share: they find a screen's controls by name, stopping the run when one is
 * missing, and drive clicks, drags and window-manager state changes the way the window system
 * would. They read shipped data files under strict format rules, check for a single warning box,
 * look at image pixels and damage bytes. DataFolder and PictureFolders each make a temporary
 * folder and point the program at it for their lifetime, DataFolder as the current directory and
 * PictureFolders as the application folder. Each puts the old one back in its destructor, so the
 * one made last must go first.
 */
#include "TestHelpers.h"

#include "AppFixture.h"
#include "WindowSystem.h"
#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStringDecoder>
#include <QTest>
#include <QWindowStateChangeEvent>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>

namespace TestHelpers {

// qFatal ends the whole process, not just the test, so a misspelt name stops every later test too.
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

QRect onScreen(QWidget* form, const QString& name) {
    const QWidget* c = control(form, name);
    // The control's top-left corner in global coordinates, together with its own size.
    return QRect(c->mapToGlobal(QPoint(0, 0)), c->size());
}

void clickPicture(QWidget* form, const QString& name) {
    WindowSystem::clickOn(control<ImageControl>(form, name));
    AppFixture::settle();
}

void dragWithMouse(QWidget* from, QWidget* to) {
    // The pressed control keeps the mouse until it is let go, as the window system does.
    const QPoint over = from->mapFromGlobal(to->mapToGlobal(to->rect().center()));
    QTest::mousePress(from, Qt::LeftButton, {}, from->rect().center());
    QTest::mouseMove(from, over);
    QTest::mouseRelease(from, Qt::LeftButton, {}, over);
}

int colourfulness(const QImage& image) {
    int most = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each pixel gives its largest channel less its smallest: (200, 120, 40) gives 160,
            // and grey (90, 90, 90) gives 0. The largest of these over all pixels is the result;
            // an empty image gives 0.
            most = std::max(most, std::max({c.red(), c.green(), c.blue()}) -
                                      std::min({c.red(), c.green(), c.blue()}));
        }
    return most;
}

// Compares whole QRgb values, alpha included, so a pixel of the right shade but another opacity
// counts as different.
bool onlyColour(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

void windowManagerSets(QWidget* window, Qt::WindowStates state) {
    const Qt::WindowStates before = window->windowState();
    window->setWindowState(state);
    // The event carries the state from before the change, as Qt's state-change events do; marked
    // spontaneous, it is taken as coming from the window system.
    QWindowStateChangeEvent event(before);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // Sent through notify, so the window handles it at once rather than from the event queue.
    QCoreApplication::instance()->notify(window, &event);
}

Form* shownScreen() {
    const QStringList visible = AppFixture::visibleScreens();
    return visible.size() == 1 ? screens().find(visible.first()) : nullptr;
}

QString readShippedData(const QString& file, QStringList* lines) {
    const QString source = qEnvironmentVariable("ZORVALI_SOURCE");
    // An empty result means the file passed; every fault comes back as a non-empty text, and
    // `lines` is written only on success.
    if (source.isEmpty())
        return QStringLiteral("ZORVALI_SOURCE is not set");
    QFile in(source + QStringLiteral("/data/") + file);
    if (!in.open(QIODevice::ReadOnly))
        return in.fileName() + QStringLiteral(" cannot be read");
    const QByteArray bytes = in.readAll();
    // The checks run in this order: the byte-order mark, carriage returns, the last line feed,
    // then the encoding. A file with several faults is reported only for the first one met.
    if (bytes.startsWith("\xef\xbb\xbf"))
        return QStringLiteral("byte-order mark");
    if (bytes.contains('\r'))
        return QStringLiteral("carriage return");
    if (!bytes.endsWith('\n'))
        return QStringLiteral("last line without line feed");
    // The whole file is decoded in one call, so hasError covers every byte.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QStringLiteral("not valid UTF-8");
    *lines = text.chopped(1).split(QLatin1Char('\n'));
    return {};
}

QString oneDataWarning(const QList<MessageBoxRequest>& shown, qsizetype before,
                       const QString& words) {
    // Exactly one box must have come since `before`: with before 2 and 4 boxes shown, the fault
    // reads "2 boxes instead of one".
    if (shown.size() != before + 1)
        return QStringLiteral("%1 boxes instead of one").arg(shown.size() - before);
    const MessageBoxRequest& box = shown.last();
    // The title and the icon are checked together, so either fault gives the same line.
    if (box.title != QLatin1String("Zorvali") || box.icon != BoxIcon::Warning)
        return QStringLiteral("the box is titled \"%1\" or shows no warning icon").arg(box.title);
    if (!box.text.contains(words))
        return QStringLiteral("\"%1\" does not say \"%2\"").arg(box.text, words);
    return {};
}

QString screensFolder() {
    // The stage folder defaults to the current directory; a screens folder is made beside it, in
    // its parent, if it is missing.
    QDir stage(qEnvironmentVariable("ZORVALI_STAGE", QStringLiteral(".")));
    stage.cdUp();
    stage.mkpath(QStringLiteral("screens"));
    return stage.filePath(QStringLiteral("screens"));
}

QByteArray middleThirdZeroed(QByteArray bytes) {
    const qsizetype third = bytes.size() / 3;
    // With 10 bytes, third is 3, so bytes 3 to 5 become zero. Fewer than three bytes give a third
    // of 0, and the bytes come back unchanged.
    return bytes.replace(third, third, QByteArray(third, '\0'));
}

} // namespace TestHelpers

// The old current directory is saved before switching, so that the destructor can return to it;
// Data is made first, so write() needs no folder of its own.
DataFolder::DataFolder() : saved_(QDir::currentPath()) {
    QDir(dir_.path()).mkpath(QStringLiteral("Data"));
    QDir::setCurrent(dir_.path());
}

DataFolder::~DataFolder() {
    QDir::setCurrent(saved_);
}

void DataFolder::write(const QString& name, const QByteArray& bytes) {
    QFile file(dir_.filePath(QStringLiteral("Data/") + name));
    // A short write counts as a failure, just as a failed open does, and both end the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(name));
}

void DataFolder::remove(const QString& name) {
    QFile::remove(dir_.filePath(QStringLiteral("Data/") + name));
}

void DataFolder::showStagedPictures() {
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE"));
    // Each staged folder whose name begins with Beeld is linked, not copied, beside Data.
    for (const QString& folder : stage.entryList({QStringLiteral("Beeld*")}, QDir::Dirs))
        QFile::link(stage.filePath(folder), dir_.filePath(folder));
}

PictureFolders::PictureFolders(const QStringList& folders) : saved_(Paths::appFolder()) {
    const QDir stage(qEnvironmentVariable("ZORVALI_STAGE"));
    // The screens' own look, the marks among it, comes along with whatever is copied.
    for (const QString& folder : folders + QStringList{QStringLiteral("Beeld/design")}) {
        QDir(dir_.path()).mkpath(folder);
        for (const QString& file : QDir(stage.filePath(folder)).entryList(QDir::Files))
            QFile::copy(stage.filePath(folder + QLatin1Char('/') + file),
                        dir_.filePath(folder + QLatin1Char('/') + file));
    }
    // The application folder is switched only after all the copies are made.
    Paths::setAppFolder(dir_.path());
}

PictureFolders::~PictureFolders() {
    Paths::setAppFolder(saved_);
}

void PictureFolders::remove(const QString& file) {
    QFile::remove(dir_.filePath(file));
}

QByteArray PictureFolders::bytesOf(const QString& file) const {
    QFile in(dir_.filePath(file));
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file));
    return in.readAll();
}

void PictureFolders::cutInHalf(const QString& file) {
    const QByteArray bytes = bytesOf(file);
    // A 9-byte file keeps its first 4 bytes.
    write(file, bytes.left(bytes.size() / 2));
}

void PictureFolders::zeroMiddleThird(const QString& file) {
    write(file, TestHelpers::middleThirdZeroed(bytesOf(file)));
}

void PictureFolders::flipMiddleBytes(const QString& file, int count) {
    QByteArray bytes = bytesOf(file);
    // Starts at the middle byte and stops after `count` bytes or at the end: 10 bytes and a count
    // of 3 flip bytes 5, 6 and 7.
    for (qsizetype i = bytes.size() / 2; i < bytes.size() / 2 + count && i < bytes.size(); ++i)
        bytes[i] = char(~bytes[i]);
    write(file, bytes);
}

void PictureFolders::write(const QString& file, const QByteArray& bytes) {
    QFile out(dir_.filePath(file));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file));
}
