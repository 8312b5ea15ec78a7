// A quick second press counts only on what the child saw: presses come as a window system sends
// them, the second to whatever stands under the pointer or has the keys once the first is
// handled.
#include "FakeSeams.h"
#include "WindowSystem.h"
#include "platform/KeyReleases.h"
#include "platform/Seams.h"
#include "ui/AppWatcher.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/PressGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <memory>

namespace {

// A small screen with two buttons at one place, as "Starten" and "Juist ?" lie, and a box to
// type in.
struct Screen {
    Screen()
        : form(std::make_unique<Form>(QStringLiteral("frmTest"), 9000, 6000,
                                      Form::Placement::Centred)) {
        first = makeButton(form.get(), QStringLiteral("cmdStarten"), QStringLiteral("Starten"),
                           {600, 600, 1935, 735}, {18, true});
        second = makeButton(form.get(), QStringLiteral("cmdControle"), QStringLiteral("Juist ?"),
                            {600, 600, 1935, 735}, {18, true});
        second->hide();
        other = makeButton(form.get(), QStringLiteral("cmdAnder"), QStringLiteral("7"),
                           {3000, 600, 735, 735}, {18, true});
        box = makeTextBox(form.get(), QStringLiteral("txtAntwoord"), {600, 2000, 1935, 495}, {12},
                          {});
        QObject::connect(first, &QPushButton::clicked, [this] { ++firstClicks; });
        QObject::connect(second, &QPushButton::clicked, [this] { ++secondClicks; });
        QObject::connect(other, &QPushButton::clicked, [this] { ++otherClicks; });
        form->showScreen();
    }
    QPoint at(QWidget* control) const { return WindowSystem::middleOf(control); }

    std::unique_ptr<Form> form;
    QPushButton* first;
    QPushButton* second;
    QPushButton* other;
    QLineEdit* box;
    int firstClicks = 0;
    int secondClicks = 0;
    int otherClicks = 0;
};

// A message box over the screen: modal, and Enter presses its "Starten", which closes it.
struct Box : Screen {
    Box() {
        form->hide();
        form->setDefaultButton(first);
        form->setWindowModality(Qt::ApplicationModal);
        QObject::connect(first, &QPushButton::clicked, [this] { form->hide(); });
        form->showScreen();
    }
};

// A window beside the screen that opens on a press and closes with Enter, as the calculator.
struct Beside : Screen {
    explicit Beside(const Screen& s) {
        form->hide();
        form->move(s.form->frameGeometry().topRight() + QPoint(10, 0));
        form->setDefaultButton(first);
        QObject::connect(first, &QPushButton::clicked, [this] { form->hide(); });
    }
    void open() {
        form->showScreen();
        form->raise();
        form->activateWindow();
    }
};

using Change = std::function<void(Screen&)>;
using DesktopKind = WindowSystem::Desktop;

// A table's row, with a window manager and on a bare X server: the desktop first, then the
// row's other columns.
template <typename... Columns> void onBothDesktops(const char* row, const Columns&... columns) {
    for (const auto& [name, desktop] : kDesktops) {
        QTestData& data = row ? QTest::addRow("%s, %s", row, name) : QTest::newRow(name);
        data << desktop;
        ((data << columns), ...);
    }
}

// A table of the two desktops alone.
void desktopsAlone() {
    QTest::addColumn<DesktopKind>("desktop");
    onBothDesktops(nullptr);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestQuickPresses : public QObject {
    Q_OBJECT
    FakeClock clock;

  private Q_SLOTS:
    void initTestCase() {
        AppWatcher::installAll();
        seams().clock = &clock;
    }

    // The first press changes what the second lands on, where the first landed or elsewhere:
    // the second press, as quick as a double click, goes nowhere; one that comes after the
    // double-click interval is taken.
    void secondPressOnWhatChanged_data() {
        QTest::addColumn<Change>("before");
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("elsewhere"); // the second press lands on the other button
        const Change nothing = [](Screen&) {};
        QTest::newRow("another button takes its place") << nothing << Change([](Screen& s) {
            s.first->hide();
            s.second->show();
        }) << false;
        QTest::newRow("a button beneath is uncovered") << Change([](Screen& s) {
            s.second->show();
            s.first->raise();
        }) << Change([](Screen& s) { s.first->hide(); })
                                                       << false;
        QTest::newRow("its caption changes")
            << nothing << Change([](Screen& s) { s.first->setText(QStringLiteral("Juist ?")); })
            << false;
        QTest::newRow("another caption changes")
            << nothing << Change([](Screen& s) { s.other->setText(QStringLiteral("8")); }) << true;
        QTest::newRow("another comes on view")
            << Change([](Screen& s) { s.other->hide(); })
            << Change([](Screen& s) { s.other->show(); }) << true;
        QTest::newRow("another is enabled")
            << Change([](Screen& s) { s.other->setEnabled(false); })
            << Change([](Screen& s) { s.other->setEnabled(true); }) << true;
        QTest::newRow("another moves")
            << Change([](Screen& s) { s.other->move(s.other->pos() + QPoint(0, 90)); })
            << Change([](Screen& s) { s.other->move(s.other->pos() - QPoint(0, 90)); }) << true;
        QTest::newRow("another comes to the front") << Change([](Screen& s) {
            s.second->setGeometry(s.other->geometry());
            s.second->show();
        }) << Change([](Screen& s) { s.other->raise(); })
                                                    << true;
    }
    void secondPressOnWhatChanged() {
        QFETCH(Change, before);
        QFETCH(Change, change);
        QFETCH(bool, elsewhere);
        for (const int gap : {WindowSystem::kDoubleClickGap, WindowSystem::kApart}) {
            Screen s;
            WindowSystem hands;
            before(s);
            QObject::connect(s.first, &QPushButton::clicked, [&s, &change] {
                if (s.firstClicks == 1)
                    change(s);
            });
            hands.click(s.at(s.first));
            hands.click(s.at(elsewhere ? s.other : s.first), gap - WindowSystem::kHeld);
            QCOMPARE(s.firstClicks + s.secondClicks + s.otherClicks,
                     gap == WindowSystem::kApart ? 2 : 1);
        }
    }

    // What stays as it was takes every press, however quick: a digit twice, a triple click, the
    // box typed in right after a click, a picture's double click after its click.
    void quickPressesOnWhatStayed() {
        Screen s;
        WindowSystem hands;
        hands.clicks(s.at(s.other), 3);
        QCOMPARE(s.otherClicks, 3);

        hands.click(s.at(s.box));
        hands.key(Qt::Key_4, QStringLiteral("4"), WindowSystem::kDoubleClickGap);
        hands.key(Qt::Key_5, QStringLiteral("5"), 60);
        hands.click(s.at(s.other), WindowSystem::kDoubleClickGap);
        QCOMPARE(s.box->text(), QStringLiteral("45"));
        QCOMPARE(s.otherClicks, 4);

        auto* picture = new ImageControl(s.form.get(), QStringLiteral("imgPlusMin"));
        picture->setGeometry(400, 300, 40, 40);
        picture->show();
        QStringList heard;
        QObject::connect(picture, &ImageControl::Click, [&heard] { heard << "Click"; });
        QObject::connect(picture, &ImageControl::DblClick, [&heard] { heard << "DblClick"; });
        hands.clicks(s.at(picture));
        QCOMPARE(heard, (QStringList{"Click", "DblClick"}));
    }

    // A triple click goes no further than its first press: the third press lands on what the
    // second found changed.
    void tripleClickStopsAtTheFirst() {
        Screen s;
        WindowSystem hands;
        QObject::connect(s.first, &QPushButton::clicked, [&s] {
            s.first->hide();
            s.second->show();
        });
        QObject::connect(s.second, &QPushButton::clicked, [&s] { s.second->setText("Volgende"); });
        hands.clicks(s.at(s.first), 3);
        QCOMPARE(s.firstClicks, 1);
        QCOMPARE(s.secondClicks, 0);
        hands.click(s.at(s.second));
        QCOMPARE(s.secondClicks, 1);
    }

    // Enter presses the default button; Enter again lands on what the first one changed.
    void enterTwice_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("the default button changes") << Change([](Screen& s) {
            s.first->hide();
            s.second->show();
            s.form->setDefaultButton(s.second);
        });
        QTest::newRow("the focus moves to the box") << Change([](Screen& s) {
            s.form->setDefaultButton(s.second);
            s.second->show();
            s.box->setFocus();
        });
        QTest::newRow("a window opens over the screen and closes again") << Change([](Screen& s) {
            s.form->setDefaultButton(s.second);
            s.second->show();
            PressGuard::boxAnswered();
        });
    }
    void enterTwice() {
        QFETCH(Change, change);
        Screen s;
        WindowSystem hands;
        s.form->setDefaultButton(s.first);
        s.other->setFocus();
        QObject::connect(s.first, &QPushButton::clicked, [&s, &change] { change(s); });
        hands.keys(Qt::Key_Return);
        QCOMPARE(s.firstClicks, 1);
        QCOMPARE(s.secondClicks, 0);
        hands.key(Qt::Key_Return);
        QCOMPARE(s.secondClicks, 1);
    }

    // The second press of a double click lands on a window that came on view where it was.
    void aWindowThatOpensUnderThePointer() {
        Screen s;
        WindowSystem hands;
        Screen next;
        next.form->hide();
        QObject::connect(s.first, &QPushButton::clicked, [&s, &next] {
            s.form->hide();
            next.form->showScreen();
        });
        hands.clicks(s.at(s.first));
        QCOMPARE(s.firstClicks, 1);
        QVERIFY(next.form->isVisible());
        QCOMPARE(next.firstClicks, 0);
    }

    // A window opened beside the screen by the first press of a double click: the second press
    // lands on the screen, which the window manager raises over it. That raise is the click's
    // own doing: the button takes the press, and the window it opens ends in front with the keys.
    void aWindowBesideTheScreenDoubleClicked() {
        Screen s;
        WindowSystem hands;
        Screen beside;
        beside.form->move(s.form->frameGeometry().topRight() + QPoint(10, 0));
        beside.form->hide();
        QObject::connect(s.other, &QPushButton::clicked, [&beside] {
            beside.form->showScreen();
            beside.form->raise();
            beside.form->activateWindow();
        });
        hands.clicks(s.at(s.other));
        QCOMPARE(s.otherClicks, 2);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), beside.form.get());
        QCOMPARE(hands.windowAt(beside.at(beside.other)), beside.form.get());
    }

    // A window lay over the spot at the first press and has gone since: what it uncovered was
    // not on view then.
    void aWindowGoneFromOverThePointer() {
        Screen s;
        WindowSystem hands;
        Screen over;
        over.form->move(s.form->pos());
        QObject::connect(over.first, &QPushButton::clicked, [&over] { over.form->hide(); });
        QCOMPARE(hands.windowAt(over.at(over.first)), over.form.get());
        hands.clicks(over.at(over.first));
        QCOMPARE(over.firstClicks, 1);
        QCOMPARE(s.firstClicks, 0);
        hands.click(s.at(s.first));
        QCOMPARE(s.firstClicks, 1);
    }

    // Keys that only type are always taken, at once after whatever changed; a key that presses
    // something is not.
    void typedKeysAreTakenAtOnce_data() { desktopsAlone(); }
    void typedKeysAreTakenAtOnce() {
        QFETCH(DesktopKind, desktop);
        Screen s;
        WindowSystem hands(desktop);
        s.form->setDefaultButton(s.second);
        // The first press gives the box the keys and shows "Juist ?" where "Starten" was.
        QObject::connect(s.first, &QPushButton::clicked, [&s] {
            s.first->hide();
            s.second->show();
            s.box->setFocus();
        });
        hands.click(s.at(s.first));
        hands.type(QStringLiteral("6,5"), WindowSystem::kDoubleClickGap);
        hands.key(Qt::Key_Backspace, QString(), 60);
        hands.type(QStringLiteral("0"), 60);
        QCOMPARE(s.box->text(), QStringLiteral("6,0"));
        hands.key(Qt::Key_Return);
        QCOMPARE(s.secondClicks, 1);
    }

    // A box closed with Enter: a digit typed right after lands in the box the keys went back to,
    // also when it was made for the box before the box closed; a second Enter, held as a child
    // holds it or made for the closed box, judges nothing.
    void afterABoxClosed_data() {
        QTest::addColumn<DesktopKind>("desktop");
        QTest::addColumn<bool>("busy");
        onBothDesktops("a quiet machine", false);
        onBothDesktops("a busy machine", true);
    }
    void afterABoxClosed() {
        QFETCH(DesktopKind, desktop);
        QFETCH(bool, busy);
        Screen s;
        WindowSystem hands(desktop);
        s.form->setDefaultButton(s.other);
        QObject::connect(s.first, &QPushButton::clicked, [&s] { s.box->setFocus(); });
        hands.click(s.at(s.first));
        hands.type(QStringLiteral("3"));
        Box box;
        auto closeAndType = [&hands] {
            hands.key(Qt::Key_Return, QString(), WindowSystem::kApart, WindowSystem::kChildHolds);
            hands.type(QStringLiteral("0"), WindowSystem::kDoubleClickGap);
            hands.key(Qt::Key_Return, QString(), 150, WindowSystem::kChildHolds);
        };
        if (busy)
            hands.whileBusy(closeAndType);
        else
            closeAndType();
        QCOMPARE(box.firstClicks, 1);
        QVERIFY(!box.form->isVisible());
        QCOMPARE(s.box->text(), QStringLiteral("30"));
        QCOMPARE(s.otherClicks, 0);
    }

    // A box has come over the screen, but the window manager has not given it the keys yet:
    // Enter held twice closes the box, and the second presses nothing on the screen.
    void enterBeforeTheBoxHasTheKeys_data() { desktopsAlone(); }
    void enterBeforeTheBoxHasTheKeys() {
        QFETCH(DesktopKind, desktop);
        Screen s;
        WindowSystem hands(desktop);
        s.form->setDefaultButton(s.other);
        Box box;
        QCoreApplication::processEvents();
        s.form->activateWindow();
        QCoreApplication::processEvents();
        QCOMPARE(hands.keyWindow(), s.form.get());
        hands.enterHeld(2);
        QCOMPARE(box.firstClicks, 1);
        QCOMPARE(s.otherClicks, 0);
    }

    // On a busy machine two clicks wait for the program; the first closes the window the second
    // was made on. It goes nowhere, also where it comes too late to be quick.
    void aPressForAWindowGoneFromView() {
        for (const int gap : {250, 700}) {
            Screen s;
            WindowSystem hands;
            Screen next;
            next.form->hide();
            QObject::connect(s.other, &QPushButton::clicked, [&s, &next] {
                s.form->hide();
                next.form->showScreen();
            });
            hands.whileBusy([&] {
                hands.click(s.at(s.other));
                hands.click(s.at(s.other), gap - WindowSystem::kHeld);
            });
            QCOMPARE(s.otherClicks, 1);
            QCOMPARE(next.otherClicks, 0);
            QVERIFY(next.form->isVisible());
        }
    }

    // The second press of a double click lands on no window of the program (the screen it was
    // meant for has gone, the box that follows is not there yet): the program keeps the keys.
    void aQuickPressOnTheDesktop() {
        Screen s;
        WindowSystem hands;
        Screen box;
        box.form->hide();
        QObject::connect(s.first, &QPushButton::clicked, [&s, &box] {
            s.form->hide();
            box.form->move(s.form->pos() + QPoint(0, 500));
            box.form->showScreen();
            box.box->setFocus();
        });
        const QPoint spot = s.at(s.first);
        hands.clicks(spot);
        QVERIFY(!hands.windowAt(spot));
        hands.type(QStringLiteral("7"));
        QCOMPARE(box.box->text(), QStringLiteral("7"));
        // Not so a while after the last press: a click on the desktop takes the keys.
        clock.msecs += 2000;
        hands.click(spot);
        hands.type(QStringLiteral("8"));
        QCOMPARE(box.box->text(), QStringLiteral("7"));
    }

    // A box, or a window beside the screen (the calculator), closed with Enter held as a child
    // holds it: pressed twice, or held down for a second so that it repeats. The window closes
    // once and nothing is pressed on the screen behind it, whether a window manager gives the
    // screen the keys or they fall to it under the pointer; a while later Enter presses again.
    void enterHeldAfterAWindowItCloses_data() {
        QTest::addColumn<DesktopKind>("desktop");
        QTest::addColumn<bool>("box");
        QTest::addColumn<bool>("twice");
        onBothDesktops("a box, Enter twice", true, true);
        onBothDesktops("a box, Enter held a second", true, false);
        onBothDesktops("a window beside, Enter twice", false, true);
        onBothDesktops("a window beside, Enter held a second", false, false);
    }
    void enterHeldAfterAWindowItCloses() {
        QFETCH(DesktopKind, desktop);
        QFETCH(bool, box);
        QFETCH(bool, twice);
        Screen s;
        WindowSystem hands(desktop);
        s.form->setDefaultButton(s.other);
        Beside beside(s);
        std::unique_ptr<Box> modal;
        QObject::connect(s.first, &QPushButton::clicked, [&] {
            if (box)
                modal = std::make_unique<Box>();
            else
                beside.open();
        });
        hands.click(s.at(s.first));
        Screen& closing = box ? static_cast<Screen&>(*modal) : beside;
        QVERIFY(closing.form->isVisible());
        if (twice)
            hands.enterHeld(2);
        else
            hands.keyHeld(Qt::Key_Return, 1000);
        QCOMPARE(closing.firstClicks, 1);
        QVERIFY(!closing.form->isVisible());
        QCOMPARE(s.otherClicks, 0);
        hands.key(Qt::Key_Return);
        QCOMPARE(s.otherClicks, 1);
    }

    // Space held a second on a box's button, the text box beneath it with the keys: the box
    // closes once, at the first repeat where the window system tells that repeat's release as
    // the key let go, and the repeats after it type no blanks beneath. Typed a while later, a
    // blank lands there as any key.
    void spaceHeldOnABoxTypesNothingBeneath_data() { desktopsAlone(); }
    void spaceHeldOnABoxTypesNothingBeneath() {
        QFETCH(DesktopKind, desktop);
        Screen s;
        WindowSystem hands(desktop);
        hands.click(s.at(s.box));
        Box box;
        box.first->setFocus();
        QCoreApplication::processEvents();
        hands.keyHeld(Qt::Key_Space, 1000, QStringLiteral(" "));
        QCOMPARE(box.firstClicks, 1);
        QVERIFY(!box.form->isVisible());
        QCOMPARE(s.box->text(), QString());
        hands.type(QStringLiteral(" 5"));
        QCOMPARE(s.box->text(), QStringLiteral(" 5"));
    }

    // A held key's repeat whose release went to a window a box blocks: no window of the program
    // heard that release, the window system told of it all the same. The repeat reaches the box
    // and presses nothing; a press of its own a while later does.
    void aRepeatWhoseReleaseNoWindowHeard() {
        Screen s;
        WindowSystem hands;
        Box box;
        QCoreApplication::processEvents();
        constexpr quint32 kEnterCode = 36;
        const auto pressEnter = [&box](quint64 time) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, kEnterCode, 0, 0,
                            QStringLiteral("\r"));
            press.setTimestamp(time);
            QSpontaneKeyEvent::setSpontaneous(&press);
            qApp->notify(box.form->windowHandle(), &press);
        };
        constexpr quint64 kHeldAt = 900'000'000;
        KeyReleases::heard(kEnterCode, kHeldAt);
        pressEnter(kHeldAt);
        QVERIFY(box.form->isVisible());
        QCOMPARE(box.firstClicks, 0);
        pressEnter(kHeldAt + WindowSystem::kApart);
        QCOMPARE(box.firstClicks, 1);
    }

    // A key held in a text box repeats there as in any text box.
    void aHeldDigitRepeats_data() { desktopsAlone(); }
    void aHeldDigitRepeats() {
        QFETCH(DesktopKind, desktop);
        Screen s;
        WindowSystem hands(desktop);
        hands.click(s.at(s.box));
        hands.keyHeld(Qt::Key_5, 800, QStringLiteral("5"));
        QCOMPARE(s.box->text(), QStringLiteral("55555"));
    }

    // Tab only moves the typing on between the boxes of a screen: typed quickly, each part lands
    // in its own box.
    void tabBetweenBoxesIsAlwaysTaken_data() { desktopsAlone(); }
    void tabBetweenBoxesIsAlwaysTaken() {
        QFETCH(DesktopKind, desktop);
        Screen s;
        WindowSystem hands(desktop);
        QLineEdit* second =
            makeTextBox(s.form.get(), QStringLiteral("txtTwee"), {600, 2600, 1935, 495}, {12}, {});
        QLineEdit* third =
            makeTextBox(s.form.get(), QStringLiteral("txtDrie"), {600, 3200, 1935, 495}, {12}, {});
        second->show();
        third->show();
        constexpr int kQuick = 100;
        const auto tab = [&hands] { hands.key(Qt::Key_Tab, QStringLiteral("\t"), kQuick); };
        hands.click(s.at(s.box));
        hands.type(QStringLiteral("120"), kQuick, kQuick);
        tab();
        hands.type(QStringLiteral("30"), kQuick, kQuick);
        tab();
        hands.type(QStringLiteral("160,00"), kQuick, kQuick);
        QCOMPARE(s.box->text(), QStringLiteral("120"));
        QCOMPARE(second->text(), QStringLiteral("30"));
        QCOMPARE(third->text(), QStringLiteral("160,00"));
    }

    // A window of another program clicked right after a press takes the keys, as the child
    // meant: the program does not take them back.
    void aQuickClickOnAnotherProgram() {
        Screen s;
        WindowSystem hands;
        QObject::connect(s.first, &QPushButton::clicked, [&s] { s.box->setFocus(); });
        hands.otherProgramAt(
            QRect(s.form->frameGeometry().topRight() + QPoint(10, 0), QSize(200, 200)));
        hands.click(s.at(s.first));
        hands.click(hands.otherProgram()->geometry().center(), 250 - WindowSystem::kHeld);
        hands.type(QStringLiteral("12"));
        QCOMPARE(QGuiApplication::focusWindow(), hands.otherProgram());
        QCOMPARE(s.box->text(), QString());
    }
};

QTEST_MAIN(TestQuickPresses)
#include "test_quick_presses.moc"
