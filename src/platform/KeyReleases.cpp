/*
 * Keeps, for each native key code, the time of its latest release. listen() installs a native
 * event filter that passes each X key-release event to heard(), which overwrites that key's entry;
 * lastAt() reads it back. The filter never consumes an event, so every key still goes on to the
 * program.
 */
#include "platform/KeyReleases.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QtGui/qtguiglobal.h> // tells whether the window system is X

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

QHash<quint32, quint64>& letGo() {
    static QHash<quint32, quint64> times;
    return times;
}

// Hears each key let go in the window system's own stream, before it reaches any window.
class Listener : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
#if QT_CONFIG(xcb)
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit of response_type marks an event sent by another client; masking it off lets
        // such releases count too.
        if ((event->response_type & ~0x80) == XCB_KEY_RELEASE) {
            const auto* key = static_cast<const xcb_key_release_event_t*>(message);
            KeyReleases::heard(key->detail, key->time);
        }
#else
        Q_UNUSED(type);
        Q_UNUSED(message);
#endif
        return false;
    }
};

} // namespace

namespace KeyReleases {

void listen() {
    static Listener* listener = nullptr;
    // A second call, or one before the application exists, installs nothing; the filter, once
    // installed, is never removed.
    if (listener || !QCoreApplication::instance())
        return;
    listener = new Listener;
    QCoreApplication::instance()->installNativeEventFilter(listener);
}

std::optional<quint64> lastAt(quint32 nativeKey) {
    const auto found = letGo().constFind(nativeKey);
    // Code 0 is never reported, even when a release with that code was heard.
    if (nativeKey == 0 || found == letGo().cend())
        return std::nullopt;
    return *found;
}

void heard(quint32 nativeKey, quint64 time) {
    letGo().insert(nativeKey, time);
}

} // namespace KeyReleases
