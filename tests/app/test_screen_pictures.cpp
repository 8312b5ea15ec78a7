// Renders every screen that exists to a PNG in the build folder (build-test/screens), so anyone
// can look at each screen without running the program, and checks that each shows something.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace {

// The number of different colours in a coarse sample of the picture.
int colourCount(const QImage& image) {
    // Every seventh pixel is sampled in both directions, so a 700x500 screen gives at most 100 x
    // 72 = 7200 samples, and only distinct values are kept.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

} // namespace

// Each slot builds its own AppFixture, brings one screen to the state it wants, and hands it to
// render, which checks and saves it.
class TestScreenPictures : public QObject {
    Q_OBJECT

    void render(Form* form, const QString& fileName) {
        // The state is cleared first so that the design size, not a maximised or minimised window,
        // decides the picture's size.
        form->setWindowState(Qt::WindowNoState);
        form->resize(form->designSize());
        const QImage picture = form->grab().toImage();
        // A plain fill with only a few colours gives eight or fewer distinct samples and fails
        // here, before anything is saved.
        QVERIFY2(colourCount(picture) > 8, qPrintable(fileName + " looks empty"));
        // QImage picks the format from the file's .png suffix.
        QVERIFY(picture.save(TestHelpers::screensFolder() + QLatin1Char('/') + fileName));
    }

  private Q_SLOTS:
    void everyScreen_data() {
        QTest::addColumn<QString>("screen");
        // These screens have no row in the exercise table; the loop below adds each table screen
        // and its information screen.
        QStringList names{"frmIntro",   "frmMenu",     "frmGebruik",  "frmScore",    "frmEinde",
                          "frmSchaal0", "frmSchaal0b", "frmSchaal0c", "frmSchaal2c", "frmSchaal5b"};
        for (const ExerciseScreen& row : exerciseScreens()) {
            const ExerciseEntry& e = row.entry;
            names << QString::fromLatin1(e.name);
            // A first character of '\0' means the row names no information screen; the contains
            // check keeps a screen shared by several rows to one test row.
            if (e.infoScreen[0] != '\0' && !names.contains(QString::fromLatin1(e.infoScreen)))
                names << QString::fromLatin1(e.infoScreen);
        }
        for (const QString& name : names)
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyScreen() {
        QFETCH(QString, screen);
        // A fresh fixture per row keeps one screen's state from reaching the next.
        AppFixture app;
        Form* form = screens().show(screen);
        QVERIFY(form);
        render(form, screen + QStringLiteral(".png"));
    }

    // The harder percent level after the choice: the four choices greyed.
    void percentChoicesAfterTheChoiceAtLevelTwo() {
        AppFixture app;
        Form* form = screens().show(QStringLiteral("frmProcent1"));
        QVERIFY(form);
        // The level is set before cmdStarten, so the question that starts is a level-two one.
        TestHelpers::clickPicture(form, QStringLiteral("imgInstellen"));
        TestHelpers::control<QRadioButton>(form, QStringLiteral("opt2"))->click();
        TestHelpers::control<QPushButton>(form, QStringLiteral("cmdInstellen"))->click();
        TestHelpers::control<QPushButton>(form, QStringLiteral("cmdStarten"))->click();
        // Picking the first choice greys the others; lblKeuze2 is checked before the picture is
        // taken.
        QTest::mouseClick(TestHelpers::control<QLabel>(form, QStringLiteral("lblKeuze1")),
                          Qt::LeftButton);
        QVERIFY(!TestHelpers::control<QLabel>(form, QStringLiteral("lblKeuze2"))->isEnabled());
        render(form, QStringLiteral("frmProcent1-moeilijk.png"));
    }

    void menuWithTheTunePanelOpen() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        // The panel is opened before Option_Click(7), so the picture shows the menu as it stands
        // after both.
        menu->imgMuziek2_Click();
        menu->Option_Click(7);
        render(menu, QStringLiteral("frmMenu-muziek.png"));
    }
};

QTEST_MAIN(TestScreenPictures)
#include "test_screen_pictures.moc"
