#include "ui/Controls.h"

#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

// The size a label was made with, which fitting never goes above.
const char* const kMadePoints = "madePoints";

void place(QWidget* control, const QString& name, const QRect& twips, const FontSpec& font) {
    control->setObjectName(name);
    control->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    control->setFont(fontOf(font));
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
                             isEnabled(), text(), QPalette::ButtonText);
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
    auto* label = new QLabel(parent);
    place(label, name, twips, font);
    paint(label, colours);
    label->setProperty(kMadePoints, font.points);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setText(text);
    return label;
}

namespace {
// Whether the label's text, set in `font`, stands whole within the room Qt leaves it.
bool textWholeIn(const QLabel* label, const QFont& font) {
    const TextRoom room = labelTextRoom(label, font);
    return measureText(font, room.rect, room.flags, label->text()).fits();
}

// Sets the largest font from `largest` down to `smallest`, in quarter points, at which the
// label's text is whole; false when it is whole at none.
bool stepFontDown(QLabel* label, double largest, double smallest) {
    QFont font = label->font();
    bool whole = false;
    for (double size = largest;; size -= 0.25) {
        font.setPointSizeF(size);
        whole = textWholeIn(label, font);
        if (whole || size - 0.25 < smallest)
            break;
    }
    label->setFont(font); // set once, at the size found
    return whole;
}
} // namespace

bool showsTextWhole(const QLabel* label) {
    return textWholeIn(label, label->font());
}

void fitFontToText(QLabel* label, double points) {
    stepFontDown(label, points, 6);
}

bool setFileText(QLabel* label, const QString& text) {
    const QVariant made = label->property(kMadePoints);
    const double points = made.isValid() ? made.toDouble() : label->font().pointSizeF();
    label->setText(text);
    return stepFontDown(label, points, points * 0.75);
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
