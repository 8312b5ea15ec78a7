#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QRadioButton;
class QCheckBox;
class QTextEdit;

// The look of a control's text, as the screens describe it: "Arial 18 bold".
struct FontSpec {
    FontSpec(double points = 8.25, bool bold = false, bool underline = false)
        : points(points), bold(bold), underline(underline) {}
    double points;
    bool bold;
    bool underline;
};

QFont fontOf(const FontSpec& spec);

// Text colour and, when given, an opaque background; without one the control is transparent.
// A disabled control shows its text greyed whatever the colour.
struct Colours {
    Colours(QColor text = Qt::black, std::optional<QColor> background = std::nullopt)
        : text(text), background(background) {}
    QColor text;
    std::optional<QColor> background;
};

// Places are twips within the parent. Labels never interpret rich text and keep mouse moves
// to themselves.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& twips,
                  const FontSpec& font, const Colours& colours,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QRect& twips, const FontSpec& font,
                        std::optional<QColor> background = std::nullopt);
// A button whose caption wraps onto more lines within the button, for captions longer than it.
QPushButton* makeWrappingButton(QWidget* parent, const QString& name, const QString& text,
                                const QRect& twips, const FontSpec& font);
// The room inside a button's bevel where its caption stands.
QRect captionRoom(const QPushButton* button);
QLineEdit* makeTextBox(QWidget* parent, const QString& name, const QRect& twips,
                       const FontSpec& font, const Colours& colours,
                       Qt::Alignment alignment = Qt::AlignLeft);
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QRect& twips, const FontSpec& font, const Colours& colours);
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption,
                         const QRect& twips, const FontSpec& font, const Colours& colours);
QCheckBox* makeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& twips, const FontSpec& font, const Colours& colours);
// Whether the label shows its whole text at its present font: every word on its line, every
// line within the room Qt leaves the text (inside its margin and automatic indent).
bool showsTextWhole(const QLabel* label);
// Gives the label the largest font, from `points` down in quarter points, at which its text is
// whole. For texts whose length the child decides, such as a composed number or a name.
void fitFontToText(QLabel* label, double points);
// Shows a text read from a data file in a label or a button: wrapped where the control wraps, at
// the control's own size or the least step down that shows it whole, to no less than three
// quarters of that size. False when the text is not whole even then (it is shown at the smallest
// size).
bool setFileText(QWidget* control, const QString& text);
// The text as a control shows it in a font, where the screen breaks it into lines itself.
using LaidOutText = std::function<QString(const QFont&)>;
// A text the control breaks into lines itself, as Qt lays it out.
LaidOutText asQtLaysItOut(const QString& text);
bool setFileText(QWidget* control, const LaidOutText& laidOut);
// Whether setFileText would show the text whole, without showing it: for a text from a data file
// that the control only takes later.
bool fileTextFits(const QWidget* control, const QString& text);
// The same for a text the control lays out itself, were the control `size` large (a label that
// takes the room it is given before it is fitted).
bool fileTextFits(const QWidget* control, const LaidOutText& laidOut,
                  std::optional<QSize> size = std::nullopt);
// Whether the text is far too long for the room the control leaves it in `font`, told from its
// length alone: a screen that breaks a text into lines itself need not break one that cannot fit.
bool clearlyTooLongIn(const QWidget* control, const QFont& font, const QString& text);
// Whether the control shows a text from a data file below the size it was made with.
bool fileTextSteppedDown(const QWidget* control);
// Gives a control's text another colour (labels, text boxes and buttons alike) while it is
// enabled; a disabled control shows its text greyed.
void setTextColour(QWidget* control, const QColor& colour);
// Gives a choice's text the colour that shows it was chosen, or how it was judged: it keeps
// that colour when the choice is disabled, so a closed choice still shows what was chosen while
// the other choices grey. setTextColour forgets it again.
void setChosenColour(QWidget* control, const QColor& colour);

// A hidden text box that holds a small value of the screen, such as a setting.
QLineEdit* makeHiddenValue(QWidget* parent, const QString& name, const QString& value);
