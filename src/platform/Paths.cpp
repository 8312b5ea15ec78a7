/*
 * Resolves relative names against the application folder, which setAppFolder() can override, or
 * against the current directory.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// Empty means no override; setAppFolder() and appFolder() share this one value.
QString& appFolderOverride() {
    static QString folder;
    return folder;
}

// Example: the folder C:/app/ with the name \Beeld\kind00.gif gives C:/app/Beeld/kind00.gif; an
// empty name gives the folder itself.
QString joined(const QString& folder, const QString& relative) {
    const QString name = Paths::normalised(relative);
    if (name.isEmpty())
        return folder;
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}
} // namespace

namespace Paths {

QString appFolder() {
    if (!appFolderOverride().isEmpty())
        return appFolderOverride();
    return QCoreApplication::applicationDirPath();
}

QString currentFolder() {
    return QDir::currentPath();
}

QString underApp(const QString& relative) {
    return joined(appFolder(), relative);
}

QString underCurrent(const QString& relative) {
    return joined(currentFolder(), relative);
}

QString normalised(QString relative) {
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only one leading slash is removed, so //x becomes /x.
    if (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    return relative;
}

QString fileNameOf(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

void setAppFolder(const QString& folder) {
    appFolderOverride() = folder;
}

} // namespace Paths
