#pragma once
#include "platform/Picture.h"

#include <QString>

// Pictures below the application folder: named pictures in a Beeld folder, and the screens'
// own design pictures (icons, backgrounds, logo).
namespace Pictures {
Picture fromBeeld(const QString& name, const QString& folder = QStringLiteral("Beeld"));
Picture design(const QString& name);
} // namespace Pictures
