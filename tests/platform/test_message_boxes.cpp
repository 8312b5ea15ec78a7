// A real message box waits for one of its own buttons: Escape and the title bar's close button
// answer nothing and close no box.
#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <functional>

// This lets BoxButtons and BoxAnswer serve as QTest data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(BoxButtons)
Q_DECLARE_METATYPE(BoxAnswer)

namespace {

// Runs `whileUp` on the box once it is up.
void whenTheBoxIsUp(const std::function<void(QMessageBox*)>& whileUp) {
    // show blocks in its own modal loop, so the timer must be set going first; with an interval of
    // 0 it fires on every pass of that loop until the box is up and visible.
    auto* waiting = new QTimer;
    QObject::connect(waiting, &QTimer::timeout, [waiting, whileUp] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        waiting->stop();
        // deleteLater, because the timer is still inside its own timeout.
        waiting->deleteLater();
        whileUp(box);
    });
    waiting->start(0);
}

QAbstractButton* buttonSaying(QMessageBox* box, const QString& text) {
    for (QAbstractButton* button : box->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void onlyItsButtonsAnswer_data() {
        QTest::addColumn<BoxButtons>("buttons");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<BoxAnswer>("answer");
        QTest::newRow("yes or no, then Ja") << BoxButtons::YesNo << "Ja" << BoxAnswer::Yes;
        QTest::newRow("yes or no, then Nee") << BoxButtons::YesNo << "Nee" << BoxAnswer::No;
        QTest::newRow("OK") << BoxButtons::Ok << "OK" << BoxAnswer::Ok;
    }
    void onlyItsButtonsAnswer() {
        QFETCH(BoxButtons, buttons);
        QFETCH(QString, pressed);
        QFETCH(BoxAnswer, answer);
        bool stayed = false;
        whenTheBoxIsUp([&](QMessageBox* box) {
            QTest::keyClick(box, Qt::Key_Escape);
            // Escape goes to the box and again to its focused widget, since the focused button may
            // take the key first.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Escape);
            // The window manager's close button, as the window system tells of it.
            QCloseEvent close;
            // Marked spontaneous so that the box treats it as the window system's close, not as a
            // close the program asked for.
            QSpontaneKeyEvent::setSpontaneous(&close);
            QCoreApplication::sendEvent(box->windowHandle(), &close);
            // Lets any close these events started take effect before visibility is read.
            QCoreApplication::processEvents();
            stayed = box->isVisible();
            if (QAbstractButton* button = buttonSaying(box, pressed))
                button->click();
            else
                box->done(0);
        });
        QtMessageBoxes boxes;
        const BoxAnswer given = boxes.show({QStringLiteral("Wil je de scores zien ?"),
                                            QStringLiteral("RESULTATEN"), BoxIcon::None, buttons});
        QVERIFY(stayed);
        QCOMPARE(given, answer);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "test_message_boxes.moc"
