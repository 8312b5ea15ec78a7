// The program never selects what the child typed: whenever it gives a text box the keys, the
// cursor stands after what the box holds and the next key lands after it. Only the child's own
// Tab selects, as everywhere.
#include "WindowSystem.h"
#include "ui/AppWatcher.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/TextBoxFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// A screen with a button that hides when pressed ("Starten", "Juist ?", "Verder"), the answer
// box after it in the order the keys go round, holding what the child typed, and a box before.
struct Screen {
    Screen()
        : form(std::make_unique<Form>(QStringLiteral("frmTest"), 9000, 6000,
                                      Form::Placement::Centred)) {
        before =
            makeTextBox(form.get(), QStringLiteral("txtVoor"), {600, 300, 1935, 495}, {12}, {});
        button = makeButton(form.get(), QStringLiteral("cmdStarten"), QStringLiteral("Starten"),
                            {600, 1000, 1935, 735}, {18, true});
        box = makeTextBox(form.get(), QStringLiteral("txtAntwoord"), {600, 2000, 1935, 495}, {12},
                          {});
        QObject::connect(button, &QPushButton::clicked, button, &QWidget::hide);
        form->setDefaultButton(button);
        form->showScreen();
        box->setText(QStringLiteral("12"));
    }
    std::unique_ptr<Form> form;
    QLineEdit* before;
    QPushButton* button;
    QLineEdit* box;
};

using Moment = std::function<void(Screen&, WindowSystem&)>;

} // namespace

Q_DECLARE_METATYPE(Moment)

class TestTextBoxFocus : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { TextBoxFocus::install(); }

    // The keys come to the box from the program's hand: nothing it holds is selected, the cursor
    // stands after it, and the digit typed next lands after it.
    void theProgramGivesTheBoxTheKeys_data() {
        QTest::addColumn<Moment>("moment");
        QTest::newRow("a button the child clicked hides") << Moment(
            [](Screen& s, WindowSystem& h) { h.click(WindowSystem::middleOf(s.button)); });
        QTest::newRow("a button the child pressed with Enter hides")
            << Moment([](Screen& s, WindowSystem& h) {
                   s.button->setFocus();
                   h.key(Qt::Key_Return);
               });
        QTest::newRow("the program puts the keys there") << Moment([](Screen& s, WindowSystem&) {
            s.form->activateWindow();
            QCoreApplication::processEvents();
            s.before->setFocus();
            s.box->setCursorPosition(0);
            s.box->setFocus();
        });
        QTest::newRow("the window comes back") << Moment([](Screen& s, WindowSystem&) {
            s.box->setFocus();
            s.box->setCursorPosition(1);
            Form over(QStringLiteral("frmOver"), 3000, 2000, Form::Placement::Centred);
            over.showScreen();
            over.activateWindow();
            QCoreApplication::processEvents();
            over.hide();
            s.form->activateWindow();
            QCoreApplication::processEvents();
        });
    }
    void theProgramGivesTheBoxTheKeys() {
        QFETCH(Moment, moment);
        Screen s;
        WindowSystem hands;
        moment(s, hands);
        QCOMPARE(QApplication::focusWidget(), s.box);
        QCOMPARE(s.box->selectedText(), QString());
        QCOMPARE(s.box->cursorPosition(), 2);
        hands.key(Qt::Key_3, QStringLiteral("3"), WindowSystem::kDoubleClickGap);
        QCOMPARE(s.box->text(), QStringLiteral("123"));
    }

    // A click in the box puts the cursor where it lands, also where the box's window lies behind
    // another: with a window manager the window gets the keys before the press, on a bare X
    // server after it.
    void theChildsClickPutsTheCursorWhereItLands_data() {
        QTest::addColumn<WindowSystem::Desktop>("desktop");
        for (const auto& [name, desktop] : kDesktops)
            QTest::newRow(name) << desktop;
    }
    void theChildsClickPutsTheCursorWhereItLands() {
        QFETCH(WindowSystem::Desktop, desktop);
        AppWatcher::installAll();
        Screen s;
        WindowSystem hands(desktop);
        s.box->setCursorPosition(1);
        const QPoint between =
            s.box->mapToGlobal(s.box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
        s.box->setCursorPosition(0);
        Form over(QStringLiteral("frmOver"), 3000, 2000, Form::Placement::Centred);
        over.move(s.form->geometry().topRight() - QPoint(over.width(), 0));
        over.showScreen();
        over.activateWindow();
        QCoreApplication::processEvents();
        hands.click(between);
        QCOMPARE(QApplication::focusWidget(), s.box);
        QCOMPARE(s.box->cursorPosition(), 1);
        hands.key(Qt::Key_3, QStringLiteral("3"), WindowSystem::kDoubleClickGap);
        QCOMPARE(s.box->text(), QStringLiteral("132"));
    }

    // The child's own Tab into the box selects what it holds, as in every program.
    void theChildsTabSelects() {
        Screen s;
        WindowSystem hands;
        s.button->hide();
        s.before->setFocus();
        hands.key(Qt::Key_Tab, QStringLiteral("\t"));
        QCOMPARE(QApplication::focusWidget(), s.box);
        QCOMPARE(s.box->selectedText(), QStringLiteral("12"));
    }
};

QTEST_MAIN(TestTextBoxFocus)
#include "test_text_box_focus.moc"
