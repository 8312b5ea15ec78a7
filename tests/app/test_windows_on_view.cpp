// No window the program shows can be lost to a window manager. The whole program is walked with
// its real message boxes and help window; at every step each window on view, as the application
// lists them, is minimised and restored the way a window manager does it, and must stand again
// at once as it stood: the screens, the calculator, the information screens and the cheat sheet,
// the help window, the score board, the good-bye screen and every message box, also one shown
// between two screens.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "app/frmMenu.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "screens/ScreenRegistry.h"
#include "ui/Form.h"
#include "ui/LineBreaks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {

QString describe(const QWidget* window) {
    return window->objectName().isEmpty() ? QStringLiteral("\"%1\"").arg(window->windowTitle())
                                          : window->objectName();
}

// Plays the window manager on every window on view and notes each window that does not come
// straight back as it stood, and the windows seen.
class WindowManager {
  public:
    void trySteps(const QString& step) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                tryWindow(window, step);
    }

    QStringList faults;
    QSet<QString> seen;

  private:
    void tryWindow(QWidget* window, const QString& step) {
        seen.insert(describe(window));
        const Qt::WindowStates before = window->windowState() & ~Qt::WindowActive;
        const QRect place = window->geometry();
        const QList<Qt::WindowStates> byManager{before | Qt::WindowMinimized,
                                                Qt::WindowStates(Qt::WindowNoState)};
        for (const Qt::WindowStates state : byManager) {
            TestHelpers::windowManagerSets(window, state);
            const bool kept = (window->windowState() & ~Qt::WindowActive) == before &&
                              window->isVisible() &&
                              (before & Qt::WindowMaximized || window->geometry() == place);
            if (!kept)
                faults << QStringLiteral("%1, at %2: state 0x%3 stays 0x%4, was 0x%5")
                              .arg(describe(window), step)
                              .arg(int(state), 0, 16)
                              .arg(int(window->windowState()), 0, 16)
                              .arg(int(before), 0, 16);
        }
    }
};

// Answers every real message box from a timer, as the child would, once the window manager has
// had its go at it and at the windows behind it: "Ja" where the box asks, else its default. The
// answer waits for the next tick, after the window system has told of what the go did.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(WindowManager& manager) : manager_(manager) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    QStringList titles; // of the boxes answered, in order

  private:
    void tick() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (box != tried_) {
            tried_ = box;
            manager_.trySteps(QStringLiteral("box ") + box->windowTitle());
            return;
        }
        titles << box->windowTitle();
        QAbstractButton* choice = box->defaultButton();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QLatin1String("Ja"))
                choice = button;
        choice->click();
    }

    WindowManager& manager_;
    QTimer timer_;
    QPointer<QMessageBox> tried_;
};

// The program as main() runs it, with the message boxes and help window it really shows.
struct RealWindows {
    RealWindows() {
        seams().messageBoxes = &boxes;
        seams().helpViewer = &help;
    }
    ~RealWindows() {
        seams().messageBoxes = nullptr;
        seams().helpViewer = nullptr;
    }
    QtMessageBoxes boxes{LineBreaks::keptWhole};
    QtHelpViewer help;
};

// Whether the screen offers the picture button to the child.
bool offers(Form* screen, const char* name) {
    const auto* button = screen->findChild<QWidget*>(QString::fromLatin1(name));
    return button && !button->isHidden() && button->isEnabled();
}

// Clicks a picture, then follows every screen it leads to by its own next button until the
// screen is on view again.
void visitAndComeBack(Form* screen, const char* picture, WindowManager& manager) {
    TestHelpers::clickPicture(screen, QString::fromLatin1(picture));
    for (int pages = 0; pages < 4 && !screen->isVisible(); ++pages) {
        Form* shown = TestHelpers::shownScreen();
        QVERIFY2(shown, picture);
        manager.trySteps(shown->objectName());
        TestHelpers::clickPicture(shown, QStringLiteral("imgVerder"));
    }
    QVERIFY2(screen->isVisible(), picture);
}

// Every window on the way through one exercise screen: the screen itself, the calculator, the
// information screen, the cheat sheet and the help window; then leaving it by its next button.
void walkExercise(Form* screen, WindowManager& manager) {
    const QString name = screen->objectName();
    manager.trySteps(name);
    if (offers(screen, "imgRekenen")) {
        TestHelpers::clickPicture(screen, QStringLiteral("imgRekenen"));
        Form* calculator = screens().find(QStringLiteral("frmRekenapparaat"));
        QVERIFY(calculator && calculator->isVisible());
        manager.trySteps(name + QStringLiteral(" with the calculator"));
        QTest::mouseClick(TestHelpers::control(calculator, QStringLiteral("cmdSluiten2")),
                          Qt::LeftButton);
        AppFixture::settle();
    }
    for (const char* picture : {"imgInfo", "imgSpieken"})
        if (offers(screen, picture))
            visitAndComeBack(screen, picture, manager);
    TestHelpers::clickPicture(screen, QStringLiteral("imgHelp"));
    manager.trySteps(name + QStringLiteral(" with help"));
    TestHelpers::clickPicture(screen, QStringLiteral("imgVerder"));
}

void start(Form* drill) {
    QTest::mouseClick(TestHelpers::control(drill, QStringLiteral("cmdStarten")), Qt::LeftButton);
}

} // namespace

class TestWindowsOnView : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // From the start-up screen through every chain and the menu's own windows to the good-bye.
    void noWindowOfTheWholeProgramCanBeMinimisedAway() {
        AppFixture app;
        RealWindows real;
        WindowManager manager;
        BoxAnswerer answerer(manager);

        auto* intro = qobject_cast<frmIntro*>(screens().show(QStringLiteral("frmIntro")));
        manager.trySteps(QStringLiteral("start"));
        intro->Timer1_Timer();
        QCoreApplication::processEvents(); // the menu comes on view, and the start-up screen goes
        AppFixture::settle();
        auto* menu = screens().findAs<frmMenu>(QStringLiteral("frmMenu"));
        QVERIFY(menu && menu->isVisible());

        for (int balloon = 1; balloon <= 10; ++balloon) {
            manager.trySteps(QStringLiteral("menu"));
            menu->imgOefening_Click(balloon);
            int screensWalked = 0;
            for (Form* screen = TestHelpers::shownScreen(); screen != menu;
                 screen = TestHelpers::shownScreen()) {
                QVERIFY2(screen && ++screensWalked < 10, "the chain does not come back");
                walkExercise(screen, manager);
                if (QTest::currentTestFailed())
                    return;
            }
        }

        menu->ShowMenuTips();
        menu->imgInfo_Click();
        Form* about = screens().find(QStringLiteral("frmGebruik"));
        QVERIFY(about && about->isVisible());
        manager.trySteps(QStringLiteral("about"));
        QTest::mouseClick(TestHelpers::control(about, QStringLiteral("cmdSluit")), Qt::LeftButton);
        AppFixture::settle();
        QVERIFY(menu->isVisible());

        menu->imgSluiten_Click(); // "Wil je de scores zien ?", answered "Ja"
        AppFixture::settle();
        Form* board = screens().find(QStringLiteral("frmScore"));
        QVERIFY(board && board->isVisible());
        manager.trySteps(QStringLiteral("score board"));
        QTest::keyClick(board, Qt::Key_Return);
        AppFixture::settle();
        auto* einde = screens().findAs<frmEinde>(QStringLiteral("frmEinde"));
        QVERIFY(einde && einde->isVisible());
        manager.trySteps(QStringLiteral("good-bye"));

        QVERIFY2(manager.faults.isEmpty(), qPrintable(manager.faults.join(QLatin1Char('\n'))));
        // The walk met every kind of window, not only the screens.
        for (const char* window :
             {"frmIntro", "frmMenu", "frmLand1", "frmLand2", "frmRekenapparaat", "frmSchaal4b",
              "frmSchaal0", "frmSchaal2c", "helpViewer", "frmGebruik", "frmScore", "frmEinde",
              "\"Even opletten !\"", "\"BELANGRIJKE INFORMATIE\"", "\"RESULTATEN\""})
            QVERIFY2(manager.seen.contains(QString::fromLatin1(window)), window);
        // One box between two screens for each screen that prepares the child for the next.
        QCOMPARE(answerer.titles.count(QStringLiteral("Even opletten !")), 19);
    }

    // The boxes an exercise raises itself: a bank that is missing, a key that is refused.
    void boxesOfAnExerciseComeBack() {
        AppFixture app;
        RealWindows real;
        WindowManager manager;
        BoxAnswerer answerer(manager);
        app.openMenu()->hide();
        Form* drill = screens().show(QStringLiteral("frmMassa6"));
        start(drill);
        QTest::keyClick(TestHelpers::control<QLineEdit>(drill, QStringLiteral("txtAntwoord")),
                        Qt::Key_A);
        drill->closeScreen();
        AppFixture::settle();
        {
            DataFolder data; // holds no bank
            start(screens().show(QStringLiteral("frmMassa6")));
        }
        QCOMPARE(answerer.titles, (QStringList{"Even opletten !", "Zorvali"}));
        QVERIFY2(manager.faults.isEmpty(), qPrintable(manager.faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowsOnView)
#include "test_windows_on_view.moc"
