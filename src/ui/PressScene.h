#pragma once
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

// What a child saw on the screen at one moment: the program's windows on view from the top
// down, and in each the controls on view in the order they lie, the last on top, each with its
// place on the screen and what it showed. From it the press guard tells what stood under the
// pointer then at any place, to set beside what stands there now.
class PressScene {
  public:
    // What a control shows, told apart from what it showed before.
    struct Face {
        QString text;
        qint64 picture = 0;
        bool operator==(const Face&) const = default;
    };
    struct Control {
        QPointer<QWidget> widget;
        QRect area; // on the screen, as far as what it lies in shows it
        Face face;
        bool enabled = false;
        bool takesPresses = true; // false: a press goes through it to what lies beneath
    };

    PressScene() = default;
    // The scene of these windows, the one on top first.
    static PressScene of(const QList<QWidget*>& windowsTopFirst);
    static Face faceOf(const QWidget* widget);

    // What stood at a place on the screen: the control on top in the window on top there (the
    // window itself where no control lay there); null where no window of the program stood.
    const Control* at(QPoint global) const;
    // What stood at a place in one window, whatever lay over it.
    const Control* inWindowAt(const QWidget* window, QPoint global) const;
    // What a widget showed; null where it was not on view.
    const Control* find(const QWidget* widget) const;

  private:
    struct Window {
        QRect frame;
        std::vector<Control> controls; // the window first, then its controls bottom to top
    };
    static const Control* topAt(const Window& window, QPoint global);

    std::vector<Window> windows_; // the top one first
};
