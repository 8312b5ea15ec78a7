#include "services/NumberKeyFilter.h"

#include "platform/MessageBoxes.h"
#include "platform/Seams.h"
#include "ui/KeptTyping.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
constexpr int Backspace = 8;
constexpr int Comma = 44;
constexpr int Point = 46;

// The box that says so. What the child types on while it is up lands in `box` once it has gone.
void warnDigitsOnly(QLineEdit* box) {
    MessageBoxes* boxes = seams().messageBoxes;
    if (!boxes)
        return;
    const KeptTyping typedOn(box, numberKeyDecision);
    boxes->show({QStringLiteral("Je mag enkel cijfers of een komma invullen !"),
                 QStringLiteral("Even opletten !"), BoxIcon::Warning, BoxButtons::Ok});
}

// The key filter's decision for a key typed in `box`.
int filterKeyIn(QLineEdit* box, int keyCode) {
    const int result = numberKeyDecision(keyCode);
    if (result == 0)
        warnDigitsOnly(box);
    return result;
}

// Keys that move or edit without typing a character: they never reach the filter.
bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

class NumberKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(watched, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::InputMethod:
            return inputMethod(watched, static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

  private:
    // True when the key press is dropped or replaced.
    static bool keyPress(QObject* box, QKeyEvent* key) {
        if (key->matches(QKeySequence::Paste)) {
            if (!key->text().isEmpty()) // its control code is refused
                filterKeyIn(qobject_cast<QLineEdit*>(box), key->text().at(0).unicode());
            return true;
        }
        if (key->text().isEmpty() || isEditingKey(key->key()))
            return false;
        const int code = key->text().at(0).unicode();
        const int result = filterKeyIn(qobject_cast<QLineEdit*>(box), code);
        if (result == code)
            return false;
        if (result != 0) {
            QKeyEvent replacement(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(),
                                  QString(QChar(result)), key->isAutoRepeat());
            QCoreApplication::sendEvent(box, &replacement);
        }
        return true;
    }

    // Text that an input method commits passes the same filter; one refusal drops it all.
    static bool inputMethod(QObject* box, QInputMethodEvent* event) {
        const QString text = event->commitString();
        QString filtered;
        for (QChar c : text) {
            const int result = filterKeyIn(qobject_cast<QLineEdit*>(box), c.unicode());
            if (result == 0)
                return true;
            filtered += QChar(result);
        }
        if (filtered == text)
            return false;
        QInputMethodEvent replacement(event->preeditString(), event->attributes());
        replacement.setCommitString(filtered, event->replacementStart(),
                                    event->replacementLength());
        QCoreApplication::sendEvent(box, &replacement);
        return true;
    }
};
} // namespace

int numberKeyDecision(int keyCode) {
    if (keyCode == Backspace || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    if (keyCode == Comma || keyCode == Point)
        return Comma;
    return 0;
}

int FilterNumberKey(int keyCode) {
    return filterKeyIn(qobject_cast<QLineEdit*>(QApplication::focusWidget()), keyCode);
}

void installNumberKeyFilter(QLineEdit* box) {
    if (!box)
        return;
    box->installEventFilter(new NumberKeyFilter(box));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
}
