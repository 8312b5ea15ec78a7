/*
 * Tests the number key filter at three levels: FilterNumberKey on single character codes,
 * installNumberKeyFilter on a real QLineEdit fed key, input-method and mouse events, and keys that
 * race the warning box, driven through WindowSystem. FakeSeams records each message box request in
 * fakes.boxes.shown, so every test counts warnings by its size. The last test swaps in real
 * message boxes so that a modal box truly comes up while keys are still arriving.
 */
#include "FakeSeams.h"
#include "WindowSystem.h"
#include "exercises/time/TimeWordProblemExercise.h"
#include "services/KeyFilter.h"
#include "services/NumberKeyFilter.h"
#include "ui/AppWatcher.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

namespace {
// A screen that records the keys its boxes leave to it.
class Screen : public QWidget {
  public:
    // Keys that the box passes on to its parent land here; enterReachesTheScreen expects Return
    // and Enter among them.
    QList<int> keysReceived;

  protected:
    void keyPressEvent(QKeyEvent* event) override { keysReceived << event->key(); }
};

// A box that records which mouse buttons reach it.
class RecordingBox : public QLineEdit {
  public:
    // Buttons whose release got past the filter, in order.
    QList<Qt::MouseButton> released;

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        released << event->button();
        QLineEdit::mouseReleaseEvent(event);
    }
};
} // namespace

// Lets a const KeyRule* sit in a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(const KeyRule*)

class TestNumberKeyFilter : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void filterTable_data();
    void filterTable();
    void typingInBox_data();
    void typingInBox();
    void refusedKeyShowsOneWarning();
    void enterReachesTheScreen();
    void inputMethodTextIsFiltered();
    void pasteByMouseIsDisabled();
    void typedOnPastTheBox_data();
    void typedOnPastTheBox();
};

void TestNumberKeyFilter::filterTable_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    // Accepted codes come back as themselves (8 and '0'..'9'); comma and point both come back as
    // 44, the code of ','; every other code gives 0. '/' and ':' test both edges of the digit
    // range.
    QTest::newRow("backspace") << 8 << 8;
    QTest::newRow("0") << int('0') << int('0');
    QTest::newRow("9") << int('9') << int('9');
    QTest::newRow("comma") << int(',') << 44;
    QTest::newRow("point") << int('.') << 44;
    QTest::newRow("letter") << int('a') << 0;
    QTest::newRow("blank") << int(' ') << 0;
    QTest::newRow("minus") << int('-') << 0;
    QTest::newRow("slash, just below 0") << int('/') << 0;
    QTest::newRow("colon, just above 9") << int(':') << 0;
    QTest::newRow("ctrl+v") << 0x16 << 0;
    QTest::newRow("e acute") << 0xE9 << 0;
}

void TestNumberKeyFilter::filterTable() {
    QFETCH(int, code);
    QFETCH(int, result);
    FakeSeams fakes;
    QCOMPARE(FilterNumberKey(code), result);
    // Exactly one warning for each refused code, none for an accepted one.
    QCOMPARE(fakes.boxes.shown.size(), result == 0 ? 1 : 0);
}

void TestNumberKeyFilter::typingInBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cursor"); // where the cursor stands in "12" before the key
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("boxes");
    // Modifiers are kept as int in the columns and turned back into Qt::KeyboardModifiers when the
    // key is sent.
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("digit") << int(Qt::Key_3) << "3" << none << 2 << "123" << 0;
    QTest::newRow("point becomes comma") << int(Qt::Key_Period) << "." << none << 2 << "12," << 0;
    // A keypad point typed with the cursor between 1 and 2 becomes a comma there: "1,2".
    QTest::newRow("keypad point") << int(Qt::Key_Period) << "." << int(Qt::KeypadModifier) << 1
                                  << "1,2" << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << 2 << "12," << 0;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << none << 2 << "12" << 1;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << none << 2 << "12" << 1;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << none << 0 << "12" << 1;
    // Ctrl+V is refused with a warning whether it carries the control character or a plain "v";
    // the clipboard's "x9" never appears.
    QTest::newRow("ctrl+v") << int(Qt::Key_V) << "\x16" << ctrl << 2 << "12" << 1;
    QTest::newRow("ctrl+v as letter") << int(Qt::Key_V) << "v" << ctrl << 2 << "12" << 1;
    QTest::newRow("ctrl+c") << int(Qt::Key_C) << "\x03" << ctrl << 2 << "12" << 1;
    QTest::newRow("ctrl+x") << int(Qt::Key_X) << "\x18" << ctrl << 2 << "12" << 1;
    // Shift+Insert leaves the text alone and, unlike Ctrl+V, shows no warning.
    QTest::newRow("shift+insert") << int(Qt::Key_Insert) << "" << int(Qt::ShiftModifier) << 2
                                  << "12" << 0;
    // Backspace at the end removes "2"; Delete at the start removes "1".
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << 2 << "1" << 0;
    QTest::newRow("delete") << int(Qt::Key_Delete) << "\x7f" << none << 0 << "2" << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << "" << none << 2 << "12" << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << "" << none << 2 << "12" << 0;
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << none << 2 << "12" << 0;
}

void TestNumberKeyFilter::typingInBox() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, cursor);
    QFETCH(QString, expected);
    QFETCH(int, boxes);
    FakeSeams fakes;
    // A paste that slipped through would add "x9" and so show up in the text.
    QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
    QLineEdit box(QStringLiteral("12"));
    installNumberKeyFilter(&box);
    box.setCursorPosition(cursor);

    // Click sends both press and release, with the given text.
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(box.text(), expected);
    QCOMPARE(fakes.boxes.shown.size(), boxes);
}

void TestNumberKeyFilter::refusedKeyShowsOneWarning() {
    FakeSeams fakes;
    QLineEdit box(QStringLiteral("3,5"));
    installNumberKeyFilter(&box);
    QTest::keyClicks(&box, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("3,5"));
    QCOMPARE(fakes.boxes.shown.size(), 1);
    const MessageBoxRequest& shown = fakes.boxes.shown.first();
    QCOMPARE(shown.text, QStringLiteral("Je mag enkel cijfers of een komma invullen !"));
    QCOMPARE(shown.title, QStringLiteral("Even opletten !"));
    QCOMPARE(shown.icon, BoxIcon::Warning);
    QCOMPARE(shown.buttons, BoxButtons::Ok);
    // The filter does not count commas.
    QTest::keyClicks(&box, QStringLiteral("1.2,"));
    // The point becomes a comma and a second comma is still let through, giving "3,51,2,"; no new
    // warning comes.
    QCOMPARE(box.text(), QStringLiteral("3,51,2,"));
    QCOMPARE(fakes.boxes.shown.size(), 1);
}

void TestNumberKeyFilter::enterReachesTheScreen() {
    FakeSeams fakes;
    Screen screen;
    auto* box = new QLineEdit(&screen);
    installNumberKeyFilter(box);
    int returns = 0;
    // Counts returnPressed so the test can show the box still handles Enter itself.
    connect(box, &QLineEdit::returnPressed, this, [&returns] { ++returns; });
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(returns, 2);
    // Both Return and keypad Enter reach the parent in order, and neither brings a warning.
    QCOMPARE(screen.keysReceived, (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
    QVERIFY(fakes.boxes.shown.isEmpty());
}

void TestNumberKeyFilter::inputMethodTextIsFiltered() {
    FakeSeams fakes;
    QLineEdit box;
    installNumberKeyFilter(&box);
    QInputMethodEvent number;
    // Committed text is filtered like typed text: "3.5" lands as "3,5", while the accented letter
    // is refused whole and brings the only warning.
    number.setCommitString(QStringLiteral("3.5"));
    QCoreApplication::sendEvent(&box, &number);
    QCOMPARE(box.text(), QStringLiteral("3,5"));
    QInputMethodEvent accented;
    accented.setCommitString(QStringLiteral("\u00EA"));
    QCoreApplication::sendEvent(&box, &accented);
    QCOMPARE(box.text(), QStringLiteral("3,5"));
    QCOMPARE(fakes.boxes.shown.size(), 1);
}

void TestNumberKeyFilter::pasteByMouseIsDisabled() {
    RecordingBox box;
    installNumberKeyFilter(&box);
    // No context menu and no drops shut off pasting with the mouse; a middle click, which pastes
    // the selection on X11, never reaches the box while a left click does.
    QCOMPARE(box.contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!box.acceptDrops());
    QTest::mouseClick(&box, Qt::MiddleButton);
    QTest::mouseClick(&box, Qt::LeftButton);
    QCOMPARE(box.released, QList<Qt::MouseButton>{Qt::LeftButton});
}

// A child who types fast types on while the box of a refused key comes: what the box would take
// lands in the answer box once the box is closed, in order, and a further refused key brings no
// second box. The keys reach the box, or the screen beneath it before the box has the keys. The
// refused key counts as typed: a Backspace at the box takes it back first, then the keys typed
// on from the last, and only then what the answer box held. So it goes on every box that refuses
// a key with a box: the number boxes and the hours and minutes of the time word problems.
void TestNumberKeyFilter::typedOnPastTheBox_data() {
    QTest::addColumn<WindowSystem::Desktop>("desktop");
    QTest::addColumn<const KeyRule*>("rule");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("whileUp");
    QTest::addColumn<bool>("toTheScreen");
    QTest::addColumn<QString>("landed");
    // Rows named "hours" use digitKeys, the rest numberKeys.
    const KeyRule* numbers = &numberKeys();
    const KeyRule* hours = &digitKeys();
    // Every row is repeated for each entry in kDesktops, with the desktop's name in the row tag.
    for (const auto& [name, desktop] : kDesktops) {
        // Fills the desktop and rule columns and returns the row so the remaining columns can be
        // chained on.
        const auto row = [&](const char* what, const KeyRule* rule) -> QTestData& {
            return QTest::addRow("%s, %s", what, name) << desktop << rule;
        };
        // "3" lands, "a" is refused and brings the box, and the "45" typed while it is up follows
        // once it closes: "345".
        row("a letter, digits at the box", numbers) << "3a"
                                                    << "45" << false << "345";
        row("a letter, digits at the screen", numbers) << "3a"
                                                       << "45" << true << "345";
        // The blank is refused; "500" typed at the screen still lands after the 4: "4500".
        row("a blank, a thousand at the screen", numbers) << "4 "
                                                          << "500" << true << "4500";
        // "b" is a further refused key and brings no second box; the point becomes a comma:
        // "34,5".
        row("a further letter, a point", numbers) << "3a"
                                                  << "4b.5" << false << "34,5";
        row("Backspace takes back the letter", numbers) << "3a"
                                                        << "\b" << false << "3";
        row("Backspace at the screen takes back the letter", numbers) << "15a"
                                                                      << "\b" << true << "15";
        row("Backspace, then a digit", numbers) << "3a"
                                                << "\b5" << true << "35";
        // The first Backspace takes back the refused "a", the second the "3", leaving nothing.
        row("Backspace twice takes the digit too", numbers) << "3a"
                                                            << "\b\b" << false << "";
        row("Backspace takes back the letter, then the kept digit", numbers)
            << "3a"
            << "5\b\b" << false << "3";
        // Both letters count as typed: the first Backspace takes back "a", the second "b", so "4"
        // and then "5" stay: "345".
        row("a further letter counts as typed", numbers) << "3a"
                                                         << "4b\b\b5" << false << "345";
        row("hours: a letter, a digit", hours) << "1a"
                                               << "9" << false << "19";
        row("hours: a letter, a digit at the screen", hours) << "2a"
                                                             << "3" << true << "23";
        // The second "a" is refused without a box; the 9 follows the 1: "19".
        row("hours: a further letter", hours) << "1a"
                                              << "a9" << false << "19";
        row("hours: Backspace, then a digit", hours) << "1a"
                                                     << "\b5" << true << "15";
    }
}

void TestNumberKeyFilter::typedOnPastTheBox() {
    QFETCH(WindowSystem::Desktop, desktop);
    QFETCH(const KeyRule*, rule);
    QFETCH(QString, before);
    QFETCH(QString, whileUp);
    QFETCH(bool, toTheScreen);
    QFETCH(QString, landed);
    FakeSeams fakes;
    // A real message box replaces the recording one, so a modal window truly comes up and the
    // window system has to answer it.
    QtMessageBoxes real;
    seams().messageBoxes = &real;
    AppWatcher::installAll();
    Form screen(QStringLiteral("frmTest"), 6000, 3000, Form::Placement::Centred);
    QLineEdit* box =
        makeTextBox(&screen, QStringLiteral("txtAntwoord"), {600, 600, 1935, 495}, {12}, {});
    installKeyFilter(box, *rule);
    screen.showScreen();
    WindowSystem hands(desktop);
    // Every box is answered with Enter; the callback runs while the next box is up, types whileUp
    // into the screen or into the box, then gives the box the keys back.
    hands.answerBoxesWithEnter();
    hands.whileNextBoxIsUp([&] {
        QWidget* up = QApplication::activeModalWidget();
        // The window system has not given the box the keys yet.
        if (toTheScreen) {
            screen.activateWindow();
            QCoreApplication::processEvents();
        }
        hands.type(whileUp, WindowSystem::kDoubleClickGap);
        up->activateWindow();
        QCoreApplication::processEvents();
    });
    // Clicks into the box to focus it before the refused key and the digits before it are typed.
    hands.click(WindowSystem::middleOf(box));
    hands.type(before);
    QCOMPARE(box->text(), landed);
    // Exactly one box was answered, under the rule's own title, so no further refused key brought
    // a second one.
    QCOMPARE(hands.boxesAnswered, QStringList{QString::fromUtf8(rule->title)});
}

QTEST_MAIN(TestNumberKeyFilter)
#include "test_numberkeyfilter.moc"
