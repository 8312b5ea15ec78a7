/*
 * Drives the calculator window through its real buttons, found by object name, and checks labels,
 * fonts, window flags and geometry. The press helper maps the same key letters as the logic tests
 * onto button names. The child helper ends the run when a control is missing, so a renamed button
 * fails loudly. Each test builds its own AppFixture and opens windows through the screen registry.
 * The tests also use the registry to see whether one calculator is shared with the drill screens
 * and whether it is gone after closing.
 */
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "calculator/frmRekenapparaat.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// qFatal ends the whole test program, so a missing control stops every test that would follow, not
// just the current one.
template <class T> T* child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("%s has no %s", qPrintable(w->objectName()), qPrintable(name));
    return c;
}

// Clicks the calculator's keys: digits, "," "+" "-" "x" ":" "=" and "W" for "Wissen".
void press(Form* calculator, const QString& keys) {
    for (const QChar key : keys) {
        QString name;
        // Operator buttons are numbered by the key's place in "+-x:", 0 to 3, which is the same
        // index the logic helper passes to operatorKey.
        const int operatorIndex = QStringLiteral("+-x:").indexOf(key);
        // Every key that is not a digit, an operator, ',' or '=' clicks cmdWissen, so a stray
        // letter here clears the calculator instead of being skipped as in the logic helper.
        if (key.isDigit())
            name = QStringLiteral("cmdCijfer_%1").arg(key);
        else if (operatorIndex >= 0)
            name = QStringLiteral("cmdOperator_%1").arg(operatorIndex);
        else if (key == u',')
            name = QStringLiteral("cmdDecimaal");
        else if (key == u'=')
            name = QStringLiteral("cmdUitkomst");
        else
            name = QStringLiteral("cmdWissen");
        child<QPushButton>(calculator, name)->click();
    }
}

QString display(Form* calculator) {
    return child<QLabel>(calculator, QStringLiteral("lblDisplay"))->text();
}

} // namespace

class TestCalculatorWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void keysShowOnTheDisplay() {
        AppFixture app;
        Form* calculator = screens().show(QStringLiteral("frmRekenapparaat"));
        QVERIFY(calculator);
        QCOMPARE(calculator->caption(), QStringLiteral("   REKENAPPARAATJE"));
        auto* lblDisplay = child<QLabel>(calculator, QStringLiteral("lblDisplay"));
        auto* lblOperator = child<QLabel>(calculator, QStringLiteral("lblOperator"));
        auto* txtDisplay = child<QLineEdit>(calculator, QStringLiteral("txtDisplay"));
        QCOMPARE(lblDisplay->text(), QStringLiteral("0"));
        QCOMPARE(lblDisplay->font().pointSize(), 24);

        // Before '=' the operator label is empty, because typing the 3 after ':' cleared the sign.
        press(calculator, QStringLiteral("1:3"));
        QCOMPARE(lblOperator->text(), QString());
        press(calculator, QStringLiteral("="));
        QCOMPARE(lblDisplay->text(), QStringLiteral(" .333333333333333"));
        // The 17-character result switches the label to the 18-point font, and the copy box
        // txtDisplay holds the same text as the label.
        QCOMPARE(lblDisplay->font().pointSize(), 18);
        QCOMPARE(lblOperator->text(), QStringLiteral("="));
        QCOMPARE(txtDisplay->text(), lblDisplay->text());
        // The smaller font fits the longest text the display can show.
        QVERIFY(lblDisplay->fontMetrics().horizontalAdvance(QStringLiteral(" .333333333333333")) <
                lblDisplay->contentsRect().width());

        // The screenshot goes to ../screens relative to the folder named by ZORVALI_STAGE, or to
        // the working directory when that is unset; mkpath also succeeds when the folder already
        // exists.
        QDir screensFolder(qEnvironmentVariable("ZORVALI_STAGE", QStringLiteral(".")));
        QVERIFY(screensFolder.mkpath(QStringLiteral("../screens")));
        QVERIFY(calculator->grab().save(
            screensFolder.absoluteFilePath(QStringLiteral("../screens/frmRekenapparaat.png"))));

        press(calculator, QStringLiteral("W"));
        QCOMPARE(lblDisplay->text(), QStringLiteral("0"));
        QCOMPARE(lblOperator->text(), QString());
        // Wissen records exactly one sound with the fake sound service, and its data starts with
        // RIFF, the header of a WAV file.
        QCOMPARE(app.fakes.sound.synced.size(), 1); // the whoosh
        QVERIFY(app.fakes.sound.synced.first().startsWith("RIFF"));
    }

    // Results up to the display's twenty characters stand whole, their leading digits too.
    void longResultsReadWhole() {
        AppFixture app;
        Form* calculator = screens().show(QStringLiteral("frmRekenapparaat"));
        auto* lblDisplay = child<QLabel>(calculator, QStringLiteral("lblDisplay"));
        // The final check that the longest text is exactly 20 proves that at least one sequence
        // really reached the display's limit rather than all of them being short.
        int longest = 0;
        // 999999700000030x1000000 is 9.9999970000003E+20; with its sign blank that is 20
        // characters. 0-2:3= gives the 17-character "-.666666666666667".
        for (const char* keys : {"999999999999", "1:3=", "0-2:3=", "999999700000030x1000000=",
                                 "0-999999700000030x1000000=", "888888888888888x88888="}) {
            // The leading W clears the operands between sequences, so no result carries over into
            // the next sum.
            press(calculator, QStringLiteral("W") + QString::fromLatin1(keys));
            longest = std::max(longest, int(lblDisplay->text().size()));
            QVERIFY2(showsTextWhole(lblDisplay), qPrintable(lblDisplay->text()));
        }
        QCOMPARE(longest, 20);
    }

    // One calculator for the whole program: the drill's button opens it, brings it back as it
    // was, and leaving the drill closes it.
    void oneCalculatorBesideTheDrill() {
        AppFixture app;
        app.openMenu()->hide();
        Form* drill = screens().show(QStringLiteral("frmLengte5"));
        // The first click on imgRekenen opens the calculator as its own window beside the drill.
        TestHelpers::clickPicture(drill, "imgRekenen");
        Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
        QVERIFY(calculator && calculator->isVisible());
        QVERIFY(drill->isVisible()); // the drill stays usable beside it
        press(calculator, QStringLiteral("7+"));

        // A second click finds the same window with its state, " 7" and a pending '+', instead of
        // making a new one.
        TestHelpers::clickPicture(drill, "imgRekenen");
        QCOMPARE(screens().find(QStringLiteral("frmRekenapparaat")), calculator);
        QCOMPARE(display(calculator), QStringLiteral(" 7"));

        // Leaving the drill through imgVerder takes the calculator with it: the registry no longer
        // finds it.
        TestHelpers::clickPicture(drill, "imgVerder");
        QVERIFY(!screens().find(QStringLiteral("frmRekenapparaat")));
    }

    // Minimised by the window manager, the calculator comes back at the button of either kind
    // of screen: the same window, in front, where the child put it, with what it showed.
    void theButtonBringsBackAMinimisedCalculator_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("button");
        QTest::newRow("typed drill") << "frmLengte5"
                                     << "imgRekenen";
        QTest::newRow("discount sale") << "frmProcent5"
                                       << "imgRekenapparaat";
    }
    void theButtonBringsBackAMinimisedCalculator() {
        QFETCH(QString, screen);
        QFETCH(QString, button);
        AppFixture app;
        app.openMenu()->hide();
        Form* drill = screens().show(screen);
        QVERIFY(drill);
        // findChild returns null on a screen without cmdStarten, so only the discount sale gets
        // this click.
        if (auto* start = drill->findChild<QPushButton*>(QStringLiteral("cmdStarten")))
            start->click(); // the discount sale shows its button with the question
        TestHelpers::clickPicture(drill, button);
        Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
        QVERIFY(calculator && calculator->isVisible());
        press(calculator, QStringLiteral("12+"));
        // Moving the window away from where it opened makes the later geometry check mean
        // something: a window reopened at its default place would fail it.
        calculator->move(calculator->pos() + QPoint(40, 30));
        const QRect where = calculator->geometry();
        calculator->setWindowState(Qt::WindowMinimized);
        QVERIFY(calculator->isMinimized());

        TestHelpers::clickPicture(drill, button);
        QCOMPARE(screens().find(QStringLiteral("frmRekenapparaat")), calculator);
        QVERIFY(!calculator->isMinimized());
        QVERIFY(calculator->isVisible());
        // The restored window keeps the moved position and the typed state, 12 with '+' pending.
        QCOMPARE(calculator->geometry(), where);
        QCOMPARE(display(calculator), QStringLiteral(" 12"));
        QCOMPARE(child<QLabel>(calculator, QStringLiteral("lblOperator"))->text(),
                 QStringLiteral("+"));
    }

    // A small window of its size: no title-bar buttons, and a window manager can neither maximise
    // nor stretch it, which would also bring the copy box below its edge on view.
    void theWindowKeepsItsSize() {
        AppFixture app;
        Form* calculator = screens().show(QStringLiteral("frmRekenapparaat"));
        const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        // Each of the masked flags must be off, not just some of them.
        QCOMPARE(calculator->windowFlags() & buttons, Qt::WindowFlags());
        QCOMPARE(calculator->size(), calculator->designSize());
        QCOMPARE(calculator->minimumSize(), calculator->designSize());
        QCOMPARE(calculator->maximumSize(), calculator->designSize());
        // Asking to maximise changes nothing, because the minimum and maximum sizes both equal the
        // design size.
        calculator->setWindowState(Qt::WindowMaximized);
        QCOMPARE(calculator->size(), calculator->designSize());
        // The copy box lies outside the window's own rectangle, so at the fixed size it is never
        // on view.
        QVERIFY(!child<QLineEdit>(calculator, QStringLiteral("txtDisplay"))
                     ->geometry()
                     .intersects(calculator->rect()));
    }

    void closedCalculatorForgetsItsState() {
        AppFixture app;
        Form* calculator = screens().show(QStringLiteral("frmRekenapparaat"));
        press(calculator, QStringLiteral("42"));
        child<QPushButton>(calculator, QStringLiteral("cmdSluiten2"))->click();
        AppFixture::settle();
        QVERIFY(!screens().find(QStringLiteral("frmRekenapparaat")));
        // Showing it again after the close builds a new window, so the display is back at "0"
        // instead of " 42".
        calculator = screens().show(QStringLiteral("frmRekenapparaat"));
        QCOMPARE(display(calculator), QStringLiteral("0"));
    }
};

// QTEST_MAIN creates the application object these widget tests need.
QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
