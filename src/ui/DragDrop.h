#pragma once
#include "platform/Picture.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <functional>

class QMouseEvent;
class DragIcon;

// Manual drag and drop on one screen. A handler begins a drag from a source control, usually on
// a mouse press; from then on the drag icon follows the pointer, and when the button is released
// the control under the pointer gets DragDrop: an enabled drop target, or else the screen
// itself. Moves over the screen give DragOver in the same way. The release that ends a drag is
// taken by the drag, so the source gives no Click for it; every other control clicks as usual.
// A disabled or hidden control starts no drag, and a source that is disabled or hidden during
// its drag ends the drag without a drop.
class ManualDrag : public QObject {
    Q_OBJECT
  public:
    // How the pointer moves relative to the control in DragOver.
    enum class OverState { Enter = 0, Leave = 1, Over = 2 };
    Q_ENUM(OverState)

    explicit ManualDrag(QWidget* screen);
    ~ManualDrag() override;

    QWidget* screen() const { return screen_; }
    // A control that takes drops; others pass them on to the screen.
    void addTarget(QWidget* target);
    // Without an icon picture the drag shows an outline of the source control.
    void setIcon(QWidget* source, const Picture& icon);

    // Begins a drag of the source; pressGlobal is where the pointer is, in screen pixels.
    void begin(QWidget* source, QPoint pressGlobal, Qt::MouseButton button = Qt::LeftButton);
    bool isDragging() const { return !source_.isNull(); }
    QWidget* source() const { return source_; }
    // Ends a drag without any drop.
    void cancel();

    // What the pointer does during a drag, in screen pixels. The mouse events of the window
    // system come here; tests may call them directly.
    void pointerMoved(QPoint global);
    void pointerReleased(QPoint global);

    // The control that would take a drop at this place: a target, or the screen.
    QWidget* receiverAt(QPoint global) const;

  Q_SIGNALS:
    // place is in twips within the receiving control.
    void DragDrop(QWidget* target, QWidget* source, QPoint place);
    void DragOver(QWidget* target, QWidget* source, QPoint place, ManualDrag::OverState state);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPoint placeIn(QWidget* control, QPoint global) const;
    void moveIcon(QPoint global);
    void finish();

    QPointer<QWidget> screen_;
    QSet<QWidget*> targets_;
    QHash<QWidget*, Picture> icons_;
    QPointer<QWidget> source_;
    QPointer<QWidget> over_;
    QPointer<DragIcon> icon_;
    QPoint grabOffset_;
    Qt::MouseButton button_ = Qt::LeftButton;
};

// Calls the handler when a mouse button goes down on the control (the control's MouseDown).
void onMouseDown(QWidget* control, std::function<void(QMouseEvent*)> handler);
