#include "ui/Pictures.h"

#include "platform/Paths.h"

namespace Pictures {

Picture fromBeeld(const QString& name, const QString& folder) {
    return Picture::load(Paths::underApp(inBeeld(name, folder)));
}

Picture design(const QString& name) {
    return Picture::load(Paths::underApp(QStringLiteral("Beeld/design/") + name));
}

bool readable(const QString& path) {
    return !Picture::load(path).isNull();
}

QString inBeeld(const QString& name, const QString& folder) {
    return folder + QLatin1Char('/') + name;
}

} // namespace Pictures
