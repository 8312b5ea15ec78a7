#pragma once
#include "ui/FixedFiles.h"

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// The pictures a child presses that cannot be shown: their controls show a stand-in that says
// what they do, and each is named in the one box, once in a run, by whichever screen shows it
// first.
namespace PressedPictures {

// The message that names them and tells what the child can still do.
QString message(const QStringList& names);
// Names in one box, over `screen`, the pictures the child presses among `pictures` (the screen's
// statement) that do not decode whole, those no screen named before in this run.
void nameUnseen(QWidget* screen, const std::vector<FixedPicture>& pictures);

} // namespace PressedPictures
