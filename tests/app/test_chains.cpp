/*
 * Tests how screens lead into one another. Each menu balloon opens a chain of exercise screens,
 * and the walk presses "imgVerder" on each one until the menu returns. It records the screens
 * visited and which of them raised a warning box, as captured in `app.fakes.boxes`, then checks
 * that the unused score cells read "-". The other tests check that the information screens and the
 * cheat sheet carry the calling exercise's code in `txtKeuze` and bring that same, merely hidden,
 * exercise back. They also check that an unknown back code lands on the menu. Each test builds its
 * own `AppFixture`, so no state passes between them.
 */
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "app/frmScore.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/ImageControl.h"

#include <QLineEdit>
#include <QTest>

class TestChains : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives the balloon index passed to the menu, the exact order of screens its chain
    // visits, and the subset whose leaving shows a warning box.
    void everyBalloonWalksItsChainBackToTheMenu_data() {
        QTest::addColumn<int>("balloon");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QStringList>("warnedOnLeaving");
        QTest::newRow("temperatuur")
            << 1 << QStringList{"frmTemperatuur1", "frmTemperatuur2", "frmTemperatuur3"}
            << QStringList{"frmTemperatuur2"};
        QTest::newRow("inhoud L") << 2 << QStringList{"frmInhoudL1", "frmInhoudL2", "frmInhoudL3",
                                                      "frmInhoudL4", "frmInhoudL5", "frmInhoudL6"}
                                  << QStringList{"frmInhoudL4", "frmInhoudL5"};
        QTest::newRow("inhoud K") << 3
                                  << QStringList{"frmInhoudK1", "frmInhoudK2", "frmInhoudK3",
                                                 "frmInhoudK4", "frmInhoudK5"}
                                  << QStringList{"frmInhoudK2", "frmInhoudK3", "frmInhoudK4"};
        QTest::newRow("lengte") << 4
                                << QStringList{"frmLengte1", "frmLengte2", "frmLengte3",
                                               "frmLengte4", "frmLengte5"}
                                << QStringList{"frmLengte3", "frmLengte4"};
        QTest::newRow("geld") << 5
                              << QStringList{"frmGeld1", "frmGeld2", "frmGeld3", "frmGeld4",
                                             "frmGeld5"}
                              << QStringList{"frmGeld2", "frmGeld4"};
        QTest::newRow("massa") << 6 << QStringList{"frmMassa1", "frmMassa2", "frmMassa3",
                                                   "frmMassa4", "frmMassa5", "frmMassa6"}
                               << QStringList{"frmMassa4", "frmMassa5"};
        QTest::newRow("vlakte") << 7 << QStringList{"frmVlakte1", "frmVlakte2", "frmVlakte3",
                                                    "frmVlakte4", "frmVlakte5", "frmVlakte6"}
                                << QStringList{"frmVlakte2", "frmVlakte3", "frmVlakte5"};
        QTest::newRow("land") << 8 << QStringList{"frmLand1", "frmLand2"}
                              << QStringList{"frmLand1"};
        QTest::newRow("procent") << 9
                                 << QStringList{"frmProcent1", "frmProcent2", "frmProcent3",
                                                "frmProcent4", "frmProcent5"}
                                 << QStringList{"frmProcent3", "frmProcent4"};
        QTest::newRow("tijd") << 10
                              << QStringList{"frmTijd1", "frmTijd2", "frmTijd3", "frmTijd4",
                                             "frmTijd5"}
                              << QStringList{"frmTijd3"};
    }

    void everyBalloonWalksItsChainBackToTheMenu() {
        QFETCH(int, balloon);
        QFETCH(QStringList, chain);
        QFETCH(QStringList, warnedOnLeaving);
        AppFixture app;
        frmMenu* menu = app.openMenu();
        menu->imgOefening_Click(balloon);

        QStringList visited;
        QStringList warned;
        // The walk stops when the menu is the shown screen again, or when no screen is shown at
        // all; in that case the chain comparison below fails.
        while (Form* screen = TestHelpers::shownScreen()) {
            if (screen == menu)
                break;
            // Guards against a chain that loops or never reaches the menu; the longest listed
            // chain has six screens.
            QVERIFY2(visited.size() < 10, "the chain does not end");
            visited << screen->objectName();
            QCOMPARE(screen->caption(),
                     QString::fromLatin1(findExercise(screen->objectName())->caption));
            // The box count is taken before the click, so a larger count afterwards means this
            // click raised the warning.
            const qsizetype boxes = app.fakes.boxes.shown.size();
            TestHelpers::clickPicture(screen, "imgVerder");
            if (app.fakes.boxes.shown.size() > boxes) {
                const MessageBoxRequest& box = app.fakes.boxes.shown.last();
                QCOMPARE(box.title, QStringLiteral("Even opletten !"));
                QCOMPARE(box.icon, BoxIcon::Warning);
                // The warning must span exactly five lines, that is four "\r\n" separators.
                QCOMPARE(box.text.split(QStringLiteral("\r\n")).size(), 5);
                // The warning belongs to the screen just left, which is the last one recorded, not
                // to whatever screen shows next.
                warned << visited.last();
            }
            // Moving on closes the screen rather than hiding it; a screen still registered would
            // fail here.
            QVERIFY(!screens().find(visited.last())); // a left screen is closed
        }
        QCOMPARE(visited, chain);
        QCOMPARE(warned, warnedOnLeaving);
        // After the walk the menu must be the only visible screen, with no stray exercise or
        // information page left open.
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
        auto* board = screens().findAs<frmScore>(QStringLiteral("frmScore"));
        // The score board exists but stays hidden, and walking a chain without answering leaves
        // every cell of that chain at "-".
        QVERIFY(board && board->isHidden());
        for (const QString& name : chain)
            QCOMPARE(board->cell(QString::fromLatin1(findExercise(name)->scoreCell)),
                     QStringLiteral("-"));
    }

    void informationScreenBringsTheSameExerciseBack() {
        AppFixture app;
        app.openMenu()->hide();
        for (const ExerciseScreen& row : exerciseScreens()) {
            const ExerciseEntry& e = row.entry;
            const QString name = QString::fromLatin1(e.name);
            Form* exercise = screens().show(name);
            auto* infoButton = exercise->findChild<ImageControl*>(QStringLiteral("imgInfo"));
            // An empty `infoScreen` string marks an exercise with no information page, so it must
            // also have no `imgInfo` picture.
            if (e.infoScreen[0] == '\0') {
                QVERIFY2(!infoButton, e.name);
            } else {
                TestHelpers::clickPicture(exercise, "imgInfo");
                const QString infoName = QString::fromLatin1(e.infoScreen);
                QCOMPARE(AppFixture::visibleScreens(), QStringList{infoName});
                Form* info = screens().find(infoName);
                // The information screen receives the exercise's `infoCode` as text in `txtKeuze`;
                // this back code is what leads it to return to the right exercise.
                QCOMPARE(info->findChild<QLineEdit*>(QStringLiteral("txtKeuze"))->text(),
                         QString::number(e.infoCode));
                // Opening information only hides the exercise, so the same object must still be
                // registered under its name.
                QCOMPARE(screens().find(name), exercise); // hidden, not closed
                // Two information screens lead on to a second page, which leads back.
                const QString second = infoName == QLatin1String("frmSchaal2b")  ? "frmSchaal2c"
                                       : infoName == QLatin1String("frmSchaal5") ? "frmSchaal5b"
                                                                                 : "";
                TestHelpers::clickPicture(info, "imgVerder");
                QVERIFY(!screens().find(infoName));
                // The second page gets the same back code, so the return still lands on the
                // original exercise after two pages.
                if (!second.isEmpty()) {
                    QCOMPARE(AppFixture::visibleScreens(), QStringList{second});
                    Form* page = screens().find(second);
                    QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("txtKeuze"))->text(),
                             QString::number(e.infoCode));
                    TestHelpers::clickPicture(page, "imgVerder");
                    QVERIFY(!screens().find(second));
                }
                QCOMPARE(AppFixture::visibleScreens(), QStringList{name});
            }
            // Closing the exercise and letting events settle ensures the next row starts with no
            // exercise open.
            exercise->closeScreen();
            AppFixture::settle();
        }
    }

    void cheatSheetBringsTheDrillBack() {
        AppFixture app;
        app.openMenu()->hide();
        // Each pair gives a drill screen and the back code the cheat sheet `frmSchaal0` must
        // receive from it. Each code is distinct, so a wrong code would bring back a different
        // drill.
        const QList<QPair<QString, int>> drills{
            {"frmLengte5", 1}, {"frmInhoudK4", 2}, {"frmInhoudL6", 3}, {"frmLand2", 4},
            {"frmMassa6", 5},  {"frmVlakte4", 6},  {"frmTijd4", 7}};
        for (const auto& [name, code] : drills) {
            Form* drill = screens().show(name);
            TestHelpers::clickPicture(drill, "imgSpieken");
            QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal0"});
            Form* sheet = screens().find(QStringLiteral("frmSchaal0"));
            QCOMPARE(sheet->findChild<QLineEdit*>(QStringLiteral("txtKeuze"))->text(),
                     QString::number(code));
            TestHelpers::clickPicture(sheet, "imgVerder");
            QCOMPARE(AppFixture::visibleScreens(), QStringList{name});
            drill->closeScreen();
            AppFixture::settle();
        }
        // These screens offer no cheat sheet, so they must lack an `imgSpieken` picture. They are
        // only shown, not walked.
        for (const char* without : {"frmGeld5", "frmTemperatuur3", "frmProcent4"})
            QVERIFY(!screens()
                         .show(QString::fromLatin1(without))
                         ->findChild<ImageControl*>(QStringLiteral("imgSpieken")));
    }

    void unknownBackCodeShowsTheMenu() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        menu->hide();
        Form* info = screens().show(QStringLiteral("frmSchaal1"));
        // Writing a back code by hand tests the fallback: leaving the sheet with a code it has no
        // exercise for must show the menu.
        info->findChild<QLineEdit*>(QStringLiteral("txtKeuze"))->setText(QStringLiteral("7"));
        TestHelpers::clickPicture(info, "imgVerder");
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
    }
};

QTEST_MAIN(TestChains)
#include "test_chains.moc"
