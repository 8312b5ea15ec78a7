/*
 * Answers whether the pointer is over no window at all. On X it asks the server through the
 * application's own XCB connection, which knows every program's windows. Elsewhere, or without
 * that connection, it can only check the program's own visible top-level windows against the
 * pointer's position.
 */
#include "platform/DesktopPointer.h"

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
// On X: whether the root window the pointer is on has no window at the pointer.
bool pointerOnBareRoot(xcb_connection_t* connection) {
    xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Each screen's root is asked in turn, and only the one whose reply puts the pointer on its
    // screen decides, by whether a child window lies under the pointer; with no such screen, or no
    // reply, the answer is false.
    for (; roots.rem; xcb_screen_next(&roots)) {
        const xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, roots.data->root);
        const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&free)> reply(
            xcb_query_pointer_reply(connection, cookie, nullptr), &free);
        if (reply && reply->same_screen)
            return reply->child == XCB_WINDOW_NONE;
    }
    return false;
}
#endif

} // namespace

bool pointerOnBareDesktop() {
#if QT_CONFIG(xcb)
    // With no application object or no X connection, the portable check below answers instead.
    if (auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr)
        if (xcb_connection_t* connection = x11->connection())
            return pointerOnBareRoot(connection);
#endif
    const QPoint pointer = QCursor::pos();
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::none_of(windows.begin(), windows.end(), [pointer](const QWindow* window) {
        return window->isVisible() && window->frameGeometry().contains(pointer);
    });
}
