#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmMenu.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "info/CheatSheetScreen.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "services/AnimatedGifPlayer.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

template <class T> T* child(QWidget* w, const char* name) {
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("%s has no %s", qPrintable(w->objectName()), name);
    return c;
}

CheatSheetScreen* sheet() {
    return screens().findAs<CheatSheetScreen>(QStringLiteral("frmSchaal0"));
}

} // namespace

class TestCheatSheet : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The drill hides behind the sheet with its whole state; its countdown runs on meanwhile,
    // and the back button brings it back as it was.
    void drillComesBackAsItWas() {
        AppFixture app;
        app.openMenu()->hide();
        auto* drill =
            qobject_cast<TypedAnswerExercise*>(screens().show(QStringLiteral("frmMassa6")));
        child<QPushButton>(drill, "cmdStarten")->click();
        drill->answerBox()->insert(QStringLiteral("12"));
        const int seconds = drill->secondsLeft();

        TestHelpers::clickPicture(drill, "imgSpieken");
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal0"});
        QCOMPARE(sheet()->caption(), QStringLiteral("  ZORVALI : HULPJE"));
        QCOMPARE(child<QLineEdit>(sheet(), "txtKeuze")->text(), QStringLiteral("5"));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
        QVERIFY(sheet()->animation()->totalFrames() > 1);
        QVERIFY(sheet()->animation()->tmrAnimGif()->isActive());

        QVERIFY(drill->findChild<QTimer*>(QStringLiteral("tmrTijd"))->isActive());
        drill->tmrTijd_Timer(); // a second passes while the child reads

        TestHelpers::clickPicture(sheet(), "imgVerder");
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmMassa6"});
        QVERIFY(!sheet());
        QCOMPARE(drill->answerBox()->text(), QStringLiteral("12"));
        QCOMPARE(drill->secondsLeft(), seconds - 1);
        QVERIFY(drill->questionOpen());
    }

    // Opened again, the sheet starts afresh with its picture on the first frame.
    void everyOpeningStartsAfresh() {
        AppFixture app;
        app.openMenu()->hide();
        Form* drill = screens().show(QStringLiteral("frmLengte5"));
        TestHelpers::clickPicture(drill, "imgSpieken");
        sheet()->animation()->tmrAnimGif_Timer();
        QCOMPARE(sheet()->animation()->currentFrame(), 1);
        TestHelpers::clickPicture(sheet(), "imgVerder");
        TestHelpers::clickPicture(drill, "imgSpieken");
        QCOMPARE(sheet()->animation()->currentFrame(), 0);
        for (const AnimGifElement& frame : sheet()->animation()->imgAnimGif())
            QVERIFY(!frame.picture->isHidden());
    }

    void aMissingPictureLeavesTheSheetWorking() {
        AppFixture app;
        app.openMenu()->hide();
        QTemporaryDir elsewhere;
        Form* drill = screens().show(QStringLiteral("frmTijd4"));
        Paths::setAppFolder(elsewhere.path());
        TestHelpers::clickPicture(drill, "imgSpieken");
        // The animation tells of its own file; the buttons of the panel, gone too, are named as
        // the sheet shows and stand in with their words.
        QCOMPARE(app.fakes.boxes.shown.size(), 2);
        QCOMPARE(app.fakes.boxes.shown.first().text,
                 QStringLiteral("File %1/Beeld2/lachen.gif not found").arg(elsewhere.path()));
        QVERIFY(app.fakes.boxes.shown.last().text.contains(
            QStringLiteral("\"Beeld/design/info_terug.png\" ontbreken of zijn beschadigd")));
        QVERIFY(!sheet()->animation()->tmrAnimGif()->isActive());
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmSchaal0"});
        TestHelpers::clickPicture(sheet(), "imgVerder");
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmTijd4"});
    }

    // Every ladder in its colours: the boxes of one column share a colour, but the litres under
    // the cubic units keep their own ladder's colours.
    // The digits of the time steps stand between the rows, touching no box and not the panel.
    void timeStepsStandClearOfTheBoxes() {
        AppFixture app;
        auto* form = screens().show(QStringLiteral("frmSchaal0"));
        QVERIFY(form);
        const QList<ShapeControl*> boxes = form->findChildren<ShapeControl*>(
            QRegularExpression(QStringLiteral("^shpEenheid_|^shp1$")));
        QVERIFY(boxes.size() > 40);
        for (int n = 0; n < 5; ++n) {
            auto* step = child<QLabel>(form, qPrintable(QStringLiteral("lblStap_%1").arg(n)));
            const QFontMetrics font(step->font());
            const QRect ink = font.tightBoundingRect(step->text())
                                  .translated(step->x(), step->y() + font.ascent());
            for (ShapeControl* box : boxes)
                QVERIFY2(!box->geometry().intersects(ink), qPrintable(step->text()));
        }
    }

    void laddersInTheirColours_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("sameColourAs");
        QTest::newRow("ha under hm²") << "ha"
                                      << "hm²";
        QTest::newRow("ca under m²") << "ca"
                                     << "m²";
        QTest::newRow("kl under m³") << "kl"
                                     << "km³";
        QTest::newRow("l under dm³") << "l"
                                     << "m³";
        QTest::newRow("ml under cm³") << "ml"
                                      << "mm³";
        QTest::newRow("day under the gram") << "d"
                                            << "g";
    }
    void laddersInTheirColours() {
        QFETCH(QString, unit);
        QFETCH(QString, sameColourAs);
        AppFixture app;
        Form* form = screens().show(QStringLiteral("frmSchaal0"));
        const QImage picture = form->grab().toImage();
        // The colour just inside the last box that shows the unit (the lowest row holding it).
        const auto colourOf = [&](const QString& text) {
            QPoint inside;
            for (const QLabel* label : form->findChildren<QLabel*>())
                if (label->text() == text && label->objectName().startsWith("lblEenheid"))
                    inside = label->geometry().topLeft() - QPoint(4, 4);
            return picture.pixel(inside);
        };
        QCOMPARE(colourOf(unit), colourOf(sameColourAs));
        QCOMPARE(form->findChildren<QLabel*>(QRegularExpression("^lblEenheid_")).size(), 48);
    }
};

QTEST_MAIN(TestCheatSheet)
#include "test_cheatsheet.moc"
