#pragma once
#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>

class QWidget;

// Where the control lies, in the screen's coordinates.
QRect placeOn(const QWidget* control, const QWidget* screen);
// The part of the screen where the control can be seen: its parents cut off what lies outside
// them.
QRect visibleArea(const QWidget* control, QWidget* screen);

// How the controls of a screen lie on it as it is now: where each is, which is drawn over which,
// and what each draws. Drawings are made once and kept while the layers are looked at.
class ScreenLayers {
  public:
    explicit ScreenLayers(QWidget* screen);

    QWidget* screen() const { return screen_; }
    // Every control the screen shows now.
    const QList<QWidget*>& shown() const { return shown_; }

    QRect placeOf(const QWidget* control) const { return placeOn(control, screen_); }
    QRect visibleArea(const QWidget* control) const { return ::visibleArea(control, screen_); }
    // What the control and its children draw over the area (screen coordinates), on a clear
    // ground; the image covers the area.
    QImage drawingOver(QWidget* control, const QRect& area) const;
    // Whether the control draws anything that is not clear within the area.
    bool inksIn(QWidget* control, const QRect& area) const;
    // Whether `upper` is drawn over `lower`, where neither holds the other.
    bool above(const QWidget* upper, const QWidget* lower) const {
        return order_.value(upper) > order_.value(lower);
    }
    // Whether a panel that the child opens over the screen (a frame of controls with a
    // background of its own, drawn over `control`) hides part of the area.
    bool panelOver(const QWidget* control, const QRect& area) const;
    // The panel the child opened that holds the control, or null.
    const QWidget* openedPanelHolding(const QWidget* control) const;

  private:
    QWidget* screen_;
    QList<QWidget*> shown_;
    QList<QWidget*> panels_;
    QHash<const QWidget*, int> order_; // the order in which the screen paints its controls
};

// Whether two controls are one, or one holds the other.
bool related(const QWidget* a, const QWidget* b);

// The pixels of an image that are not clear.
inline bool inked(QRgb pixel) {
    return qAlpha(pixel) > 127;
}
