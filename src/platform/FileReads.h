#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class QIODevice;

// Every file the program reads is read here: whole up to a size, or opened for a reader that
// takes only as much as it needs; and what a file is (there, its size, when it was written) is
// asked here too. So one listener hears of every file the program uses.
namespace FileReads {

struct Stamp {
    bool isFile = false; // there, and a file (not a folder)
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp&) const = default;
};

constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

// What the file at `path` is, without reading it.
Stamp stamp(const QString& path);
// The whole file; nothing when it cannot be read or holds more than `limit` bytes.
std::optional<QByteArray> bytes(const QString& path, qint64 limit);
// The file opened for reading; null when it cannot be opened.
std::unique_ptr<QIODevice> open(const QString& path);

// Tells `listener` of every path read or asked after from now on; an empty one stops telling.
using Listener = std::function<void(const QString& path)>;
void setListener(Listener listener);

} // namespace FileReads
