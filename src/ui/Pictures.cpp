#include "ui/Pictures.h"

#include "platform/Paths.h"

namespace Pictures {

Picture fromBeeld(const QString& name, const QString& folder) {
    return Picture::load(Paths::underApp(folder + QLatin1Char('/') + name));
}

Picture design(const QString& name) {
    return Picture::load(Paths::underApp(QStringLiteral("Beeld/design/") + name));
}

} // namespace Pictures
