/*
 * Works out, for a control, the rectangle its text is drawn in and the drawText flags it is drawn
 * with, by asking the control's style for the same element or subcontrol rectangle Qt paints it
 * in, then trimming margins and indents as the control does. textRoomOf chooses by the control's
 * type; shownTextOf gives the text for the same types, so the two are used together to measure a
 * control's text. An editable line edit has text but no room, so a caller gets nothing to measure
 * for it. labelTextRoom takes its font apart from the label's own, so a label can be measured at
 * another size.
 */
#include "ui/TextRooms.h"

#include <QAbstractButton>
#include <QFontMetrics>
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

// A label with a frame and no indent of its own keeps its text half an "x" off the aligned sides.
int automaticIndent(const QLabel* label, const QFont& font) {
    // An indent of zero or more, set on the label, wins; only a negative one is worked out here.
    if (label->indent() >= 0)
        return label->indent();
    if (label->frameWidth() <= 0)
        return 0;
    // With an "x" 8 pixels wide and a margin of 1, the indent is 8 / 2 - 1 = 3; a margin wider
    // than half an "x" makes it negative, and labelTextRoom then adds none.
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 - label->margin();
}

std::optional<TextRoom> buttonRoom(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        // Wrapping comes only from the dynamic property; without it, toBool is false and the
        // caption stays on one line.
        const int wrap = push->property("wrapsCaption").toBool() ? Qt::TextWordWrap : 0;
        return TextRoom{push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push),
                        Qt::AlignCenter | Qt::TextShowMnemonic | wrap};
    }
    // A button that is neither a push button nor a radio button is given the check box's contents
    // rectangle.
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    return TextRoom{button->style()->subElementRect(element, &option, button),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

std::optional<TextRoom> frameRoom(const QGroupBox* frame) {
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, frame);
    // The caption is laid out at its own width; the frame's right edge is what cuts it.
    return TextRoom{QRect(label.left(), label.top(), frame->width() - label.left(), label.height()),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic};
}

std::optional<TextRoom> boxRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    QRect r = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // First the style's contents, then the box's own text margins, then Qt's two pixels on each
    // side: contents 100 pixels wide with no margins leave 96.
    r = r.marginsRemoved(box->textMargins()).adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
    // The box keeps its own horizontal alignment; its text is always centred vertically.
    return TextRoom{r, int(box->alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter};
}

} // namespace

TextRoom labelTextRoom(const QLabel* label, const QFont& font) {
    const int m = label->margin();
    QRect room = label->contentsRect().adjusted(m, m, -m, -m);
    // Resolved for the layout direction, so that in a right-to-left label the indent falls on the
    // side the text actually lies against.
    const Qt::Alignment align =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    // The indent is taken only from the sides the text is aligned to: a horizontally centred label
    // loses none across.
    if (const int indent = automaticIndent(label, font); indent > 0) {
        if (align & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (align & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (align & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (align & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return TextRoom{room, int(align) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
}

std::optional<TextRoom> textRoomOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return labelTextRoom(label, label->font());
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonRoom(button);
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frameRoom(frame);
    // An editable box gives no room.
    if (auto* box = qobject_cast<const QLineEdit*>(control);
        box && (box->isReadOnly() || !box->isEnabled()))
        return boxRoom(box);
    return std::nullopt;
}

QString shownTextOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    // A control of any other type shows no text here.
    return QString();
}
