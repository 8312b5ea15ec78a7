/*
 * An application-wide event filter swallows timer events for QTimers with a positive interval, so
 * such timers come round only through tick. tick names its timer in `ticking` and sends a timer
 * event straight to it.
 */
#include "HeldTimers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QTimerEvent>
#include <utility>

namespace {
const QTimer* ticking = nullptr; // the timer a test makes come round now
} // namespace

HeldTimers::HeldTimers() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

HeldTimers::~HeldTimers() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void HeldTimers::tick(QTimer* timer) {
    // The previous ticking timer is saved and restored, so a tick made inside another tick's slot
    // still gets through.
    const QTimer* before = std::exchange(ticking, timer);
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
    ticking = before;
}

bool HeldTimers::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Timer)
        if (const auto* timer = qobject_cast<const QTimer*>(watched);
            timer && timer != ticking && timer->interval() > 0)
            return true;
    return false;
}
