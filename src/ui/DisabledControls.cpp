#include "ui/DisabledControls.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

bool isPointerEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

namespace {

// Sits in front of every other watcher of a control, so a screen's own filter never sees the
// mouse of a disabled or hidden control either.
class DisabledControlGuard : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isPointerEvent(event->type()) || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() || takesPointer(widget))
            return false;
        event->accept();
        return true;
    }
};

} // namespace

bool takesPointer(const QWidget* control) {
    return control && control->isEnabled() && control->isVisibleTo(control->window());
}

void guardDisabledControls() {
    static QPointer<DisabledControlGuard> guard;
    if (guard || !qApp)
        return;
    guard = new DisabledControlGuard(qApp);
    qApp->installEventFilter(guard);
}
