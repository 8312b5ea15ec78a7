/*
 * Applies a KeyRule to a line edit. An event filter owned by the box sees key presses, mouse
 * clicks and input-method commits before the box does. It sends each typed character through
 * filterKey, which asks the rule and, on a refusal, shows the rule's message while a KeptTyping
 * object is alive. A changed character goes back to the box as a new event and the original is
 * swallowed; an unchanged one passes. Installing also turns off the context menu and drops.
 */
#include "services/KeyFilter.h"

#include "ui/KeptTyping.h"
#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {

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

class KeyFilter : public QObject {
  public:
    KeyFilter(QObject* parent, const KeyRule& rule) : QObject(parent), rule_(rule) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // installKeyFilter installs the filter only on line edits, so this cast finds the box.
        auto* box = qobject_cast<QLineEdit*>(watched);
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(box, static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // Middle clicks are swallowed, press, release and double click alike; clicks of other
            // buttons pass.
            return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
        case QEvent::InputMethod:
            return inputMethod(box, static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

  private:
    // True when the key press is dropped or replaced.
    bool keyPress(QLineEdit* box, QKeyEvent* key) const {
        // The paste event is consumed whatever filterKey decides, so clipboard text never enters
        // the box this way.
        if (key->matches(QKeySequence::Paste)) {
            if (!key->text().isEmpty()) // its control code is refused
                filterKey(rule_, box, key->text().at(0).unicode());
            return true;
        }
        if (key->text().isEmpty() || isEditingKey(key->key()))
            return false;
        // With the number rule, '.' gives a comma and the press is replaced, '5' gives itself and
        // passes, and 'a' gives 0 and is swallowed.
        const int code = key->text().at(0).unicode();
        const int result = filterKey(rule_, box, code);
        if (result == code)
            return false;
        if (result != 0) {
            // A key of the keyboard's own character set is named by its character.
            QKeyEvent replacement(QEvent::KeyPress, QChar(result).toUpper().unicode(),
                                  key->modifiers(), QString(QChar(result)), key->isAutoRepeat());
            // The replacement passes through this filter again; with the number rule the comma
            // maps to itself on that pass and reaches the box.
            QCoreApplication::sendEvent(box, &replacement);
        }
        return true;
    }

    // Text that an input method commits passes the same filter; one refusal drops it all.
    bool inputMethod(QLineEdit* box, QInputMethodEvent* event) const {
        // Characters are judged in order. The first refused one shows the message once and drops
        // the whole commit.
        const QString text = event->commitString();
        QString filtered;
        for (QChar c : text) {
            const int result = filterKey(rule_, box, c.unicode());
            if (result == 0)
                return true;
            filtered += QChar(result);
        }
        // Unchanged text lets the original event through. Otherwise a copy with the filtered
        // commit and the same preedit and replacement range is sent, and the original is
        // swallowed.
        if (filtered == text)
            return false;
        QInputMethodEvent replacement(event->preeditString(), event->attributes());
        replacement.setCommitString(filtered, event->replacementStart(),
                                    event->replacementLength());
        QCoreApplication::sendEvent(box, &replacement);
        return true;
    }

    KeyRule rule_;
};

} // namespace

int filterKey(const KeyRule& rule, QLineEdit* box, int code) {
    const int result = rule.decide(code);
    if (result == 0) {
        // typedOn lives only while showMessage runs, and its scope bounds the span in which
        // further typing is held back.
        const KeptTyping typedOn(box, rule.decide, code);
        showMessage(QString::fromUtf8(rule.text), QString::fromUtf8(rule.title), rule.icon);
    }
    return result;
}

void installKeyFilter(QLineEdit* box, const KeyRule& rule) {
    // A null box is ignored.
    if (!box)
        return;
    // The filter is the box's child, so it is deleted with the box.
    box->installEventFilter(new KeyFilter(box, rule));
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
}
