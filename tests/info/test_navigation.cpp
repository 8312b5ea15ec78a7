// The trips from an exercise screen to its information screen and back, with the codes that
// tell the information screens where to return to.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "info/LadderScreen.h"
#include "screens/Navigation.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/ImageControl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString value(const Form* form, const char* box) {
    const auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(box));
    return edit ? edit->text() : QStringLiteral("<none>");
}

} // namespace

// Each test builds its own AppFixture, opens screens through the registry and clicks their
// pictures, then checks which screens are visible, which are only hidden and which are gone, and
// what the hidden txtKeuze and txtForm boxes hold.
class TestNavigation : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every information and cheat-sheet button of every exercise screen: the pages the child
    // passes on the way back, and the code each page holds.
    void everyCodeLeadsBackToItsExercise_data() {
        // One row per button: the screen it sits on, the picture clicked, the code every page on
        // the way must hold in txtKeuze, and those pages in the order the child meets them.
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("pages");
        const QString info = QStringLiteral("imgInfo");
        const QString sheet = QStringLiteral("imgSpieken");
        // The button member is a reference to info or sheet, which live until the loop below has
        // copied it into the test data. The code is what tells a shared page which exercise to
        // return to: frmSchaal6 is reached from seven money screens and holds 1 to 5, 9 for
        // frmGeld3b and 8 for frmGeld4b, and frmSchaal0 holds 1 to 7 for the seven cheat-sheet
        // buttons.
        const struct {
            const char* exercise;
            const QString& button;
            int code;
            QStringList pages;
        } rows[] = {
            {"frmLengte1", info, 1, {"frmSchaal1"}},
            {"frmLengte2", info, 2, {"frmSchaal1"}},
            {"frmLengte3", info, 3, {"frmSchaal1"}},
            {"frmLengte4", info, 4, {"frmSchaal1"}},
            {"frmLengte5", info, 5, {"frmSchaal1"}},
            {"frmMassa1", info, 1, {"frmSchaal3"}},
            {"frmMassa2", info, 2, {"frmSchaal3"}},
            {"frmMassa3", info, 3, {"frmSchaal3"}},
            {"frmMassa4", info, 4, {"frmSchaal3"}},
            {"frmMassa5", info, 5, {"frmSchaal3"}},
            {"frmMassa6", info, 6, {"frmSchaal3"}},
            {"frmInhoudL1", info, 1, {"frmSchaal2"}},
            {"frmInhoudL2", info, 2, {"frmSchaal2"}},
            {"frmInhoudL3", info, 3, {"frmSchaal2"}},
            {"frmInhoudL4", info, 4, {"frmSchaal2"}},
            {"frmInhoudL5", info, 5, {"frmSchaal2"}},
            {"frmInhoudL6", info, 6, {"frmSchaal2"}},
            {"frmInhoudK2", info, 2, {"frmSchaal2b", "frmSchaal2c"}},
            {"frmInhoudK3", info, 3, {"frmSchaal2b", "frmSchaal2c"}},
            {"frmInhoudK4", info, 4, {"frmSchaal2b", "frmSchaal2c"}},
            {"frmInhoudK5", info, 5, {"frmSchaal2b", "frmSchaal2c"}},
            {"frmVlakte1", info, 1, {"frmSchaal4"}},
            {"frmVlakte2", info, 2, {"frmSchaal4"}},
            {"frmVlakte3", info, 3, {"frmSchaal4"}},
            {"frmVlakte4", info, 4, {"frmSchaal4"}},
            {"frmVlakte5", info, 5, {"frmSchaal4"}},
            {"frmVlakte6", info, 6, {"frmSchaal4"}},
            {"frmLand1", info, 1, {"frmSchaal4b"}},
            {"frmLand2", info, 2, {"frmSchaal4b"}},
            {"frmTijd1", info, 1, {"frmSchaal5c"}},
            {"frmTijd4", info, 2, {"frmSchaal5", "frmSchaal5b"}},
            {"frmGeld1", info, 1, {"frmSchaal6"}},
            {"frmGeld2", info, 2, {"frmSchaal6"}},
            {"frmGeld3", info, 3, {"frmSchaal6"}},
            {"frmGeld3b", info, 9, {"frmSchaal6"}},
            {"frmGeld4", info, 4, {"frmSchaal6"}},
            {"frmGeld4b", info, 8, {"frmSchaal6"}},
            {"frmGeld5", info, 5, {"frmSchaal6"}},
            {"frmTemperatuur1", info, 1, {"frmSchaal7"}},
            {"frmTemperatuur2", info, 2, {"frmSchaal7"}},
            {"frmTemperatuur3", info, 3, {"frmSchaal7"}},
            {"frmProcent1", info, 1, {"frmSchaal8"}},
            {"frmProcent2", info, 2, {"frmSchaal8"}},
            {"frmProcent3", info, 3, {"frmSchaal8"}},
            {"frmProcent4", info, 4, {"frmSchaal8"}},
            {"frmProcent5", info, 5, {"frmSchaal8"}},
            {"frmLengte5", sheet, 1, {"frmSchaal0"}},
            {"frmInhoudK4", sheet, 2, {"frmSchaal0"}},
            {"frmInhoudL6", sheet, 3, {"frmSchaal0"}},
            {"frmLand2", sheet, 4, {"frmSchaal0"}},
            {"frmMassa6", sheet, 5, {"frmSchaal0"}},
            {"frmVlakte4", sheet, 6, {"frmSchaal0"}},
            {"frmTijd4", sheet, 7, {"frmSchaal0"}},
        };
        // Rows are named by screen and button, as "frmLengte5 imgInfo" and "frmLengte5
        // imgSpieken", so a screen listed under both buttons still gets two distinct row names.
        for (const auto& r : rows)
            QTest::addRow("%s %s", r.exercise, qPrintable(r.button))
                << QString::fromLatin1(r.exercise) << r.button << r.code << r.pages;
    }

    void everyCodeLeadsBackToItsExercise() {
        QFETCH(QString, exercise);
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(QStringList, pages);
        AppFixture app;
        // The menu is hidden so that visibleScreens lists only the exercise and the pages it
        // opens.
        app.openMenu()->hide();
        Form* screen = screens().show(exercise);
        TestHelpers::clickPicture(screen, qPrintable(button));
        // Each page in turn must be the only visible screen and hold the row's code, while the
        // exercise still exists as the same object; its next button must close it, and for
        // two-page rows such as frmInhoudK2 that click shows the second page.
        for (const QString& page : pages) {
            QCOMPARE(AppFixture::visibleScreens(), QStringList{page});
            Form* info = screens().find(page);
            QCOMPARE(value(info, "txtKeuze"), QString::number(code));
            QCOMPARE(screens().find(exercise), screen); // hidden all the while, not closed
            TestHelpers::clickPicture(info, "imgVerder");
            QVERIFY(!screens().find(page));
        }
        // After the last page only the exercise that opened it is visible again.
        QCOMPARE(AppFixture::visibleScreens(), QStringList{exercise});
    }

    // The four exercise screens without an information button, and the three drills without
    // a cheat sheet.
    void screensWithoutTheButtons() {
        // Only the absence of each button is checked, so no menu is opened here; the screen name
        // is given as the failure message.
        AppFixture app;
        for (const char* name : {"frmInhoudK1", "frmTijd2", "frmTijd3", "frmTijd5"})
            QVERIFY2(!screens()
                          .show(QString::fromLatin1(name))
                          ->findChild<ImageControl*>(QStringLiteral("imgInfo")),
                     name);
        for (const char* name : {"frmGeld5", "frmTemperatuur3", "frmProcent4"})
            QVERIFY2(!screens()
                          .show(QString::fromLatin1(name))
                          ->findChild<ImageControl*>(QStringLiteral("imgSpieken")),
                     name);
    }

    // A code that a screen's row does not hold brings the menu back rather than no window.
    void unknownCodeShowsTheMenu_data() {
        // None of these pairs appears in the table of everyCodeLeadsBackToItsExercise: frmSchaal1
        // is reached with 1 to 5 only, frmSchaal2c with 2 to 5, frmSchaal4b with 1 and 2,
        // frmSchaal6 with 1 to 5, 8 and 9; the last row holds no number at all.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("code");
        QTest::newRow("length ladder, 6") << "frmSchaal1"
                                          << "6";
        QTest::newRow("cubic units page, 1") << "frmSchaal2c"
                                             << "1";
        QTest::newRow("land units, 0") << "frmSchaal4b"
                                       << "0";
        QTest::newRow("money, 6") << "frmSchaal6"
                                  << "6";
        QTest::newRow("explanation page, 9") << "frmSchaal0c"
                                             << "9";
        QTest::newRow("mass ladder, no number") << "frmSchaal3"
                                                << "x";
    }
    void unknownCodeShowsTheMenu() {
        QFETCH(QString, screen);
        QFETCH(QString, code);
        AppFixture app;
        app.openMenu()->hide();
        Form* info = screens().show(screen);
        // The code is written straight into txtKeuze, the box the pages above are checked for, so
        // no exercise is involved in this trip.
        info->findChild<QLineEdit*>(QStringLiteral("txtKeuze"))->setText(code);
        TestHelpers::clickPicture(info, "imgVerder");
        // The page is closed and only the menu is visible, not an empty set of screens.
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMenu"});
        QVERIFY(!screens().find(screen));
    }

    // From a ladder to the two explanation pages and back: the same ladder, on the same unit,
    // still leading back to the exercise that opened it.
    void explanationPagesBringTheLadderBackAsItWas_data() {
        // screenCode is the number the ladder passes to the explanation pages in txtKeuze, 1 to 5
        // by ladder; wayBack lists the pages between the ladder and the exercise, only frmSchaal2c
        // for the cubic units.
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("ladder");
        QTest::addColumn<int>("screenCode");
        QTest::addColumn<QStringList>("wayBack");
        QTest::newRow("length") << "frmLengte3"
                                << "frmSchaal1" << 1 << QStringList{};
        QTest::newRow("litres") << "frmInhoudL6"
                                << "frmSchaal2" << 2 << QStringList{};
        QTest::newRow("mass") << "frmMassa2"
                              << "frmSchaal3" << 3 << QStringList{};
        QTest::newRow("area") << "frmVlakte5"
                              << "frmSchaal4" << 4 << QStringList{};
        QTest::newRow("cubic units") << "frmInhoudK3"
                                     << "frmSchaal2b" << 5 << QStringList{"frmSchaal2c"};
    }
    void explanationPagesBringTheLadderBackAsItWas() {
        QFETCH(QString, exercise);
        QFETCH(QString, ladder);
        QFETCH(int, screenCode);
        QFETCH(QStringList, wayBack);
        AppFixture app;
        app.openMenu()->hide();
        Form* screen = screens().show(exercise);
        // The code the exercise gives its ladder, read from the screen table, which the
        // explanation pages must carry in txtForm and hand back to the ladder.
        const QString code = QString::number(findExercise(exercise)->infoCode);
        TestHelpers::clickPicture(screen, "imgInfo");
        auto* shownLadder = screens().findAs<LadderScreen>(ladder);
        QVERIFY(shownLadder);
        // frmSchaal1 opens at position 4, as ladderOpenedAgainStartsAfresh shows, so two clicks up
        // give 6; every row requires the same 6, which the return trip must keep.
        TestHelpers::clickPicture(shownLadder, "imgB1");
        TestHelpers::clickPicture(shownLadder, "imgB1");
        QCOMPARE(shownLadder->ladderPosition(), 6);

        // The ladder's own info button is a push button rather than a picture, so it is clicked
        // directly, and AppFixture::settle runs before the new screen is looked for.
        shownLadder->findChild<QPushButton*>(QStringLiteral("cmdInfo"))->click();
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal0b"});
        // Hidden rather than closed, the ladder keeps its position and code for the way back.
        QCOMPARE(screens().find(ladder), shownLadder); // hidden, not closed
        Form* first = screens().find(QStringLiteral("frmSchaal0b"));
        QCOMPARE(value(first, "txtKeuze"), QString::number(screenCode));
        QCOMPARE(value(first, "txtForm"), code);
        TestHelpers::clickPicture(first, "imgVerder");
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal0c"});
        Form* second = screens().find(QStringLiteral("frmSchaal0c"));
        QCOMPARE(value(second, "txtKeuze"), QString::number(screenCode));
        QCOMPARE(value(second, "txtForm"), code);
        TestHelpers::clickPicture(second, "imgVerder");

        // Back on the ladder: the same object, still at 6 with its up arrow shown, and txtKeuze
        // again holding the exercise's code, so its next button can still find the exercise.
        QCOMPARE(AppFixture::visibleScreens(), QStringList{ladder});
        QCOMPARE(screens().find(ladder), shownLadder);
        QCOMPARE(shownLadder->ladderPosition(), 6);
        QVERIFY(!shownLadder->findChild<ImageControl*>(QStringLiteral("imgB1"))->isHidden());
        QCOMPARE(value(shownLadder, "txtKeuze"), code);
        TestHelpers::clickPicture(shownLadder, "imgVerder");
        // Each intermediate page is whichever screen is shown at that moment; clicking its next
        // button must lead on to the next one.
        for (const QString& page : wayBack) {
            QCOMPARE(AppFixture::visibleScreens(), QStringList{page});
            TestHelpers::clickPicture(TestHelpers::shownScreen(), "imgVerder");
        }
        QCOMPARE(AppFixture::visibleScreens(), QStringList{exercise});
        QCOMPARE(screens().find(exercise), screen);
    }

    // An information screen opened again starts afresh: a ladder on its start line.
    void ladderOpenedAgainStartsAfresh() {
        // After two clicks down the ladder is at 2; closing it with its next button and pressing
        // imgInfo again must build a new ladder at its opening position 4 rather than bring back
        // the old state.
        AppFixture app;
        app.openMenu()->hide();
        Form* screen = screens().show(QStringLiteral("frmLengte2"));
        TestHelpers::clickPicture(screen, "imgInfo");
        auto* ladder = screens().findAs<LadderScreen>(QStringLiteral("frmSchaal1"));
        TestHelpers::clickPicture(ladder, "imgO1");
        TestHelpers::clickPicture(ladder, "imgO1");
        QCOMPARE(ladder->ladderPosition(), 2);
        TestHelpers::clickPicture(ladder, "imgVerder");
        TestHelpers::clickPicture(screen, "imgInfo");
        auto* again = screens().findAs<LadderScreen>(QStringLiteral("frmSchaal1"));
        QVERIFY(again);
        QCOMPARE(again->ladderPosition(), 4);
    }
};

// Generates main, which creates the application object and runs every slot above, each data-driven
// test once per row.
QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
