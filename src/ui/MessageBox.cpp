#include "ui/MessageBox.h"

#include "platform/Seams.h"

BoxAnswer showMessage(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons) {
    if (!seams().messageBoxes)
        return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    return seams().messageBoxes->show({text, title, icon, buttons});
}
