// The window system's own word of every key let go reaches the program before any window: what
// X tells of a key release is kept by its key code and time, and nothing else is.
#include "platform/KeyReleases.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QTest>
#include <xcb/xcb.h>

namespace {

// Hands an event to the program as X hands it over.
void fromX(uint8_t type, xcb_keycode_t code, xcb_timestamp_t time) {
    xcb_key_release_event_t event{};
    event.response_type = type;
    event.detail = code;
    event.time = time;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(
        QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
}

} // namespace

class TestKeyReleases : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { KeyReleases::listen(); }

    void releasesAreKeptByKeyAndTime() {
        QCOMPARE(KeyReleases::lastAt(36), std::nullopt);
        fromX(XCB_KEY_RELEASE, 36, 5000);
        fromX(XCB_KEY_RELEASE | 0x80, 38, 5100); // sent by another client: told all the same
        fromX(XCB_KEY_PRESS, 36, 6000);
        fromX(XCB_BUTTON_RELEASE, 36, 7000);
        QCOMPARE(KeyReleases::lastAt(36), std::optional<quint64>(5000));
        QCOMPARE(KeyReleases::lastAt(38), std::optional<quint64>(5100));
        // A key the window system gave no code has none to be known by.
        KeyReleases::heard(0, 8000);
        QCOMPARE(KeyReleases::lastAt(0), std::nullopt);
    }
};

QTEST_MAIN(TestKeyReleases)
#include "test_key_releases.moc"
