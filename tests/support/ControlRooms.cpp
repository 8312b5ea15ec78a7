/*
 * Works out, for a control that shows text, the rectangle its style gives that text and the
 * QPainter::drawText flags it lays the text out with. roomOf tries the control kinds in a fixed
 * order and hands each to one helper: label, any abstract button (push, radio or check box), group
 * box caption, then line edit. textOf follows the same order to return the matching text. An
 * editable line edit gets a text but no room.
 */
#include "ControlRooms.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>

namespace {

// Qt's private margin of a line edit's text, beside the style's contents rectangle.
constexpr int kLineEditMargin = 2;

std::optional<Room> labelRoom(QLabel* label) {
    const int m = label->margin();
    // The margin is taken off all four sides, and wrapping is added only when the label wraps: a
    // 100x20 contents rect with margin 3 gives (3,3) 94x14.
    return Room{label->contentsRect().adjusted(m, m, -m, -m),
                int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

std::optional<Room> buttonRoom(QAbstractButton* button) {
    if (auto* push = qobject_cast<QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        // A push button wraps only when its "wrapsCaption" property is true.
        const int wrap = push->property("wrapsCaption").toBool() ? Qt::TextWordWrap : 0;
        return Room{push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push),
                    Qt::AlignCenter | Qt::TextShowMnemonic | wrap};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // A check box, or any button that is neither push nor radio, is measured as a check box.
    const auto element = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                             : QStyle::SE_CheckBoxContents;
    return Room{button->style()->subElementRect(element, &option, button),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

std::optional<Room> frameRoom(QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    // The caption is laid out at its own width; the frame's right edge is what cuts it.
    return Room{QRect(label.left(), label.top(), frame->width() - label.left(), label.height()),
                Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

std::optional<Room> boxRoom(QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // Both the widget's text margins and the fixed side margin come off: with zero text margins,
    // contents spanning x 0..99 leave x 2..97.
    r = r.marginsRemoved(box->textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    // Only the box's horizontal alignment is kept; the text is always centred vertically.
    return Room{r, int(box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter};
}

} // namespace

std::optional<Room> roomOf(QWidget* control) {
    // QLabel and QAbstractButton are tested before QGroupBox and QLineEdit, so each control
    // matches at most one helper.
    if (auto* label = qobject_cast<QLabel*>(control))
        return labelRoom(label);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return buttonRoom(button);
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frameRoom(frame);
    // An editable, enabled line edit falls through to nullopt.
    if (auto* box = qobject_cast<QLineEdit*>(control);
        box && (box->isReadOnly() || !box->isEnabled()))
        return boxRoom(box);
    return std::nullopt;
}

QString textOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    if (auto* box = qobject_cast<QLineEdit*>(control))
        return box->text();
    // Any other widget, or a null pointer (qobject_cast gives null), yields an empty string.
    return QString();
}
