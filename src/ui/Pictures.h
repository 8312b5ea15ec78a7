#pragma once
#include "platform/Picture.h"

#include <QString>

// Pictures below the application folder: named pictures in a Beeld folder, and the screens'
// own design pictures (icons, backgrounds, logo).
namespace Pictures {
// A picture of a Beeld folder; empty where it cannot be shown or no name is given.
Picture fromBeeld(const QString& name, const QString& folder = QStringLiteral("Beeld"));
Picture design(const QString& name);
// Whether the file at `path` is there and holds a picture we can show: where a picture is part
// of the question, one that is not must not be asked about.
bool readable(const QString& path);
// A picture of a Beeld folder as a message names it, with its folder: "Beeld6/1c2.gif".
QString inBeeld(const QString& name, const QString& folder = QStringLiteral("Beeld"));
} // namespace Pictures
