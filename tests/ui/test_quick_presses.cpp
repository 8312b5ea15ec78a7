// A quick second press counts only on what the child saw: presses come as a window system sends
// them, the second to whatever stands under the pointer or has the keys once the first is
// handled.
#include "WindowSystem.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/PressGuard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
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

using Change = std::function<void(Screen&)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class TestQuickPresses : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { PressGuard::install(); }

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
            PressGuard::windowsUncovered();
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
};

QTEST_MAIN(TestQuickPresses)
#include "test_quick_presses.moc"
