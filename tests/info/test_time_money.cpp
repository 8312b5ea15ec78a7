// The time ladder with its divided bars, the money ladder with its pieces and pictures, and
// the explanation pages: their texts, pictures, the hover texts of the time units, and where
// their buttons lead.
#include "AppFixture.h"
#include "TestHelpers.h"
#include "info/ExplanationPages.h"
#include "info/HatchedBar.h"
#include "info/MoneyLadderScreen.h"
#include "info/TimeLadder.h"
#include "info/TimeLadderScreen.h"
#include "screens/ScreenRegistry.h"
#include "services/SoundSetting.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace TestHelpers;

namespace {

// True when the named control, taken as an ImageControl, has a picture loaded; the pages test uses
// it to check that each picture was found.
bool hasPicture(QWidget* form, const QString& name) {
    return !qobject_cast<ImageControl*>(control(form, name))->picture().isNull();
}

// "+" clicks the up arrow, "-" the down arrow.
void walk(QWidget* form, const QString& clicks) {
    // Any character other than '+' counts as a down click, so "++-" ends one step above the
    // opening line.
    for (QChar c : clicks)
        clickPicture(form, c == QLatin1Char('+') ? "imgB1" : "imgO1");
}

// The names of the visible children whose names start with `prefix` and an underscore.
QStringList visibleOf(QWidget* form, const QString& prefix) {
    // Requiring the underscore after the prefix keeps Line1 from matching names that start with
    // Line12; hidden children are left out, so the count is what is actually shown.
    QStringList names;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->objectName().startsWith(prefix + QLatin1Char('_')) && !w->isHidden())
            names << w->objectName();
    return names;
}

// Reads the colour in the middle of the control's rendered image and masks off the alpha byte, so
// it can be compared with a colour's rgb() masked the same way.
QRgb centreColour(QWidget* form, const QString& name) {
    const QImage image = control(form, name)->grab().toImage();
    return image.pixel(image.width() / 2, image.height() / 2) & 0xFFFFFF;
}

} // namespace

// Each test makes a fresh AppFixture and opens the ladder or page it checks straight from the
// registry, without an exercise, so the pages start with code 0 unless a test sets one.
class TestTimeMoney : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs after each test function and clears the sound-setting source that moneyLadderClick
    // installs, so the setting of one row does not carry into later tests.
    void cleanup() { SoundSetting::setSource({}); }

    // The band under the bar, the note between them, "=" and the arrows, after clicks from
    // the hour where the ladder opens. The tick lines of every other unit are hidden.
    void timeLadderSteps_data() {
        // Columns: the clicks from the opening line, the unit number expected in txtNummer, the
        // one bar expected to be visible, the prefix of the tick lines and how many of them show,
        // the text of lblKleinst, whether "=" and lblMaat3 show, and which arrows show. The tick
        // count is one less than the parts of the bar, as 23 lines for the 24 hours of a day.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("bar"); // the one visible bar of the band, or ""
        QTest::addColumn<QString>("ticks");
        QTest::addColumn<int>("tickCount");
        QTest::addColumn<QString>("note"); // lblKleinst, "" when hidden
        QTest::addColumn<bool>("equals");
        QTest::addColumn<QString>("arrows"); // "B" up shown, "O" down shown
        QTest::newRow("opens at the hour") << "" << 3 << "shpMaat2"
                                           << "" << 0 << "" << true << "BO";
        QTest::newRow("day") << "+" << 4 << "shpMaat3"
                             << "Line1" << 23 << "h (of u ) = uur" << true << "BO";
        QTest::newRow("week") << "++" << 5 << "shpMaat5"
                              << "Line4" << 6 << "" << true << "BO";
        QTest::newRow("month") << "+++" << 6 << "shpMaat6"
                               << "Line3" << 29 << "" << true << "BO";
        // At the year, 7, only the down arrow shows, and one more click up leaves every value as
        // it was; at the second, 1, the bar, the "=" and the down arrow disappear and lblKleinst
        // explains why.
        QTest::newRow("year") << "++++" << 7 << "shpMaat4"
                              << "Line2" << 11 << "IS OOK = 365 of 366 dagen" << true << "O";
        QTest::newRow("past the year")
            << "+++++" << 7 << "shpMaat4"
            << "Line2" << 11 << "IS OOK = 365 of 366 dagen" << true << "O";
        QTest::newRow("day back to hour") << "+-" << 3 << "shpMaat2"
                                          << "" << 0 << "" << true << "BO";
        QTest::newRow("minute") << "-" << 2 << "shpMaat2"
                                << "" << 0 << "" << true << "BO";
        QTest::newRow("second") << "--" << 1 << ""
                                << "" << 0 << "is de kleinste eenheid" << false << "B";
        QTest::newRow("second and up") << "--+" << 2 << "shpMaat2"
                                       << "" << 0 << "" << true << "BO";
    }
    void timeLadderSteps() {
        QFETCH(QString, clicks);
        QFETCH(int, unit);
        QFETCH(QString, bar);
        QFETCH(QString, ticks);
        QFETCH(int, tickCount);
        QFETCH(QString, note);
        QFETCH(bool, equals);
        QFETCH(QString, arrows);
        AppFixture app;
        Form* ladder = screens().show(QStringLiteral("frmSchaal5"));
        walk(ladder, clicks);

        // txtNummer holds the unit number, and the colour in the middle of shpMaat1 must be that
        // unit's colour from LadderFile.
        QCOMPARE(qobject_cast<QLineEdit*>(control(ladder, "txtNummer"))->text().toInt(), unit);
        QCOMPARE(centreColour(ladder, "shpMaat1"), LadderFile::unitColour(unit)->rgb() & 0xFFFFFF);
        QStringList bars;
        // Collects every visible bar; at most one may show, and none at the second.
        for (const char* name : {"shpMaat2", "shpMaat3", "shpMaat4", "shpMaat5", "shpMaat6"})
            if (shows(ladder, name))
                bars << name;
        QCOMPARE(bars, bar.isEmpty() ? QStringList() : QStringList{bar});
        // All visible tick lines of the four sets are counted together, so tick lines of another
        // unit left showing would change the total; the second check requires all of them to
        // belong to the row's set.
        QStringList lines;
        for (const char* prefix : {"Line1", "Line2", "Line3", "Line4"})
            lines << visibleOf(ladder, prefix);
        QCOMPARE(lines.size(), tickCount);
        if (tickCount > 0)
            QCOMPARE(visibleOf(ladder, ticks).size(), tickCount);
        QCOMPARE(shows(ladder, "lblKleinst"), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(text(ladder, "lblKleinst"), note);
        QCOMPARE(shows(ladder, "lblGelijk"), equals);
        QCOMPARE(shows(ladder, "lblMaat3"), equals);
        // The up arrow must be both shown and enabled as the row says; for the down arrow only
        // being shown is checked.
        QCOMPARE(shows(ladder, "imgB1"), arrows.contains('B'));
        QCOMPARE(control(ladder, "imgB1")->isEnabled(), arrows.contains('B'));
        QCOMPARE(shows(ladder, "imgO1"), arrows.contains('O'));
    }

    // The hatched bar takes the colour of the unit below: minutes under the hour, seconds
    // under the minute.
    void timeLadderHatching() {
        // The bar shpMaat2 is a HatchedBar whose background is checked directly: one colour at the
        // hour, another after one click down to the minute, where lblMaat3 reads "60 s".
        AppFixture app;
        Form* ladder = screens().show(QStringLiteral("frmSchaal5"));
        auto* hatched = ladder->findChild<HatchedBar*>(QStringLiteral("shpMaat2"));
        QVERIFY(hatched);
        QCOMPARE(hatched->background(), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(text(ladder, "lblMaat1"), QStringLiteral("h (of u ) = uur"));
        walk(ladder, "-");
        QCOMPARE(hatched->background(), QColor(0xFF, 0xFF, 0x80));
        QCOMPARE(text(ladder, "lblMaat3"), QStringLiteral("60 s"));
    }

    // Every part of a divided bar lies on the bar, and the parts are about equal.
    void timeLadderTicksDivideTheirBars_data() {
        // Widths are in twips and every bar starts at 360. For the months, 8655 / 12 gives a part
        // of about 721, so the first of the 11 ticks must lie within 0.3 of that, about 216, of
        // 1081, and each later tick as far past the one before it.
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("parts");
        QTest::newRow("months") << int(TimeLadder::Bar::Months) << 8655 << 12;
        QTest::newRow("days") << int(TimeLadder::Bar::Days) << 9015 << 30;
        QTest::newRow("week") << int(TimeLadder::Bar::WeekDays) << 9255 << 7;
        QTest::newRow("hours") << int(TimeLadder::Bar::Hours) << 9495 << 24;
    }
    void timeLadderTicksDivideTheirBars() {
        QFETCH(int, bar);
        QFETCH(int, width);
        QFETCH(int, parts);
        const std::vector<int> x = TimeLadder::tickPositions(TimeLadder::Bar(bar));
        // A bar divided into n parts has n - 1 ticks between its ends.
        QCOMPARE(int(x.size()), parts - 1);
        const double part = double(width) / parts;
        int previous = 360;
        // Each tick must lie strictly inside the bar and after the one before it, so the positions
        // come in increasing order.
        for (int position : x) {
            QVERIFY(position > previous && position < 360 + width);
            QVERIFY2(std::abs(position - previous - part) < 0.3 * part,
                     qPrintable(QString::number(position)));
            previous = position;
        }
    }

    // Its next button leads on to the time units page, which receives the code.
    void timeLadderLeadsOn() {
        AppFixture app;
        auto* ladder = qobject_cast<InfoForm*>(screens().show(QStringLiteral("frmSchaal5")));
        QCOMPARE(control(ladder, "imgVerder")->toolTip(),
                 QStringLiteral("VERDER : naar de VOLGENDE UITLEG"));
        // "2" is the code frmTijd4 gives this ladder in the navigation table; it must arrive
        // unchanged on frmSchaal5b, which replaces the ladder rather than hiding it.
        ladder->setCode(QStringLiteral("2"));
        clickPicture(ladder, "imgVerder");
        AppFixture::settle();
        QCOMPARE(AppFixture::visibleScreens(), QStringList{QStringLiteral("frmSchaal5b")});
        QVERIFY(!screens().find(QStringLiteral("frmSchaal5")));
        auto* page = qobject_cast<InfoForm*>(screens().find(QStringLiteral("frmSchaal5b")));
        QVERIFY(qobject_cast<frmSchaal5b*>(page));
        QCOMPARE(page->code(), QStringLiteral("2"));
    }

    // The money ladder from 1 euro: the pieces, their pictures, "=" and the arrows.
    void moneyLadderSteps_data() {
        // Columns: the clicks from the opening line, the expected ladder position and txtNummer,
        // the texts of lblMaat1 and lblMaat3, which of img01 and img02 has a picture, whether "="
        // shows, and which arrows show. Up lowers the line number: the ladder opens at 9 for 1
        // euro, two clicks up reach 7 for 5 euro, eight reach 1 for 500 euro, and six down reach
        // 15 for 1 cent.
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("smaller");
        QTest::addColumn<QString>("frame"); // the frame that shows a picture
        QTest::addColumn<bool>("equals");
        QTest::addColumn<QString>("arrows");
        QTest::newRow("opens at 1 euro") << "" << 9 << "1 € = 1 euro"
                                         << "2 x 50 cent"
                                         << "img02" << true << "BO";
        QTest::newRow("500 euro") << "++++++++" << 1 << "500 € = 500 euro"
                                  << "5 x 100 €"
                                  << "img01" << true << "O";
        QTest::newRow("past 500 euro") << "+++++++++" << 1 << "500 € = 500 euro"
                                       << "5 x 100 €"
                                       << "img01" << true << "O";
        QTest::newRow("5 euro") << "++" << 7 << "5 € = 5 euro"
                                << "5 x 1 €"
                                << "img01" << true << "BO";
        QTest::newRow("5 euro to 2 euro") << "++-" << 8 << "2 € = 2 euro"
                                          << "2 x 1 €"
                                          << "img02" << true << "BO";
        QTest::newRow("1 cent") << "------" << 15 << "1 cent = 0,01 euro"
                                << "is de kleinste munt"
                                << "img02" << false << "B";
        QTest::newRow("1 cent and up") << "------+" << 14 << "2 cent = 0,02 euro"
                                       << "2 x 1 cent"
                                       << "img02" << true << "BO";
    }
    void moneyLadderSteps() {
        QFETCH(QString, clicks);
        QFETCH(int, line);
        QFETCH(QString, name);
        QFETCH(QString, smaller);
        QFETCH(QString, frame);
        QFETCH(bool, equals);
        QFETCH(QString, arrows);
        AppFixture app;
        auto* ladder =
            qobject_cast<MoneyLadderScreen*>(screens().show(QStringLiteral("frmSchaal6")));
        QVERIFY(ladder);
        walk(ladder, clicks);
        // The position the screen reports and the number in txtNummer must agree.
        QCOMPARE(ladder->ladderPosition(), line);
        QCOMPARE(qobject_cast<QLineEdit*>(control(ladder, "txtNummer"))->text().toInt(), line);
        QCOMPARE(text(ladder, "lblMaat1"), name);
        QCOMPARE(text(ladder, "lblMaat3"), smaller);
        QVERIFY(shows(ladder, "lblMaat3"));
        // Both labels must pass showsTextWhole; the label's name is the failure message.
        for (const char* label : {"lblMaat1", "lblMaat3"})
            QVERIFY2(showsTextWhole(qobject_cast<QLabel*>(control(ladder, label))), label);
        // Exactly one frame holds a picture: the row's frame has one and the other has none.
        QCOMPARE(hasPicture(ladder, "img01"), frame == QLatin1String("img01"));
        QCOMPARE(hasPicture(ladder, "img02"), frame == QLatin1String("img02"));
        QCOMPARE(shows(ladder, "lblGelijk"), equals);
        QCOMPARE(shows(ladder, "imgB1"), arrows.contains('B'));
        QCOMPARE(control(ladder, "imgB1")->isEnabled(), arrows.contains('B'));
        QCOMPARE(shows(ladder, "imgO1"), arrows.contains('O'));
        QCOMPARE(control(ladder, "imgO1")->isEnabled(), arrows.contains('O'));
        // No message box may have been shown on the way.
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // The arrows click when the sound setting is on, and step silently when it is off.
    void moneyLadderClick_data() {
        // The setting is the string the source returns, "1" for on and "0" for off; clips is how
        // many clicks the fake sound recorded.
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("clips");
        QTest::newRow("on") << "1" << 3;
        QTest::newRow("off") << "0" << 0;
    }
    void moneyLadderClick() {
        QFETCH(QString, setting);
        QFETCH(int, clips);
        AppFixture app;
        // The lambda keeps its own copy of the setting, and cleanup removes the source after the
        // test.
        SoundSetting::setSource([setting] { return setting; });
        auto* ladder =
            qobject_cast<MoneyLadderScreen*>(screens().show(QStringLiteral("frmSchaal6")));
        // Up, down, down: 9 to 8, back to 9, then 10, three steps that make three clips when the
        // sound is on and none when it is off.
        walk(ladder, "+--");
        QCOMPARE(app.fakes.sound.synced.size(), clips);
        QCOMPARE(ladder->ladderPosition(), 10);
    }

    // A picture name with "\" is read with "/", relative to the current directory.
    void moneyPicturePaths() {
        // An empty name gives an empty path, a name with backslashes is joined to the current
        // directory with forward slashes, and an absolute path is returned as it is.
        QCOMPARE(MoneyLadder::picturePath(QString()), QString());
        QCOMPARE(MoneyLadder::picturePath(QStringLiteral("Beeld\\munt1euro.gif")),
                 QDir::currentPath() + QStringLiteral("/Beeld/munt1euro.gif"));
        QCOMPARE(MoneyLadder::picturePath(QStringLiteral("/tmp/x.gif")),
                 QStringLiteral("/tmp/x.gif"));
    }

    // The time units page opens with its clock and four empty hover lines; the pointer on a
    // unit shows that unit's lines, on another text changes nothing, on the bare page (the
    // top rim of a unit box included) brings the clock back.
    void timeUnitsHover() {
        AppFixture app;
        Form* page = screens().show(QStringLiteral("frmSchaal5b"));
        // The page is taken out of its window state, given its design size and shown before any
        // pointer move, so the twips coordinates below land on the controls as laid out.
        page->setWindowState(Qt::WindowNoState);
        page->resize(page->designSize());
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const QStringList lines{"lblMaat1", "lblMaat1b", "lblMaat1c", "lblMaat1d"};
        auto shown = [&] {
            QStringList texts;
            for (const QString& line : lines)
                texts << text(page, line);
            return texts;
        };
        // moveTo takes a point in twips and converts it with Twips::point; moveOnto goes to the
        // middle of a control's geometry.
        auto moveTo = [&](int x, int y) { QTest::mouseMove(page, Twips::point(x, y)); };
        auto moveOnto = [&](const char* name) {
            QWidget* w = control(page, QString::fromLatin1(name));
            QTest::mouseMove(page, w->geometry().center());
        };
        QVERIFY(shows(page, "imgTijd"));
        QVERIFY(hasPicture(page, "imgTijd"));
        QCOMPARE(shown(), QStringList({"", "", "", ""}));

        // On a unit box the clock picture hides and the four lines show that unit's texts, empty
        // strings filling the lines a unit does not use.
        moveOnto("lblJaar");
        QVERIFY(!shows(page, "imgTijd"));
        QCOMPARE(shown(), QStringList({"1 decennium = 10 jaar", "1 eeuw = 100 jaar = 10 decennia",
                                       "1 millennium = 1.000 jaar = 10 eeuwen",
                                       "de officiële afkorting voor jaar = y"}));
        moveOnto("lblMaand");
        QCOMPARE(shown(), QStringList({"1 semester = 6 maanden", "1 trimester = 3 maanden",
                                       "1 kwartaal = 3 maanden", ""}));
        // A text label is neither a unit box nor the bare page, so the month's lines stay and the
        // clock stays hidden.
        moveOnto("lblTekst_1"); // "beweeg met de muis over de vakjes met eenheden"
        QCOMPARE(text(page, "lblTekst_1"),
                 QStringLiteral("beweeg met de muis over de vakjes met eenheden"));
        QCOMPARE(shown().first(), QStringLiteral("1 semester = 6 maanden"));
        QVERIFY(!shows(page, "imgTijd"));
        moveOnto("lblSeconde");
        QCOMPARE(shown(), QStringList({"1 seconde = de standaardeenheid",
                                       "1 milliseconde = 1 duizendste seconde", "", ""}));
        // A point just inside the top of the seconds box counts as bare page: the clock returns
        // and the four lines are emptied.
        moveTo(8280 + 600, 240 + 60); // the top rim of the box under "s"
        QVERIFY(shows(page, "imgTijd"));
        QCOMPARE(shown(), QStringList({"", "", "", ""}));
        moveOnto("lblUur");
        QCOMPARE(shown().at(2), QStringLiteral("de officiële afkorting voor uur = h"));
        moveTo(11000, 3000); // the bare page right of the hover lines
        QVERIFY(shows(page, "imgTijd"));
        QCOMPARE(shown(), QStringList({"", "", "", ""}));
    }

    // The hover texts of every unit, by its label.
    void timeUnitsHoverTable() {
        // Calls the page's move handlers directly with a unit index instead of moving the pointer:
        // 0 year, 2 week, 3 day, 5 minute. Each first line shown must match both the row of
        // timeUnitHoverLines for that index and the text written here.
        AppFixture app;
        auto* page = qobject_cast<frmSchaal5b*>(screens().show(QStringLiteral("frmSchaal5b")));
        const char* const labels[] = {"lblJaar", "lblDag", "lblWeek", "lblMinuut"};
        const int units[] = {0, 3, 2, 5};
        const char* const firstLines[] = {"1 decennium = 10 jaar", "1 etmaal = 1 dag",
                                          "1 week = 7 dagen", "1 halfuur = 30 minuten"};
        for (int i = 0; i < 4; ++i) {
            page->lblEenheid_MouseMove(units[i]);
            QCOMPARE(text(page, "lblMaat1"), QString::fromUtf8(firstLines[i]));
            QCOMPARE(timeUnitHoverLines()[size_t(units[i])][0], firstLines[i]);
            QVERIFY(shows(page, QString::fromLatin1(labels[i])));
        }
        // The day's second line is filled and its third empty; Form_MouseMove, the handler for the
        // bare page, clears the lines again.
        page->lblEenheid_MouseMove(3);
        QCOMPARE(text(page, "lblMaat1b"), QStringLiteral("1 etmaal = 24 uur"));
        QCOMPARE(text(page, "lblMaat1c"), QString());
        page->Form_MouseMove();
        QCOMPARE(text(page, "lblMaat1"), QString());
    }

    // Each page: its caption, the look of its button, some of its texts exactly as written
    // (blanks included), and its pictures loaded.
    void pages_data() {
        // Captions begin with two blanks and texts are matched exactly, double blanks included.
        // leadsOn is true only for frmSchaal0b, whose next button leads on to the second
        // explanation page; every other page leads back to the exercise.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("leadsOn");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("pictures");
        QTest::newRow("0b") << "frmSchaal0b"
                            << "  ZORVALI : IETS MEER UITLEG OVER METEN" << true
                            << QStringList{"Maateenheden worden gebruikt bij het meten. ",
                                           "* een kilometer zijn meer dan 1.000 grote stappen",
                                           "* twee vierkante meter is  +/-  de oppervlakte van "
                                           "een deur"}
                            << QStringList{"img01"};
        QTest::newRow("0c")
            << "frmSchaal0c"
            << "  ZORVALI : IETS MEER UITLEG OVER METEN" << false
            << QStringList{"bijv. 1 m² = 1 ca    1 l = 1 dm³    1 ha = 1 hm²    .....",
                           "k = kilo         >>>   bijv. km - kl - kg",
                           ">>> of noemen ze ook wel RUIMTEmaten"}
            << QStringList{"img01"};
        QTest::newRow("5b") << "frmSchaal5b"
                            << "  ZORVALI : TIJD" << false
                            << QStringList{"j", "min", "eenheden", " - een week - een etmaal"}
                            << QStringList{"imgTijd", "imgTijd2"};
        QTest::newRow("5c") << "frmSchaal5c"
                            << "  ZORVALI : TIJD" << false
                            << QStringList{"De delen van de klok.",
                                           "kan ANALOOG of        DIGITAAL zijn.",
                                           "1 kwartier = 15 minuten", "(KLEINE)"}
                            << QStringList{"img1", "img2", "imgAnaloog", "imgDigitaal"};
        QTest::newRow("7") << "frmSchaal7"
                           << "  ZORVALI : TEMPERATUUR" << false
                           << QStringList{"° C", "+ °C", "- °C",
                                          "Minder dan 0 °C noemen we - °C of ° ONDER nul"}
                           << QStringList{"img01", "img02"};
        QTest::newRow("8") << "frmSchaal8"
                           << "  ZORVALI : PROCENTEN" << false
                           << QStringList{"1 % = 1 procent", "= 1 / 100", "3,5 %", "54 %", "13 %"}
                           << QStringList{"img01", "img02", "img03"};
        QTest::newRow("money") << "frmSchaal6"
                               << "  ZORVALI : GELDWAARDEN" << false
                               << QStringList{"1  €", "50 cent", "eenheden",
                                              " ( je mag ook eurocent tegen een cent zeggen )"}
                               << QStringList{"img02"};
    }
    void pages() {
        QFETCH(QString, page);
        QFETCH(QString, caption);
        QFETCH(bool, leadsOn);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, pictures);
        AppFixture app;
        auto* form = qobject_cast<InfoForm*>(screens().show(page));
        QVERIFY(form);
        QCOMPARE(form->caption(), caption);
        // Opened straight from the registry, with no exercise, a page holds code 0.
        QCOMPARE(form->code(), QStringLiteral("0"));
        QCOMPARE(control(form, "imgVerder")->toolTip(),
                 leadsOn ? QStringLiteral("VERDER : naar de VOLGENDE UITLEG")
                         : QStringLiteral("VERDER : terug naar de OEFENING"));
        // Only visible labels count, so a text in a hidden label fails the row.
        QStringList shownTexts;
        for (QLabel* label : form->findChildren<QLabel*>())
            if (!label->isHidden())
                shownTexts << label->text();
        for (const QString& t : texts)
            QVERIFY2(shownTexts.contains(t), qPrintable(t));
        for (const QString& picture : pictures)
            QVERIFY2(hasPicture(form, picture), qPrintable(picture));
        QVERIFY(app.fakes.boxes.shown.isEmpty());
    }

    // The two explanation pages carry the ladder screen's code in txtForm.
    void explanationPagesCarryTheLadderCode() {
        // txtForm is a hidden box holding 0 when the page is opened on its own; the ladder fills
        // it when it opens the page, as explanationPagesBringTheLadderBackAsItWas shows.
        AppFixture app;
        for (const char* name : {"frmSchaal0b", "frmSchaal0c"}) {
            Form* page = screens().show(QString::fromLatin1(name));
            auto* form = qobject_cast<QLineEdit*>(control(page, "txtForm"));
            QVERIFY(form && form->isHidden());
            QCOMPARE(form->text(), QStringLiteral("0"));
        }
    }

    // Pictures of the pages that the screen test does not reach, and of the ladders at a
    // step, for a look at them.
    void renderPages_data() {
        // Each row names the page and the clicks made on it first; the image file is named after
        // the page, with the click count appended when there are clicks, as frmSchaal5-4 for the
        // year.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("clicks");
        QTest::newRow("0b") << "frmSchaal0b"
                            << "";
        QTest::newRow("0c") << "frmSchaal0c"
                            << "";
        QTest::newRow("5b") << "frmSchaal5b"
                            << "";
        QTest::newRow("5 at the day") << "frmSchaal5"
                                      << "+";
        QTest::newRow("5 at the year") << "frmSchaal5"
                                       << "++++";
        QTest::newRow("6 at 50 euro") << "frmSchaal6"
                                      << "+++++";
    }
    void renderPages() {
        QFETCH(QString, page);
        QFETCH(QString, clicks);
        AppFixture app;
        Form* form = screens().show(page);
        walk(form, clicks);
        // The window state is cleared and the page resized to its design size, so the saved image
        // shows the page at the size it was laid out for.
        form->setWindowState(Qt::WindowNoState);
        form->resize(form->designSize());
        const QString name =
            clicks.isEmpty() ? page : page + QLatin1Char('-') + QString::number(clicks.size());
        // The test fails if the image cannot be written to the screens folder.
        QVERIFY(form->grab().toImage().save(screensFolder() + QLatin1Char('/') + name + ".png"));
    }
};

// Generates main, which creates the application object and runs every slot above, with cleanup
// after each test function.
QTEST_MAIN(TestTimeMoney)
#include "test_time_money.moc"
