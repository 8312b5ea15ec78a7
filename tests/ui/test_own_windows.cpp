// The program keeps its windows as a click-to-raise window manager does, also where none runs: a
// window it shows comes in front with the keys, a press brings the window it lands in to the
// front with the keys, a window that hides leaves the keys to the window now in front, and a
// hidden control takes no key. Each row runs with a window manager and on a bare X server, where
// nothing raises a window or gives it the keys unless the program asks; the child sees the same
// on both.
#include "FakeSeams.h"
#include "WindowSystem.h"
#include "platform/HelpViewer.h"
#include "platform/Seams.h"
#include "ui/AppWatcher.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A small window at a place on the screen, with two boxes to type in, a button that hides the
// window and one that does what a row asks.
struct Window {
    Window(const char* name, QPoint place) : form(std::make_unique<QWidget>()) {
        form->setObjectName(QString::fromLatin1(name));
        form->setGeometry(QRect(place, QSize(300, 200)));
        box =
            makeTextBox(form.get(), QStringLiteral("txtAntwoord"), {300, 300, 1935, 495}, {12}, {});
        spare =
            makeTextBox(form.get(), QStringLiteral("txtTwee"), {300, 1000, 1935, 495}, {12}, {});
        close = makeButton(form.get(), QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"),
                           {300, 1800, 1935, 495}, {12});
        action = makeButton(form.get(), QStringLiteral("cmdActie"), QStringLiteral("Help"),
                            {2400, 1800, 1800, 495}, {12});
        action->setFocusPolicy(Qt::NoFocus); // as a picture the child presses
        QObject::connect(close, &QPushButton::clicked, [this] { form->hide(); });
        form->show();
    }
    QPoint at(const QWidget* control) const { return WindowSystem::middleOf(control); }

    std::unique_ptr<QWidget> form;
    QLineEdit* box;
    QLineEdit* spare;
    QPushButton* close;
    QPushButton* action;
};

using DesktopKind = WindowSystem::Desktop;

void desktops() {
    QTest::addColumn<DesktopKind>("desktop");
    for (const auto& [name, desktop] : kDesktops)
        QTest::newRow(name) << desktop;
}

// Typed as a child types, a second after the press before: where the keys are.
void typed(WindowSystem& hands, const QString& text) {
    QCoreApplication::processEvents();
    hands.type(text);
}

} // namespace

class TestOwnWindows : public QObject {
    Q_OBJECT
    FakeClock clock;

  private Q_SLOTS:
    void initTestCase() {
        AppWatcher::installAll();
        seams().clock = &clock;
    }

    // A window shown comes in front with the keys, also one shown again that lay beneath.
    void aWindowShownComesInFront_data() { desktops(); }
    void aWindowShownComesInFront() {
        QFETCH(DesktopKind, desktop);
        WindowSystem hands(desktop);
        Window a("frmA", {100, 100});
        Window b("frmB", {200, 170});
        const QPoint overlap = b.form->frameGeometry().topLeft() + QPoint(20, 20);
        typed(hands, QStringLiteral("1"));
        QCOMPARE(b.box->text(), QStringLiteral("1"));
        QCOMPARE(hands.windowAt(overlap), b.form.get());

        a.form->hide();
        a.form->show();
        typed(hands, QStringLiteral("2"));
        QCOMPARE(a.box->text(), QStringLiteral("2"));
        QCOMPARE(hands.windowAt(overlap), a.form.get());
    }

    // A press in a window that lies behind another brings it in front with the keys, and does
    // what it presses.
    void aPressBringsItsWindowInFront_data() { desktops(); }
    void aPressBringsItsWindowInFront() {
        QFETCH(DesktopKind, desktop);
        WindowSystem hands(desktop);
        Window a("frmA", {100, 100});
        Window b("frmB", {200, 170});
        const QPoint overlap = b.form->frameGeometry().topLeft() + QPoint(20, 20);
        hands.click(a.at(a.spare));
        hands.type(QStringLiteral("3"), WindowSystem::kDoubleClickGap);
        QCOMPARE(a.spare->text(), QStringLiteral("3"));
        QCOMPARE(b.box->text(), QString());
        QCOMPARE(hands.windowAt(overlap), a.form.get());
    }

    // A window closed with the pointer over another window: the keys go to the window now in
    // front, not to the one under the pointer.
    void aWindowClosedLeavesTheKeysInFront_data() { desktops(); }
    void aWindowClosedLeavesTheKeysInFront() {
        QFETCH(DesktopKind, desktop);
        WindowSystem hands(desktop);
        Window under("frmOnder", {100, 400});
        Window front("frmVoor", {600, 100});
        Window closing("frmWeg", {100, 300});
        QCOMPARE(hands.windowAt(closing.at(closing.close)), closing.form.get());
        hands.click(closing.at(closing.close));
        QVERIFY(!closing.form->isVisible());
        QCOMPARE(hands.windowAt(hands.pointer()), under.form.get());
        typed(hands, QStringLiteral("4"));
        QCOMPARE(front.box->text(), QStringLiteral("4"));
        QCOMPARE(under.box->text(), QString());
    }

    // A control hidden while a box stood over its window takes no key when the box has gone.
    void aHiddenControlTakesNoKey_data() { desktops(); }
    void aHiddenControlTakesNoKey() {
        QFETCH(DesktopKind, desktop);
        WindowSystem hands(desktop);
        Window a("frmA", {100, 100});
        hands.click(a.at(a.box));
        Window b("frmB", {150, 100}); // its button lies over the box's window
        b.form->hide();
        b.form->setWindowModality(Qt::ApplicationModal);
        b.form->show();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), b.form.get());
        a.box->hide();
        hands.click(b.at(b.close));
        QCOMPARE(hands.windowAt(hands.pointer()), a.form.get());
        typed(hands, QStringLiteral("5"));
        QCOMPARE(a.box->text(), QString());
    }

    // Help opened with one click stands in front with the keys; Escape closes it, and the keys
    // go back to the window beneath.
    void helpTakesTheKeysAndEscapeClosesIt_data() { desktops(); }
    void helpTakesTheKeysAndEscapeClosesIt() {
        QFETCH(DesktopKind, desktop);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Zorvali.html"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<h1>Help</h1>");
        file.close();
        WindowSystem hands(desktop);
        Window a("frmA", {100, 100});
        QtHelpViewer help;
        QObject::connect(a.action, &QPushButton::clicked,
                         [&] { help.showContents(path, QRect(600, 40, 500, 400)); });
        hands.click(a.at(a.box));
        hands.click(a.at(a.action));
        QCoreApplication::processEvents();
        QWidget* window = QApplication::activeWindow();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QStringLiteral("helpViewer"));
        hands.key(Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        typed(hands, QStringLiteral("6"));
        QCOMPARE(a.box->text(), QStringLiteral("6"));
    }
};

QTEST_MAIN(TestOwnWindows)
#include "test_own_windows.moc"
