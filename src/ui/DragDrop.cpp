/*
 * Carries a control across one screen by hand. begin shows a DragIcon over the screen and installs
 * the drag as an application-wide event filter, so while a drag lasts every mouse event in the
 * application passes through eventFilter. Moves go to pointerMoved, which moves the icon and emits
 * DragOver as the control under the pointer changes. The matching release goes to pointerReleased,
 * which ends the drag through finish before emitting DragDrop. A press, a release on another
 * window, or a source that becomes disabled or hidden cancels the drag with no drop.
 */
#include "ui/DragDrop.h"

#include "ui/ControlRoles.h"
#include "ui/DisabledControls.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// What follows the pointer during a drag: the drag picture, or an outline of the source.
class DragIcon : public QWidget {
  public:
    DragIcon(QWidget* screen, QSize size, const Picture& picture)
        : QWidget(screen), picture_(picture) {
        setObjectName(QStringLiteral("dragIcon"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a picture the icon takes the source's size, so the dotted outline covers the
        // source exactly.
        resize(picture_.isNull() ? size : picture_.size());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (!picture_.isNull()) {
            picture_.draw(painter, QRectF(rect()));
            return;
        }
        // The outline is inset by one pixel so that the two-pixel pen stays inside the widget.
        QPen pen(Qt::black, 2, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

  private:
    Picture picture_;
};

ManualDrag::ManualDrag(QWidget* screen) : QObject(screen), screen_(screen) {}

ManualDrag::~ManualDrag() {
    if (qApp)
        qApp->removeEventFilter(this);
    // icon_ is null once the icon has been deleted, and deleting a null pointer does nothing.
    delete icon_.data();
}

void ManualDrag::addTarget(QWidget* target) {
    targets_.insert(target);
    connect(target, &QObject::destroyed, this,
            [this, target] { targets_.remove(static_cast<QWidget*>(target)); });
}

void ManualDrag::setIcon(QWidget* source, const Picture& icon) {
    icons_.insert(source, icon);
}

void ManualDrag::begin(QWidget* source, QPoint pressGlobal, Qt::MouseButton button) {
    if (!screen_ || !takesPointer(source))
        return;
    // Ends any drag already running and removes its icon before the new one is made.
    cancel();
    source_ = source;
    button_ = button;
    // Keeps the point of the source that was grabbed under the pointer; a picture is centred on
    // the pointer instead, so a 32 by 32 picture gives an offset of (16, 16).
    grabOffset_ = source->mapFromGlobal(pressGlobal);
    icon_ = new DragIcon(screen_, source->size(), icons_.value(source));
    if (!icons_.value(source).isNull())
        grabOffset_ = QPoint(icon_->width() / 2, icon_->height() / 2);
    moveIcon(pressGlobal);
    icon_->show();
    icon_->raise();
    // The filter goes in last, once source_ is set, because eventFilter ignores everything while
    // isDragging is false.
    qApp->installEventFilter(this);
}

void ManualDrag::cancel() {
    finish();
}

void ManualDrag::finish() {
    qApp->removeEventFilter(this);
    // Clearing source_ makes isDragging false, so any later event passes through the filter
    // untouched.
    source_ = nullptr;
    over_ = nullptr;
    if (icon_) {
        icon_->hide();
        icon_->deleteLater();
        icon_ = nullptr;
    }
}

QWidget* ManualDrag::receiverAt(QPoint global) const {
    if (!screen_)
        return nullptr;
    const QPoint local = screen_->mapFromGlobal(global);
    // Outside the screen there is no receiver: a move then gives only a Leave, and a release drops
    // nothing.
    if (!screen_->rect().contains(local))
        return nullptr;
    // Walks from the innermost child up through its parents, so a drop on a child of a target goes
    // to that target; disabled targets are passed over, and with no target found the screen takes
    // the drop.
    for (QWidget* w = screen_->childAt(local); w && w != screen_; w = w->parentWidget()) {
        if (targets_.contains(w) && w->isEnabled())
            return w;
    }
    return screen_;
}

QPoint ManualDrag::placeIn(QWidget* control, QPoint global) const {
    const QPoint px = control->mapFromGlobal(global);
    // Pixels become twips within the control: a point 10 pixels in becomes 10 × Twips::perPixel
    // twips.
    return QPoint(px.x() * Twips::perPixel, px.y() * Twips::perPixel);
}

void ManualDrag::moveIcon(QPoint global) {
    if (icon_ && screen_)
        icon_->move(screen_->mapFromGlobal(global) - grabOffset_);
}

void ManualDrag::pointerMoved(QPoint global) {
    if (!isDragging())
        return;
    moveIcon(global);
    QWidget* source = source_;
    QWidget* now = receiverAt(global);
    // The control left behind gets its Leave before the new control gets Enter.
    if (over_ && over_ != now)
        Q_EMIT DragOver(over_, source, placeIn(over_, global), OverState::Leave);
    if (!now) {
        over_ = nullptr;
        return;
    }
    const OverState state = over_ == now ? OverState::Over : OverState::Enter;
    over_ = now;
    Q_EMIT DragOver(now, source, placeIn(now, global), state);
}

void ManualDrag::pointerReleased(QPoint global) {
    if (!isDragging())
        return;
    // finish clears source_, so the source is kept first; DragDrop comes only after the drag has
    // ended, so a handler sees isDragging false.
    QPointer<QWidget> source = source_;
    QWidget* receiver = receiverAt(global);
    finish();
    if (receiver && source)
        Q_EMIT DragDrop(receiver, source, placeIn(receiver, global));
}

bool ManualDrag::eventFilter(QObject* watched, QEvent* event) {
    if (!isDragging() || !watched->isWidgetType())
        return false;
    if ((event->type() == QEvent::EnabledChange || event->type() == QEvent::Hide) &&
        watched == source_ && !takesPointer(source_)) {
        cancel(); // what is carried was taken away (its question closed): nothing is dropped
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // A press during a drag means its release went astray (to a message box): drop nothing.
        cancel();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        pointerMoved(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Taking the move keeps every control's own mouse moves quiet during the drag.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // A release of another button passes on and leaves the drag running.
        if (mouse->button() != button_)
            return false;
        // A release on another window (a message box that opened meanwhile) drops nothing.
        if (static_cast<QWidget*>(watched)->window() != screen_->window()) {
            cancel();
            return false;
        }
        pointerReleased(mouse->globalPosition().toPoint());
        // Taking the release means the source gives no click for it.
        return true;
    }
    return false;
}

namespace {
class MouseDownWatcher : public QObject {
  public:
    MouseDownWatcher(QWidget* control, std::function<void(QMouseEvent*)> handler)
        : QObject(control), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The second press of a double click is a mouse-down too.
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            handler_(static_cast<QMouseEvent*>(event));
        // Returning false lets the control handle its press as usual.
        return false;
    }

  private:
    std::function<void(QMouseEvent*)> handler_;
};
} // namespace

void onMouseDown(QWidget* control, std::function<void(QMouseEvent*)> handler) {
    markTakesClicks(control);
    // The watcher is parented to the control, so it is deleted along with the control.
    new MouseDownWatcher(control, std::move(handler));
}
