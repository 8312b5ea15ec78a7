#include "AppFixture.h"
#include "app/frmEinde.h"
#include "app/frmMenu.h"
#include "app/frmScore.h"
#include "screens/ScoreBoard.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/Controls.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>

class TestExit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void yesShowsTheBoardThenGoodbye() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        menu->findChild<QLineEdit*>(QStringLiteral("txtNaam"))->setText(QStringLiteral("  "));
        app.fakes.boxes.answerNext(BoxAnswer::Yes);
        menu->imgSluiten_Click();

        QCOMPARE(app.fakes.boxes.shown.size(), 1);
        const MessageBoxRequest& ask = app.fakes.boxes.shown.first();
        QCOMPARE(ask.text, QStringLiteral("Wil je de scores zien ?"));
        QCOMPARE(ask.title, QStringLiteral("RESULTATEN"));
        QCOMPARE(ask.buttons, BoxButtons::YesNo);
        QCOMPARE(ask.icon, BoxIcon::None);

        AppFixture::settle();
        QVERIFY(!app.find(QStringLiteral("frmMenu")));
        QVERIFY(!app.fakes.lastMidiPlayer); // the music went with the menu
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmScore"});
        auto* board = screens().findAs<frmScore>(QStringLiteral("frmScore"));
        QCOMPARE(board->cellNames().size(), 48);
        for (const QString& cell : board->cellNames())
            QCOMPARE(board->cell(cell), QStringLiteral("-"));

        auto* einde = screens().findAs<frmEinde>(QStringLiteral("frmEinde"));
        QCOMPARE(einde->childName(), QStringLiteral("  ")); // blanks count as a name
        QVERIFY(!einde->timerRunning());

        // Enter on the board acts as "Sluiten".
        QTest::keyClick(board, Qt::Key_Return);
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmEinde"});
        QVERIFY(einde->timerRunning());
        QCOMPARE(app.fakes.programEnded, 0);
        app.fakes.clock.msecs += 3500;
        einde->Timer1_Timer();
        QCOMPARE(app.fakes.programEnded, 1);
    }

    // The good-bye screen stays its whole 3500 ms, counted from when it is first drawn on the
    // screen, even where its timer fires early: it then waits out what is left.
    void goodbyeStaysItsWholeTime() {
        AppFixture app;
        auto* einde = qobject_cast<frmEinde*>(screens().load(QStringLiteral("frmEinde")));
        auto* timer = einde->findChild<QTimer*>(QStringLiteral("Timer1"));
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        app.fakes.clock.msecs += 60'000; // the child took a minute over the scores
        einde->showGoodbye();
        QCOMPARE(timer->interval(), 3500);
        app.fakes.clock.msecs += 100; // drawn on the screen a moment after it was shown
        QVERIFY(QTest::qWaitForWindowExposed(einde));

        app.fakes.clock.msecs += 3260;
        einde->Timer1_Timer();
        QCOMPARE(app.fakes.programEnded, 0);
        QVERIFY(einde->timerRunning());
        QCOMPARE(timer->interval(), 240);
        einde->repaint(); // drawn again: its time still counts from the first drawing

        app.fakes.clock.msecs += 239;
        einde->Timer1_Timer();
        QCOMPARE(app.fakes.programEnded, 0);
        QCOMPARE(timer->interval(), 1);

        app.fakes.clock.msecs += 1;
        einde->Timer1_Timer();
        QCOMPARE(app.fakes.programEnded, 1);
        QVERIFY(!einde->timerRunning());
    }

    void noGoesStraightToGoodbyeWithVriendje() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        app.fakes.boxes.answerNext(BoxAnswer::No);
        menu->imgSluiten_Click();
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{"frmEinde"});
        auto* einde = screens().findAs<frmEinde>(QStringLiteral("frmEinde"));
        QCOMPARE(einde->childName(), QStringLiteral("vriendje"));
        QVERIFY(einde->timerRunning());
        QVERIFY(!app.find(QStringLiteral("frmScore")));
    }

    // The good-bye texts stand whole: a short name in the full font, a long one smaller, and the
    // closing lines with their descenders.
    void goodbyeTextsReadWhole() {
        AppFixture app;
        auto* einde = qobject_cast<frmEinde*>(screens().load(QStringLiteral("frmEinde")));
        QVERIFY(einde);
        auto* name = einde->findChild<QLabel*>(QStringLiteral("lblNaam"));
        einde->setChildName(QStringLiteral("Maximiliaan-Alexander"));
        QVERIFY(showsTextWhole(name));
        QCOMPARE(name->font().pointSizeF(), 21.75);
        einde->setChildName(QString(60, QLatin1Char('W')));
        QVERIFY(showsTextWhole(name));
        QVERIFY(name->font().pointSizeF() < 21.75);
        auto* closing = einde->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(showsTextWhole(closing));

        // A long name takes a second line in the full font, the closing lines below it; a name
        // of a hundred letters then steps down only as far as two lines need.
        const QString longName =
            QStringLiteral("Anna-Sophie Wilhelmina Maximiliana van den Bergh-Oosterwijk");
        const QString hundred = longName + QStringLiteral(" Christina Bo de Wachtendonck-"
                                                          "Walewijnsen");
        QCOMPARE(hundred.size(), 100);
        einde->setChildName(longName);
        QVERIFY(showsTextWhole(name));
        QCOMPARE(name->font().pointSizeF(), 21.75);
        QVERIFY(name->height() > 2 * QFontMetrics(name->font()).lineSpacing() - 2);
        QVERIFY(closing->y() >= name->geometry().bottom());
        einde->setChildName(hundred);
        QVERIFY(showsTextWhole(name));
        QVERIFY(name->font().pointSizeF() >= 14);
        QVERIFY(closing->y() >= name->geometry().bottom());
        QVERIFY(closing->geometry().bottom() < einde->designSize().height());
        // A short name again: on its own line, the closing lines in their place.
        einde->setChildName(QStringLiteral("Tom"));
        QCOMPARE(name->font().pointSizeF(), 21.75);
        QCOMPARE(closing->pos(), Twips::point(3960, 6600));
    }

    void boardKeepsWrittenCells() {
        AppFixture app;
        QVERIFY(!app.find(QStringLiteral("frmScore")));
        ScoreBoard::write(QStringLiteral("txt31"), QStringLiteral("12"));
        auto* board = screens().findAs<frmScore>(QStringLiteral("frmScore"));
        QVERIFY(board && board->isHidden()); // created hidden by the first write
        ScoreBoard::write(QStringLiteral("TXT16B"), QStringLiteral("-"));
        ScoreBoard::write(QStringLiteral("txt31"),
                          QStringLiteral("42")); // the twin left last counts
        QCOMPARE(board->cell(QStringLiteral("txt31")), QStringLiteral("42"));
        QCOMPARE(board->cell(QStringLiteral("TXT16B")), QStringLiteral("-"));
        QCOMPARE(board->cell(QStringLiteral("txt1")), QStringLiteral("-"));
    }

    void cellMapMatchesTheBoardLayout() {
        // Every exercise writes a cell; the money twins share theirs; 48 cells in all, each at
        // its own row and column.
        QSet<QString> cells;
        QSet<QPair<int, int>> places;
        for (const ExerciseScreen& row : exerciseScreens()) {
            const ExerciseEntry& e = row.entry;
            const TopicEntry* topic = findTopic(QString::fromLatin1(e.topic));
            QVERIFY(topic);
            if (!cells.contains(QString::fromLatin1(e.scoreCell)))
                QVERIFY2(!places.contains({topic->scoreRow, e.place}), e.name);
            cells.insert(QString::fromLatin1(e.scoreCell));
            places.insert({topic->scoreRow, e.place});
        }
        QCOMPARE(cells.size(), 48);
        QCOMPARE(places.size(), 48);
        QCOMPARE(QString::fromLatin1(findExercise(QStringLiteral("frmGeld3b"))->scoreCell),
                 QStringLiteral("txt31"));
        QCOMPARE(QString::fromLatin1(findExercise(QStringLiteral("frmGeld4b"))->scoreCell),
                 QStringLiteral("txt32"));
    }
};

QTEST_MAIN(TestExit)
#include "test_exit.moc"
