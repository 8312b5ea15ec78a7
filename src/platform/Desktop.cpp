#include "platform/Desktop.h"

#include "platform/Seams.h"

#include <QCursor>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <memory>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

#if QT_CONFIG(xcb)
template <class Reply> using XReply = std::unique_ptr<Reply, decltype(&free)>;

// The program's connection to the X server, where it runs on one.
xcb_connection_t* xConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_screen_t* firstRoot(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
}

// On X: whether the root window the pointer is on has no window at the pointer.
bool pointerOnBareRoot(xcb_connection_t* connection) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; roots.rem; xcb_screen_next(&roots)) {
        const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, roots.data->root);
        const XReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(connection, cookie, nullptr), &free);
        if (reply && reply->same_screen)
            return reply->child == XCB_WINDOW_NONE;
    }
    return false;
}

// On X: a window manager is the one client that takes over what other clients do with the root
// window's children; the server tells whether any client asked for that.
bool rootRedirected(xcb_connection_t* connection) {
    const xcb_screen_t* root = firstRoot(connection);
    if (!root)
        return true;
    const XReply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection,
                                        xcb_get_window_attributes(connection, root->root), nullptr),
        &free);
    return !reply || (reply->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT) != 0;
}
#endif

} // namespace

bool SystemDesktop::windowManagerRuns() const {
#if QT_CONFIG(xcb)
    if (xcb_connection_t* connection = xConnection())
        return rootRedirected(connection);
#endif
    return true;
}

bool SystemDesktop::pointerOnBareDesktop() const {
#if QT_CONFIG(xcb)
    if (xcb_connection_t* connection = xConnection())
        return pointerOnBareRoot(connection);
#endif
    const QPoint pointer = QCursor::pos();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::none_of(windows.begin(), windows.end(), [pointer](const QWindow* window) {
        return window->isVisible() && window->frameGeometry().contains(pointer);
    });
}

const Desktop& desktop() {
    static const SystemDesktop system;
    const Desktop* installed = seams().desktop;
    return installed ? *installed : system;
}
