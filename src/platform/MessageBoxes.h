#pragma once
#include <QString>

// What the program asks of a message box, and the one place that shows it.
enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString text;
    QString title;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box modally and waits for the child's answer.
    virtual BoxAnswer show(const MessageBoxRequest& request) = 0;
};

// Real boxes: Dutch buttons, the active visible window as parent, plain text only.
class QtMessageBoxes : public MessageBoxes {
public:
    BoxAnswer show(const MessageBoxRequest& request) override;
};
