// The windows of every kind of screen: their title bars, where they stand, the background they
// draw, the tool-bar panel and the music button.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "info/InfoForm.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/Form.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/WindowKeeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <QTest>

namespace {

const QColor kWindowGrey(0xE0, 0xE0, 0xE0);

// The shell screens, one information screen of each kind, the calculator, and the first
// exercise screen of each kind.
QStringList oneScreenOfEachKind() {
    QStringList names{"frmMenu",    "frmGebruik",  "frmScore",   "frmEinde",
                      "frmSchaal0", "frmSchaal0b", "frmSchaal1", "frmSchaal2c",
                      "frmSchaal5", "frmSchaal5b", "frmSchaal6", "frmRekenapparaat"};
    QSet<ExerciseKind> kinds;
    for (const ExerciseScreen& row : exerciseScreens())
        if (!kinds.contains(row.kind)) {
            kinds.insert(row.kind);
            names << QString::fromLatin1(row.entry.name);
        }
    return names;
}

// The screens without a music button.
bool withoutMusic(const QString& name) {
    return name == QLatin1String("frmRekenapparaat") || name == QLatin1String("frmGebruik") ||
           name == QLatin1String("frmScore") || name == QLatin1String("frmEinde");
}

// Whether a control on view lies over a point of the screen.
bool covered(const QWidget* form, const QPoint& at) {
    for (const QObject* child : form->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && w->isVisible() && w->geometry().contains(at))
            return true;
    }
    return false;
}

// The screen shown as the child sees it on a screen larger than its design.
QImage grabAt(Form* form, const QSize& size) {
    form->setWindowState(Qt::WindowNoState);
    form->resize(size);
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestScreenWindows : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everyScreenAsksForNoTitleBarButtons_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : oneScreenOfEachKind())
            QTest::newRow(qPrintable(name)) << name;
    }
    // A title bar with the caption and no system menu, minimise, maximise or close button; the
    // calculator stands centred at its fixed size, every other screen fills the screen.
    void everyScreenAsksForNoTitleBarButtons() {
        QFETCH(QString, screen);
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        const Qt::WindowFlags flags = form->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
        QCOMPARE(flags & (Qt::CustomizeWindowHint | Qt::WindowTitleHint),
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                        Qt::WindowCloseButtonHint |
                                        Qt::WindowContextHelpButtonHint | Qt::FramelessWindowHint;
        QCOMPARE(flags & buttons, Qt::WindowFlags());
        if (screen == QLatin1String("frmRekenapparaat")) {
            QVERIFY(!form->isMaximized());
            QCOMPARE(form->minimumSize(), form->designSize());
            QCOMPARE(form->maximumSize(), form->designSize());
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            // Centred up to the margins of a frame that is known only once it is shown.
            const QPoint off = form->frameGeometry().center() - area.center();
            QVERIFY2(off.manhattanLength() <= 4,
                     qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
        } else {
            QVERIFY(form->isMaximized());
        }
    }

    // The start-up screen: centred at its size with no title bar at all.
    void theStartUpScreenHasNoTitleBar() {
        AppFixture app;
        Form* intro = screens().show(QStringLiteral("frmIntro"));
        QVERIFY(intro);
        QVERIFY(intro->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!intro->isMaximized());
        QCOMPARE(intro->size(), intro->designSize());
    }

    // What a window manager does with buttons it shows all the same is undone: a minimised
    // screen comes back, a restored one is maximised again, the calculator stays its size.
    // The program's own changes of state stand.
    void theWindowManagerCannotShrinkOrHideAScreen() {
        using TestHelpers::windowManagerSets;
        WindowKeeper::install();
        Form maximised(QStringLiteral("frmTest"), 6000, 4000);
        maximised.showScreen();
        windowManagerSets(&maximised, Qt::WindowNoState);
        QVERIFY(maximised.isMaximized());
        windowManagerSets(&maximised, Qt::WindowMinimized | Qt::WindowMaximized);
        QVERIFY(!maximised.isMinimized());
        QVERIFY(maximised.isMaximized());
        maximised.setWindowState(Qt::WindowNoState);
        QVERIFY(!maximised.isMaximized());

        Form centred(QStringLiteral("frmSmall"), 4335, 6495, Form::Placement::Centred);
        centred.showScreen();
        windowManagerSets(&centred, Qt::WindowMinimized);
        QVERIFY(!centred.isMinimized());
        QVERIFY(!centred.isMaximized());
        QCOMPARE(centred.size(), centred.designSize());
    }

    void backgroundKeepsItsSize_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("picture");
        QTest::newRow("common") << "frmLengte2"
                                << "oefening_achtergrond.png";
        QTest::newRow("own, with a rule") << "frmLengte1"
                                          << "oefening_achtergrond_lengte.png";
        QTest::newRow("quantity order") << "frmLengte3"
                                        << "oefening_achtergrond.png";
        QTest::newRow("information screen") << "frmSchaal1" << QString();
    }
    // On a window larger than the picture, the picture lies unscaled from the top-left corner
    // and the window's grey shows beyond it; the picture's own edges meet that grey. The
    // information screens draw theirs themselves (no picture named).
    void backgroundKeepsItsSize() {
        QFETCH(QString, screen);
        QFETCH(QString, picture);
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        const QImage background =
            picture.isEmpty() ? InfoForm::backgroundImage() : Pictures::design(picture).toImage();
        QCOMPARE(background.size(), QSize(850, 580));
        const QImage shown = grabAt(form, QSize(1280, 1000));
        int inside = 0;
        int beyond = 0;
        for (int y = 0; y < shown.height(); y += 9)
            for (int x = 0; x < shown.width(); x += 9) {
                if (covered(form, QPoint(x, y)))
                    continue;
                const bool onPicture = x < background.width() && y < background.height();
                const QColor expected = onPicture ? background.pixelColor(x, y) : kWindowGrey;
                QVERIFY2(shown.pixelColor(x, y) == expected,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                ++(onPicture ? inside : beyond);
            }
        QVERIFY(inside > 1000 && beyond > 1000);
        for (int x = 0; x < background.width(); ++x)
            QCOMPARE(background.pixelColor(x, background.height() - 1), kWindowGrey);
        for (int y = 0; y < background.height(); ++y)
            QCOMPARE(background.pixelColor(background.width() - 1, y), kWindowGrey);
    }

    // The tool-bar panel: light yellow inside a one-pixel border in the system's text colour.
    void toolBarPanelHasABorderInTheTextColour() {
        AppFixture app;
        for (const QString& name : {QStringLiteral("frmLengte2"), QStringLiteral("frmSchaal1")}) {
            Form* form = screens().show(name);
            QVERIFY(form);
            auto* panel = TestHelpers::control<ShapeControl>(form, QStringLiteral("shp1"));
            for (const QColor text : {QColor(Qt::black), QColor(0x12, 0x34, 0x56)}) {
                QPalette palette = panel->palette();
                palette.setColor(QPalette::WindowText, text);
                panel->setPalette(palette);
                const QImage drawn = panel->grab().toImage();
                const int middle = drawn.height() / 2;
                QCOMPARE(drawn.pixelColor(0, middle), text);
                QCOMPARE(drawn.pixelColor(drawn.width() - 1, middle), text);
                QCOMPARE(drawn.pixelColor(drawn.width() / 2, 0), text);
                QCOMPARE(drawn.pixelColor(drawn.width() / 2, drawn.height() - 1), text);
                QCOMPARE(drawn.pixelColor(1, middle), QColor(0xFF, 0xFF, 0xC0));
            }
            form->closeScreen();
        }
    }

    void musicButtonShowsTheMusicPicture_data() {
        QTest::addColumn<QString>("screen");
        for (const QString& name : oneScreenOfEachKind())
            if (!withoutMusic(name))
                QTest::newRow(qPrintable(name)) << name;
    }
    // The music button shows one picture everywhere, that of the menu's music button, never the
    // loudspeaker of the menu's sound switch.
    void musicButtonShowsTheMusicPicture() {
        QFETCH(QString, screen);
        AppFixture app;
        Form* menu = app.openMenu();
        const QImage music = TestHelpers::control<ImageControl>(menu, QStringLiteral("imgMuziek"))
                                 ->picture()
                                 .toImage();
        const QImage sound = TestHelpers::control<ImageControl>(menu, QStringLiteral("imgGeluid"))
                                 ->picture()
                                 .toImage();
        QVERIFY(!music.isNull() && music != sound);
        Form* form = screens().show(screen);
        QVERIFY(form);
        QCOMPARE(TestHelpers::control<ImageControl>(form, QStringLiteral("imgMuziek"))
                     ->picture()
                     .toImage(),
                 music);
    }
};

QTEST_MAIN(TestScreenWindows)
#include "test_screen_windows.moc"
