#include "platform/KeysToTheBox.h"

#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qwindowsysteminterface_p.h>

namespace {

// Hears each event of the window system before the program takes it in. Qt drops a key meant for
// a window that a box blocks before any of the program's filters hear it: here it is not yet too
// late.
class HandOver : public QWindowSystemEventHandler {
  public:
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override {
        if (event->type == QWindowSystemInterfacePrivate::Key)
            toTheBox(static_cast<QWindowSystemInterfacePrivate::KeyEvent*>(event));
        return QWindowSystemEventHandler::sendEvent(event);
    }

  private:
    static void toTheBox(QWindowSystemInterfacePrivate::KeyEvent* key) {
        const QGuiApplicationPrivate* app = QGuiApplicationPrivate::instance();
        QWindow* box = nullptr;
        if (app && key->window && app->isWindowBlocked(key->window, &box) && box &&
            box->isVisible())
            key->window = box;
    }
};

} // namespace

namespace KeysToTheBox {

void handOver() {
    static HandOver* handOver = nullptr;
    if (handOver)
        return;
    handOver = new HandOver;
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(handOver);
}

} // namespace KeysToTheBox
