/*
 * Defines the number boxes' KeyRule: digits and Backspace pass, point and comma become a comma,
 * and the rest is refused. The two entry points hand that rule to the shared key filter, one for
 * the box that has focus, the other as one box's event filter.
 */
#include "services/NumberKeyFilter.h"

#include "services/KeyFilter.h"

#include <QApplication>
#include <QLineEdit>

namespace {
constexpr int Backspace = 8;
constexpr int Comma = 44;
constexpr int Point = 46;
} // namespace

int numberKeyDecision(int keyCode) {
    if (keyCode == Backspace || (keyCode >= '0' && keyCode <= '9'))
        return keyCode;
    // Both separators give a comma: '.' (46) returns 44, and ',' returns itself.
    if (keyCode == Comma || keyCode == Point)
        return Comma;
    return 0;
}

const KeyRule& numberKeys() {
    static constexpr KeyRule rule{numberKeyDecision, "Je mag enkel cijfers of een komma invullen !",
                                  "Even opletten !", BoxIcon::Warning};
    return rule;
}

int FilterNumberKey(int keyCode) {
    // The box is whatever has focus; when that is not a line edit the cast gives null.
    return filterKey(numberKeys(), qobject_cast<QLineEdit*>(QApplication::focusWidget()), keyCode);
}

void installNumberKeyFilter(QLineEdit* box) {
    installKeyFilter(box, numberKeys());
}
