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
// A design picture as it was read, and when its file was last written then.
struct Read {
    Picture picture;
    QDateTime modified;
    qint64 size = -1;
};
} // namespace

// Every screen shows its backgrounds and icons again each time it opens: each file is read once,
// and again only when it has been written since.
Picture design(const QString& name) {
    static QHash<QString, Read> read;
    const QString path = Paths::underApp(QStringLiteral("Beeld/design/") + name);
    const QFileInfo file(path);
    if (!file.exists()) {
        read.remove(path);
        return Picture();
    }
    Read& kept = read[path];
    if (kept.size != file.size() || kept.modified != file.lastModified())
        kept = Read{Picture::load(path), file.lastModified(), file.size()};
    return kept.picture;
}

bool readable(const QString& path) {
    return !Picture::load(path).isNull();
}

QString inBeeld(const QString& name, const QString& folder) {
    return folder + QLatin1Char('/') + name;
}

} // namespace Pictures
