#pragma once
#include "platform/MessageBoxes.h"

// Shows a message box through the program's one message-box service.
BoxAnswer showMessage(const QString& text, const QString& title, BoxIcon icon = BoxIcon::None,
                      BoxButtons buttons = BoxButtons::Ok);
