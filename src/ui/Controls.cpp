#include "ui/Controls.h"

#include "ui/LineBreaks.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"
#include "ui/Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

QFont fontOf(const FontSpec& spec) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

namespace {

// The size a control was made with, which fitting never goes above.
const char* const kMadePoints = "madePoints";
// Set on a control that shows a text from a data file.
const char* const kFileText = "showsFileText";

void place(QWidget* control, const QString& name, const QRect& twips, const FontSpec& font) {
    control->setObjectName(name);
    control->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    control->setFont(fontOf(font));
    control->setProperty(kMadePoints, font.points);
    control->setAttribute(Qt::WA_NoMousePropagation);
}

// The text takes its colour while the control is enabled; the disabled group keeps its grey.
void colourText(QPalette& p, const QColor& colour) {
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(group, role, colour);
}

void paint(QWidget* control, const Colours& colours) {
    QPalette p = control->palette();
    colourText(p, colours.text);
    if (colours.background) {
        p.setColor(QPalette::Window, *colours.background);
        p.setColor(QPalette::Base, *colours.background);
        p.setColor(QPalette::Button, *colours.background);
        control->setAutoFillBackground(true);
    } else {
        control->setAutoFillBackground(false);
    }
    control->setPalette(p);
}

// Draws its bevel as every button does and its caption word-wrapped, centred within it.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawItemText(captionRoom(this),
                             Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                             isEnabled(), LineBreaks::keptWhole(text()), QPalette::ButtonText);
    }
};

// Breaks its text into lines as the kit measures it: a number stays whole and with its unit.
// A text with nothing to keep together, or one that does not wrap, it draws as any label does.
class TextLabel : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QString laidOut = LineBreaks::keptWhole(text());
        if (laidOut == text() || !wordWrap() || textFormat() != Qt::PlainText) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        drawFrame(&painter);
        const TextRoom room = labelTextRoom(this, font());
        QStyleOption option;
        option.initFrom(this);
        style()->drawItemText(&painter, room.rect, room.flags, option.palette, isEnabled(), laidOut,
                              foregroundRole());
    }
};

} // namespace

QRect captionRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

QPushButton* makeWrappingButton(QWidget* parent, const QString& name, const QString& text,
                                const QRect& twips, const FontSpec& font) {
    auto* button = new WrappingButton(text, parent);
    button->setProperty("wrapsCaption", true); // how anyone measuring its caption knows
    place(button, name, twips, font);
    button->setAutoDefault(false);
    return button;
}

namespace {
const QPalette::ColorRole kTextRoles[] = {QPalette::WindowText, QPalette::Text,
                                          QPalette::ButtonText};
} // namespace

void setTextColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    colourText(p, colour);
    const QPalette plain = QApplication::palette(control);
    for (QPalette::ColorRole role : kTextRoles) // a chosen colour that it held is forgotten
        p.setColor(QPalette::Disabled, role, plain.color(QPalette::Disabled, role));
    control->setPalette(p);
}

void setChosenColour(QWidget* control, const QColor& colour) {
    QPalette p = control->palette();
    colourText(p, colour);
    for (QPalette::ColorRole role : kTextRoles)
        p.setColor(QPalette::Disabled, role, colour);
    control->setPalette(p);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                  const FontSpec& font, const Colours& colours, Qt::Alignment alignment) {
    auto* label = new TextLabel(parent);
    place(label, name, twips, font);
    paint(label, colours);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

namespace {
double madePointsOf(const QWidget* control) {
    const QVariant made = control->property(kMadePoints);
    return made.isValid() ? made.toDouble() : control->font().pointSizeF();
}

// The room the control leaves its text when it is set in `font`: a framed label's indent
// follows the font.
std::optional<TextRoom> roomIn(const QWidget* control, const QFont& font) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return labelTextRoom(label, font);
    return textRoomOf(control);
}

} // namespace

bool clearlyTooLongIn(const QWidget* control, const QFont& font, const QString& text) {
    const std::optional<TextRoom> room = roomIn(control, font);
    return room && clearlyTooLong(font, room->rect, room->flags, text);
}

namespace {

// Whether the text, set in `font`, stands whole within the room the control leaves it, were the
// control `size` large (its own size where none is given); an empty text is read whole anywhere.
bool textWholeIn(const QWidget* control, const QFont& font, const QString& text,
                 std::optional<QSize> size = std::nullopt) {
    if (text.trimmed().isEmpty())
        return true;
    std::optional<TextRoom> room = roomIn(control, font);
    if (room && size)
        room->rect.setSize(room->rect.size() + (*size - control->size()));
    if (!room)
        return true;
    // A text far beyond the room is told at once, however long it would take to lay it out.
    return !clearlyTooLong(font, room->rect, room->flags, text) &&
           measureText(font, room->rect, room->flags, text).fits();
}

// The largest size from `largest` down to `smallest`, in quarter points, at which the control
// shows its text whole; nothing when it is whole at none.
std::optional<double> wholeSize(const QWidget* control, double largest, double smallest,
                                const LaidOutText& laidOut) {
    QFont font = control->font();
    return largestWholeSize(largest, smallest, [&](double size) {
        font.setPointSizeF(size);
        return textWholeIn(control, font, laidOut(font));
    });
}

void setShownText(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
}

// Shows the text at the largest size from `largest` down to `smallest` at which it is whole, or
// at the smallest step when it is whole at none; false then.
bool stepFontDown(QWidget* control, double largest, double smallest, const LaidOutText& laidOut) {
    const std::optional<double> whole = wholeSize(control, largest, smallest, laidOut);
    QFont font = control->font();
    font.setPointSizeF(whole.value_or(smallestStep(largest, smallest)));
    control->setFont(font); // set once, at the size found
    setShownText(control, laidOut(font));
    return whole.has_value();
}
} // namespace

LaidOutText asQtLaysItOut(const QString& text) {
    return [text](const QFont&) { return text; };
}

bool showsTextWhole(const QLabel* label) {
    return textWholeIn(label, label->font(), label->text());
}

void fitFontToText(QLabel* label, double points) {
    stepFontDown(label, points, 6, asQtLaysItOut(label->text()));
}

bool setFileText(QWidget* control, const QString& text) {
    return setFileText(control, asQtLaysItOut(text));
}

bool setFileText(QWidget* control, const LaidOutText& laidOut) {
    const double points = madePointsOf(control);
    control->setProperty(kFileText, true);
    return stepFontDown(control, points, points * 0.75, laidOut);
}

bool fileTextFits(const QWidget* control, const QString& text) {
    return fileTextFits(control, asQtLaysItOut(text));
}

bool fileTextFits(const QWidget* control, const LaidOutText& laidOut, std::optional<QSize> size) {
    // Whole at the smallest size is whole at some size: one measure tells.
    const double points = madePointsOf(control);
    QFont font = control->font();
    font.setPointSizeF(smallestStep(points, points * 0.75));
    return textWholeIn(control, font, laidOut(font), size);
}

bool fileTextSteppedDown(const QWidget* control) {
    return control->property(kFileText).toBool() &&
           control->font().pointSizeF() < madePointsOf(control);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& twips, const FontSpec& font,
                        std::optional<QColor> background) {
    auto* button = new QPushButton(text, parent);
    place(button, name, twips, font);
    button->setAutoDefault(false);
    if (background)
        paint(button, Colours{Qt::black, background});
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& twips,
                       const FontSpec& font, const Colours& colours, Qt::Alignment alignment) {
    auto* box = new QLineEdit(parent);
    place(box, name, twips, font);
    paint(box, colours);
    box->setAlignment(alignment);
    return box;
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& twips, const FontSpec& font, const Colours& colours) {
    auto* frame = new QGroupBox(caption, parent);
    place(frame, name, twips, font);
    paint(frame, colours);
    return frame;
}

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& twips, const FontSpec& font, const Colours& colours) {
    auto* option = new QRadioButton(caption, parent);
    place(option, name, twips, font);
    paint(option, colours);
    return option;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& twips, const FontSpec& font, const Colours& colours) {
    auto* box = new QCheckBox(caption, parent);
    place(box, name, twips, font);
    paint(box, colours);
    return box;
}

QLineEdit* makeHiddenValue(QWidget* parent, const QString& name, const QString& value) {
    auto* box = new QLineEdit(value, parent);
    box->setObjectName(name);
    box->hide();
    return box;
}
