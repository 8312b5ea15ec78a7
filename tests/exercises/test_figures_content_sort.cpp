// The content sort: objects dragged into the list frame or the bin, judged by the drop.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "app/frmScore.h"
#include "exercises/figures/ContentSortExercise.h"
#include "exercises/figures/ContentSortRules.h"
#include "platform/Paths.h"
#include "screens/ScreenRegistry.h"
#include "ui/DragDrop.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using TestHelpers::control;
using TestHelpers::shows;
using TestHelpers::text;

namespace {
const ContentSortRules::Object& objectOn(int line) {
    return ContentSortRules::kObjects[line - 1];
}
// Line n of a bank: object n with its picture as the line names it and its answer.
QByteArray bankLine(int n, const QString& picture, int hasContent) {
    return QStringLiteral("%1|%2|%3|%4\n")
        .arg(picture)
        .arg(n)
        .arg(QString::fromUtf8(objectOn(n).name))
        .arg(hasContent)
        .toUtf8();
}
// Object n's picture in the staged folder: a bank in a test's own folder names it so.
QString stagedPicture(int n) {
    return Paths::underApp(QStringLiteral("Beeld/") + QString::fromLatin1(objectOn(n).picture));
}
QPoint middleOf(QWidget* form, const char* name) {
    QWidget* w = control(form, QString::fromLatin1(name));
    return w->mapToGlobal(w->rect().center());
}
} // namespace

class TestFiguresContentSort : public QObject {
    Q_OBJECT

    // Reads the shipped bank, whose line n holds object n.
    ContentSortExercise* open(AppFixture& app, double draw = 0.0) {
        app.fakes.random.values = {draw};
        auto* s = qobject_cast<ContentSortExercise*>(screens().show(QStringLiteral("frmInhoudK1")));
        s->showScreen();
        return s;
    }
    static void click(QWidget* s, const char* button) {
        control<QPushButton>(s, QString::fromLatin1(button))->click();
    }
    static bool draggable(ContentSortExercise* s) {
        return control(s, QStringLiteral("imgVoorwerp"))->isEnabled();
    }

  private Q_SLOTS:
    void slotTable() {
        QCOMPARE(ContentSortRules::slotForItem(1), 1);
        QCOMPARE(ContentSortRules::slotForItem(3), 2);
        QCOMPARE(ContentSortRules::slotForItem(25), 18);
        for (int none : {2, 6, 9, 12, 15, 19, 22, 0, 26, -1})
            QCOMPARE(ContentSortRules::slotForItem(none), 0);
        QCOMPARE(ContentSortRules::slotLeft(18), 8640);
        QCOMPARE(ContentSortRules::slotTop(18), 4800);
        QCOMPARE(ContentSortRules::slotLeft(17), 5280);
    }

    void wholeSeriesSortsTwentyObjectsAndFillsTheList() {
        AppFixture app;
        ContentSortExercise* s = open(app, 0.9999);
        QVERIFY(!draggable(s) && !shows(s, "lblVraag2"));
        QVERIFY(!Pictures::fromBeeld(QStringLiteral("kind32.wmf")).isNull());
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 11);
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            const int line = s->currentLine();
            lines << line;
            const auto& object = objectOn(line);
            QCOMPARE(text(s, "lblVraag"), QString::fromUtf8(object.name));
            QVERIFY(draggable(s) && !shows(s, "lblAntwoord"));
            // Right for the first fifteen, then everything goes into the list.
            if (q > 15 || object.hasContent)
                s->imgLijst_DragDrop();
            else
                s->imgVuilbak_DragDrop();
            QVERIFY(!draggable(s));
            s->imgLijst_DragDrop(); // judged once only
            if (q == 20)
                break;
            QCOMPARE(text(s, "lblAntwoord"),
                     object.hasContent ? QStringLiteral("een") : QStringLiteral("geen"));
            const int slot = ContentSortRules::slotForItem(object.item);
            if (slot)
                QCOMPARE(text(s, QStringLiteral("lblKeuze%1").arg(slot).toLatin1()),
                         QString::fromUtf8(object.name));
            click(s, "cmdVolgende");
            QVERIFY(!shows(s, "lblAntwoord"));
        }
        QCOMPARE(lines.mid(13, 3), (QList<int>{24, 25, 1}));
        QCOMPARE(app.fakes.sound.synced.size(), 20);
        int wrongInList = 0; // objects without content among the last five
        for (int line : lines.mid(15))
            wrongInList += objectOn(line).hasContent ? 0 : 1;
        QCOMPARE(s->correctAnswers(), 20 - wrongInList);
        QCOMPARE(app.fakes.boxes.shown.last().text,
                 QStringLiteral("De 20 oefeningen werden gemaakt.\r\n"
                                "Klik op 'Starten' of ga verder naar de volgende oefening."));
        // The reset empties the list, the name and the sentence.
        for (int k = 1; k <= 18; ++k)
            QVERIFY(text(s, QStringLiteral("lblKeuze%1").arg(k).toLatin1()).isEmpty());
        QVERIFY(!shows(s, "lblVraag") && !shows(s, "lblAntwoord") && shows(s, "cmdStarten"));
        TestHelpers::clickPicture(s, QStringLiteral("imgVerder"));
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt13")),
            QString::number(2 * (20 - wrongInList)));
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmInhoudK2"});
    }

    void wrongDropsAreJudgedAndANameWithoutSlotIsNotListed() {
        AppFixture app;
        ContentSortExercise* s = open(app, 0.0); // line 2: a pencil, no content, no slot
        click(s, "cmdStarten");
        QCOMPARE(s->currentLine(), 2);
        s->imgLijst_DragDrop();
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("geen"));
        for (int k = 1; k <= 18; ++k)
            QVERIFY(text(s, QStringLiteral("lblKeuze%1").arg(k).toLatin1()).isEmpty());
        click(s, "cmdVolgende"); // line 3: a bottle in the bin
        s->imgVuilbak_DragDrop();
        QCOMPARE(s->questionsAsked(), 2);
        QCOMPARE(s->correctAnswers(), 0);
        QCOMPARE(text(s, "lblAntwoord"), QStringLiteral("een"));
        QVERIFY(text(s, "lblKeuze2").isEmpty());
    }

    void aDragThroughTheWindowDropsOnTheListOrNowhere() {
        AppFixture app;
        ContentSortExercise* s = open(app, 0.0);
        click(s, "cmdStarten");
        // Released beside the targets: nothing judged, the object can be dragged again.
        QTest::mousePress(control(s, QStringLiteral("imgVoorwerp")), Qt::LeftButton);
        QVERIFY(s->drag()->isDragging());
        s->drag()->pointerReleased(middleOf(s, "lblVraag2"));
        QCOMPARE(s->questionsAsked(), 0);
        QVERIFY(draggable(s));
        // Released on a slot of the list: a drop on the list.
        QTest::mousePress(control(s, QStringLiteral("imgVoorwerp")), Qt::LeftButton);
        s->drag()->pointerReleased(middleOf(s, "lblKeuze5"));
        QCOMPARE(s->questionsAsked(), 1);
        QCOMPARE(s->correctAnswers(), 0); // the pencil has no content
    }

    void timeOutIsSilentAndLeavesTheListAlone() {
        AppFixture app;
        ContentSortExercise* s = open(app, 0.0);
        click(s, "cmdStarten");
        for (int i = 0; i < 7; ++i)
            s->tmrTijd_Timer();
        QCOMPARE(s->questionsAsked(), 1);
        QVERIFY(app.fakes.sound.synced.isEmpty());
        QVERIFY(shows(s, "lblAntwoord") && !draggable(s) && shows(s, "cmdVolgende"));
        s->imgVuilbak_DragDrop(); // too late
        QCOMPARE(s->questionsAsked(), 1);
    }

    void noDropIsJudgedWhileTheSettingsAreOpen() {
        AppFixture app;
        ContentSortExercise* s = open(app, 0.0);
        click(s, "cmdStarten");
        s->imgInstellen_Click();
        s->imgVuilbak_DragDrop();
        QCOMPARE(s->questionsAsked(), 0);
        click(s, "cmdInstellen");
        QVERIFY(shows(s, "cmdStarten") && !draggable(s));
    }

    // Every second line broken: "Starten" names them in one box, and the series of twenty plays
    // the thirteen good lines, some twice, to its end with every drop counted. An object met
    // again finds its slot empty while it waits: its name there would give the answer away.
    void aBankWithEverySecondLineBrokenPlaysAWholeSeries() {
        AppFixture app;
        DataFolder data;
        QByteArray bank;
        for (int n = 1; n <= 25; ++n)
            bank += bankLine(n, stagedPicture(n), n % 2 ? (objectOn(n).hasContent ? 1 : 0) : 7);
        data.write(QStringLiteral("inhoudK5.txt"), bank);
        ContentSortExercise* s = open(app, 0.0); // line 2
        click(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral(
                "\u2022 regels 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22 en 24: het antwoord "
                "(gegeven 4) moet een getal van 0 tot 1 zijn"));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QList<int> lines;
        for (int q = 1; q <= 20; ++q) {
            const int line = s->currentLine();
            const auto& object = objectOn(line);
            if (const int slot = ContentSortRules::slotForItem(object.item))
                QVERIFY2(text(s, QStringLiteral("lblKeuze%1").arg(slot).toLatin1()).isEmpty(),
                         qPrintable(QString::number(line)));
            lines << line;
            object.hasContent ? s->imgLijst_DragDrop() : s->imgVuilbak_DragDrop();
            QCOMPARE(s->correctAnswers(), q);
            if (q < 20)
                click(s, "cmdVolgende");
        }
        QCOMPARE(lines.mid(10, 5), (QList<int>{23, 25, 1, 3, 5}));
        QCOMPARE(app.fakes.boxes.shown.size(), 2); // and the end of the series
        QCOMPARE(text(s, "lblScore"), QStringLiteral("20"));
    }

    // An object the child cannot see is not sorted: "Starten" names its picture, missing or
    // damaged, in the one box of broken lines, and the series plays the other lines.
    void aLineWhoseObjectCannotBeSeenIsPassedOver() {
        AppFixture app;
        DataFolder data;
        QDir(data.path()).mkpath(QStringLiteral("Beeld"));
        QFile damaged(data.path() + QStringLiteral("/Beeld/kapot.gif"));
        QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("GIF89a kapot") > 0);
        damaged.close();
        QByteArray bank;
        for (int n = 1; n <= 25; ++n) {
            const QString picture = n == 3   ? QStringLiteral("Beeld\\nergens.gif")
                                    : n == 4 ? QStringLiteral("Beeld\\kapot.gif")
                                             : stagedPicture(n);
            bank += bankLine(n, picture, objectOn(n).hasContent ? 1 : 0);
        }
        data.write(QStringLiteral("inhoudK5.txt"), bank);
        ContentSortExercise* s = open(app, 0.0); // line 2
        click(s, "cmdStarten");
        const QString fault = TestHelpers::oneDataWarning(
            app.fakes.boxes.shown, 0,
            QStringLiteral("\u2022 regel 3: het plaatje \"Beeld/nergens.gif\" ontbreekt of is "
                           "beschadigd\n\u2022 regel 4: het plaatje \"Beeld/kapot.gif\""));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QList<int> lines;
        for (int q = 0; q < 2; ++q) {
            lines << s->currentLine();
            QVERIFY(!control<ImageControl>(s, QStringLiteral("imgVoorwerp"))->picture().isNull());
            s->imgVuilbak_DragDrop();
            click(s, "cmdVolgende");
        }
        QCOMPARE(lines, (QList<int>{2, 5}));
    }

    void leavingBeforeAnyDropHandsOverADash() {
        AppFixture app;
        ContentSortExercise* s = open(app);
        s->imgVerder_Click();
        AppFixture::settle();
        QCOMPARE(
            screens().findAs<frmScore>(QStringLiteral("frmScore"))->cell(QStringLiteral("txt13")),
            QStringLiteral("-"));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }
};

QTEST_MAIN(TestFiguresContentSort)
#include "test_figures_content_sort.moc"
