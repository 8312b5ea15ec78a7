#include "ui/Pictures.h"

#include "platform/FileReads.h"
#include "platform/Paths.h"

#include <QHash>

namespace Pictures {

Picture fromBeeld(const QString& name, const QString& folder) {
    if (name.isEmpty())
        return Picture(); // no picture named, rather than the folder itself
    return Picture::load(Paths::underApp(inBeeld(name, folder)));
}

namespace {
// What was read of a file, and when the file was last written then.
template <class T> struct Kept {
    T value{};
    FileReads::Stamp stamp;
};

// What `read` gives for the file at `path`: read once, and again only when the file has been
// written since; `absent` for a file that is not there.
template <class T, class Read>
T keptWhileUnchanged(QHash<QString, Kept<T>>& kept, const QString& path, Read read, T absent) {
    const FileReads::Stamp stamp = FileReads::stamp(path);
    if (!stamp.isFile) {
        kept.remove(path);
        return absent;
    }
    Kept<T>& was = kept[path];
    if (!(was.stamp == stamp))
        was = Kept<T>{read(path), stamp};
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
