#pragma once
#include <QByteArray>
#include <QString>

constexpr int kCatWidth = 305;
constexpr int kCatHeight = 385;

// kind09.wmf: a ginger cat waving goodbye, with "Daag!" in a speech bubble. Vector drawing
// only, so the good-bye screen can show it at any size.
QByteArray drawGoodbyeCat();
bool writeGoodbyeCat(const QString& folder);
