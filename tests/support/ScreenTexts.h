#pragma once
#include "TextFit.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

// A text a control shows, and where it lies on its screen.
struct ShownText {
    QWidget* control;
    QString text;
    TextFit fit;               // in the screen's coordinates
    bool partlyHidden = false; // a panel opened over the screen hides it, wholly or in part
};

// The texts on view on a screen: labels, buttons, check boxes, options, frame captions and
// read-only boxes, each measured in the font, room, alignment and wrapping the control has.
std::vector<ShownText> shownTexts(QWidget* screen);

// Walks screens as they show texts and gathers every fault once: a text that does not fit its
// control, two texts that touch, a picture that covers a text.
class TextFitCheck {
  public:
    // Checks what the screen shows now; `state` says how it got there, for the fault line.
    void check(QWidget* screen, const QString& state = QString());
    // Checks one text as the control would show it, without changing what it shows.
    void checkText(QWidget* screen, QWidget* control, const QString& text,
                   const QString& state = QString());

    // Lets a picture or text lie over a text where the screen's design puts it there on purpose.
    void allowOverlap(const QString& upper, const QString& lower) {
        allowed_.insert(upper + QLatin1Char('/') + lower);
    }

    // A picture that may lie neither over nor under any text, such as a mark the child must see
    // beside the text it judges. Other pictures may lie under texts, as backgrounds do.
    void keepApart(const QString& picture) { apart_.insert(picture); }

    const QStringList& faults() const { return faults_; }
    int textsChecked() const { return checked_; }

  private:
    void add(const QString& fault);
    QStringList faults_;
    bool allowed(QWidget* a, QWidget* b) const;
    QSet<QString> seen_;
    QSet<QString> allowed_;
    QSet<QString> apart_;
    int checked_ = 0;
};
