#include "ui/MessageBox.h"

#include "platform/Seams.h"
#include "ui/PressGuard.h"

BoxAnswer showMessage(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons) {
    if (!seams().messageBoxes)
        return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
    const BoxAnswer answer = seams().messageBoxes->show({text, title, icon, buttons});
    // The keys went back to the window beneath the box.
    PressGuard::boxAnswered();
    return answer;
}
