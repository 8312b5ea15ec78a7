/*
 * Routes every file query through here, so that the one stored listener is told each path before
 * the stamp, the whole read or the open, whether or not the file then proves readable.
 */
#include "platform/FileReads.h"

#include <QFile>
#include <QFileInfo>

namespace FileReads {

namespace {
Listener& listener() {
    static Listener heard;
    return heard;
}

void tell(const QString& path) {
    // An empty listener, the state before any setListener call, tells nobody.
    if (const Listener& heard = listener())
        heard(path);
}
} // namespace

void setListener(Listener heard) {
    listener() = std::move(heard);
}

Stamp stamp(const QString& path) {
    tell(path);
    const QFileInfo file(path);
    if (!file.isFile())
        return {};
    return {true, file.size(), file.lastModified()};
}

std::optional<QByteArray> bytes(const QString& path, qint64 limit) {
    tell(path);
    QFile file(path);
    // The limit is checked on the size before reading and again on the bytes actually read, so a
    // file that grew in between is refused as well.
    if (!file.open(QIODevice::ReadOnly) || file.size() > limit)
        return std::nullopt;
    QByteArray read = file.readAll();
    if (file.error() != QFileDevice::NoError || read.size() > limit)
        return std::nullopt;
    return read;
}

std::unique_ptr<QIODevice> open(const QString& path) {
    tell(path);
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

} // namespace FileReads
