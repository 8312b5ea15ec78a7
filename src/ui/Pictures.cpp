#include "ui/Pictures.h"

#include "platform/Paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>

namespace Pictures {

Picture fromBeeld(const QString& name, const QString& folder) {
    return Picture::load(Paths::underApp(inBeeld(name, folder)));
}

namespace {
// What was read of a file, and when the file was last written then.
template <class T> struct Kept {
    T value{};
    QDateTime modified;
    qint64 size = -1;
};

// What `read` gives for the file at `path`: read once, and again only when the file has been
// written since; `absent` for a file that is not there.
template <class T, class Read>
T keptWhileUnchanged(QHash<QString, Kept<T>>& kept, const QString& path, Read read, T absent) {
    const QFileInfo file(path);
    if (!file.exists()) {
        kept.remove(path);
        return absent;
    }
    Kept<T>& was = kept[path];
    if (was.size != file.size() || was.modified != file.lastModified())
        was = Kept<T>{read(path), file.lastModified(), file.size()};
    return was.value;
}
} // namespace

// Every screen shows its backgrounds and icons again each time it opens.
Picture design(const QString& name) {
    static QHash<QString, Kept<Picture>> read;
    return keptWhileUnchanged(read, Paths::underApp(QStringLiteral("Beeld/design/") + name),
                              &Picture::load, Picture());
}

// A bank's pictures are asked after at every "Starten".
bool readable(const QString& path) {
    static QHash<QString, Kept<bool>> checked;
    return keptWhileUnchanged(
        checked, path, [](const QString& file) { return !Picture::load(file).isNull(); }, false);
}

QString inBeeld(const QString& name, const QString& folder) {
    return folder + QLatin1Char('/') + name;
}

} // namespace Pictures
