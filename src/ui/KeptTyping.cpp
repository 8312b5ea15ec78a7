#include "ui/KeptTyping.h"

#include "ui/KeyKinds.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kBackspace = 8;

} // namespace

KeptTyping::KeptTyping(QLineEdit* box, Takes takes, int refused)
    : box_(box), takes_(takes), refusedStands_(refused >= ' ') {
    if (box_ && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

KeptTyping::~KeptTyping() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    for (const Key& key : std::as_const(kept_)) {
        if (!box_)
            return;
        if (!key.lands)
            continue;
        // Through the box's own filters, as the key would have come; a box that takes no typing
        // now (its question closed meanwhile) takes none of it.
        QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
        QCoreApplication::sendEvent(box_, &press);
    }
}

bool KeptTyping::eventFilter(QObject* watched, QEvent* event) {
    // Keys from the window system arrive at a window first.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType() || !event->spontaneous())
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QString text = key->text();
    if (text.isEmpty() || KeyKinds::withCommandKey(key))
        return false;
    const int code = text.at(0).unicode();
    // Enter, Escape and Tab carry control codes: they reach the box and do what they do there.
    // Delete types nothing, and has nothing to delete here.
    if (text.at(0).category() == QChar::Other_Control && code != kBackspace)
        return code > ' ';
    // A blank presses the box's button.
    if (code == ' ' && takes_(code) == 0)
        return false;
    const Key typed{key->key(), key->modifiers(), text, takes_(code) != 0};
    if (code == kBackspace && typed.lands)
        backspace(typed);
    else
        kept_ << typed;
    return true;
}

void KeptTyping::backspace(const Key& key) {
    if (refusedStands_)
        refusedStands_ = false;
    else if (!kept_.isEmpty() && kept_.last().text.at(0).unicode() != kBackspace)
        kept_.removeLast();
    else
        kept_ << key;
}
