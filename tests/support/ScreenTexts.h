#pragma once
#include "TextFit.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QImage;
class QLabel;
class QWidget;
class ScreenLayers;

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

// How a fault line names a control and a text.
QString nameOf(const QWidget* control);
QString quoted(const QString& text);

// The pixels of a label's text as Qt draws it, those that hold at least the given share (0 to 1)
// of the text's colour over the label's own ground, in the label's coordinates.
QImage glyphsOf(QLabel* label, double share);

// Walks screens as they show texts and gathers every fault once: a text that does not fit its
// control or is not drawn where it is measured, two texts that touch, a text on a figure, on a
// control that takes clicks or on a border, a control that takes another's clicks, and anything
// over the right/wrong mark.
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

    // The right/wrong marks, the pictures whose names begin so: nothing may lie over them, and no
    // text under or over them.
    void keepMarksClear(const QString& namePrefix) { marks_ = namePrefix; }

    // What a school writes may be read at a smaller font than its control's own; what we ship
    // may not.
    void allowSmallerFonts() { smallerFontsAllowed_ = true; }

    const QStringList& faults() const { return faults_; }
    int textsChecked() const { return checked_; }

  private:
    void add(const QString& fault);
    // The text as the control lays it out, where it lies on the screen.
    std::optional<ShownText> measured(QWidget* screen, QWidget* control, const QString& text);
    void checkFit(QWidget* screen, const ShownText& shown, const QString& state);
    bool allowed(const QWidget* a, const QWidget* b) const;
    // In TextGrounds.cpp: what the texts stand on, the clicks and the mark.
    void checkGrounds(const ScreenLayers& layers, const std::vector<ShownText>& texts,
                      const QString& after);
    void checkClicks(const ScreenLayers& layers, const QString& after);
    void checkMark(const ScreenLayers& layers, const QString& after);
    // In TextPlaces.cpp: whether Qt draws a label's text where it is measured.
    void checkDrawnPlace(QWidget* screen, const ShownText& text, const QString& state);

    QStringList faults_;
    QSet<QString> seen_;
    QSet<QString> allowed_;
    QString marks_;
    bool smallerFontsAllowed_ = false;
    bool isMark(const QWidget* w) const;
    QSet<QString> drawnPlacesSeen_;
    QHash<QString, bool> groundsSeen_; // what checkGrounds() found before
    int checked_ = 0;
};
