/*
 * Shows a QMessageBox for a MessageBoxRequest and maps the clicked button back to a BoxAnswer. The
 * box's text passes through laidOut_ when one is set and is shown as plain text. An event filter
 * on the box swallows Escape and close requests from the window system, so exec() normally returns
 * only after a button is clicked.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon) {
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QWidget* activeVisibleWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible())
        return active;
    // Falls back to a visible top-level window that is not itself a message box, so a new box is
    // not parented to another one; nullptr leaves the box without a parent.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMessageBox"))
            return w;
    return nullptr;
}

// A box waits for one of its own buttons: Escape answers none and closes none, and neither does
// the close button a window manager puts on its title bar.
class OnlyItsButtonsAnswer : public QObject {
  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        // The window system asks the box to close; a button closes it without asking.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            // Ignored as well as filtered, so the close request counts as refused and the box
            // stays open.
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

BoxAnswer QtMessageBoxes::show(const MessageBoxRequest& request) {
    QMessageBox box(activeVisibleWindow());
    box.setWindowTitle(request.title);
    box.setText(laidOut_ ? laidOut_(request.text) : request.text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(qtIcon(request.icon));
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    switch (request.buttons) {
    case BoxButtons::Ok:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        break;
    case BoxButtons::OkCancel:
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("Annuleren"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        break;
    case BoxButtons::YesNo:
        yes = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Nee"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        break;
    }
    OnlyItsButtonsAnswer buttonsOnly;
    box.installEventFilter(&buttonsOnly);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // Each check also needs the button to exist: buttons the request did not add stay nullptr, so
    // a null clickedButton() would otherwise match them.
    if (clicked == yes && yes)
        return BoxAnswer::Yes;
    if (clicked == no && no)
        return BoxAnswer::No;
    if (clicked == cancel && cancel)
        return BoxAnswer::Cancel;
    // Whatever matched no button falls back: YesNo to No, Ok to Ok, and OkCancel to Cancel unless
    // OK itself was clicked.
    if (request.buttons == BoxButtons::YesNo)
        return BoxAnswer::No;
    return clicked == ok || request.buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
}
