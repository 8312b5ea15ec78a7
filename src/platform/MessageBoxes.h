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

// Real boxes: Dutch buttons, the active visible window as parent, plain text only; Escape and the
// title bar's close button answer nothing. The box breaks its text into lines itself: `laidOut`
// gives the text as it is laid out, with no-break blanks where no line may break (a number and its
// unit, a sign quoted alone); null shows it as it is.
class QtMessageBoxes : public MessageBoxes {
  public:
    using LaidOut = QString (*)(const QString& text);
    explicit QtMessageBoxes(LaidOut laidOut = nullptr) : laidOut_(laidOut) {}
    BoxAnswer show(const MessageBoxRequest& request) override;

  private:
    LaidOut laidOut_;
};
