/*
 * Collects each path the file-read listener reports, relative to the application folder when it
 * lies inside it, else unchanged; destruction removes the listener.
 */
#include "FilesRead.h"

#include "platform/FileReads.h"
#include "platform/Paths.h"

#include <QDir>

FilesRead::FilesRead() {
    FileReads::setListener([this](const QString& path) {
        const QString relative = QDir(Paths::appFolder()).relativeFilePath(path);
        names_.insert(relative.startsWith(QLatin1String("..")) ? path : relative);
    });
}

FilesRead::~FilesRead() {
    FileReads::setListener({});
}
