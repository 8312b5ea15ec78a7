// Frames opened over a screen cover a text whole or not at all: on every exercise screen with
// settings, and on the menu with its tune panel, while they are open no text the child can see is
// drawn partly under them and partly beside them, and no phrase of several labels ("JE SCORE IS
// 0 op 0", "Je hebt nog 8 seconden over", a heading with its value) is left on view in part.
// What a text draws is taken from the screen as it is painted, so a text that the screen keeps
// from view counts as unseen, however it does so. The settings are checked as they open before
// and during a series (a choice made) and after the verdict, and after the time-limit box and the
// level change the texts.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "ScreenLayers.h"
#include "ScreenTexts.h"
#include "TextFitWalk.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "exercises/money/LevelTwins.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/Phrases.h"
#include "ui/TextRooms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Where the control draws anything, in the screen's coordinates; empty where it draws nothing.
QRect inkOf(const ScreenLayers& layers, QWidget* control) {
    const QRect area = layers.visibleArea(control);
    if (area.isEmpty())
        return {};
    const QImage image = layers.drawingOver(control, area);
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (inked(row[x]))
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(area.topLeft());
}

// The frames the child opened over the screen: the settings, the menu's tune panel.
QList<QWidget*> openFrames(QWidget* screen) {
    QList<QWidget*> frames;
    for (auto* frame : screen->findChildren<QGroupBox*>()) {
        const QString name = frame->objectName();
        if ((name.startsWith(QLatin1String("fraInstellen")) ||
             name == QLatin1String("fraMuziek")) &&
            frame->isVisible())
            frames << frame;
    }
    return frames;
}

// A text drawn this close to a frame's edge is cut on a screen that draws its font a pixel wider.
constexpr int kNearEdge = 2;

bool inAFrame(const QWidget* control, const QList<QWidget*>& frames) {
    for (const QWidget* frame : frames)
        if (related(frame, control))
            return true;
    return false;
}

bool showsText(const QWidget* control) {
    return textRoomOf(control) && !shownTextOf(control).trimmed().isEmpty();
}

// A text of a phrase, or a box the child types in, which shows its body even when empty.
bool showsPhrasePart(const QWidget* control) {
    return showsText(control) || qobject_cast<const QLineEdit*>(control);
}

// Every text on view that an open frame, drawn over it, cuts: part of it under the frame and
// part beside it.
QStringList cutTexts(QWidget* screen, const QString& state) {
    const ScreenLayers layers(screen);
    const QList<QWidget*> frames = openFrames(screen);
    QStringList cut;
    auto nearAFrame = [&](const QWidget* control) {
        const QRect reach =
            layers.placeOf(control).adjusted(-kNearEdge, -kNearEdge, kNearEdge, kNearEdge);
        for (QWidget* frame : frames)
            if (reach.intersects(layers.placeOf(frame)))
                return true;
        return false;
    };
    for (QWidget* control : layers.shown()) {
        if (!showsText(control) || inAFrame(control, frames) || !nearAFrame(control))
            continue;
        const QRect ink = inkOf(layers, control);
        const QRect reach = ink.adjusted(-kNearEdge, -kNearEdge, kNearEdge, kNearEdge);
        for (QWidget* frame : frames) {
            const QRect covered = layers.placeOf(frame);
            if (!ink.isEmpty() && layers.above(frame, control) && reach.intersects(covered) &&
                !covered.contains(reach))
                cut << QStringLiteral("%1 %2 %3 (%4)")
                           .arg(screen->objectName(), nameOf(control), quoted(shownTextOf(control)),
                                state);
        }
    }
    return cut;
}

// The lines every exercise screen reads as one phrase, and those its layout declares.
std::vector<std::vector<QWidget*>> phrasesOf(QWidget* screen) {
    std::vector<std::vector<QWidget*>> phrases = phrasesOn(screen);
    const std::vector<std::vector<const char*>> frameLines{
        {"lbl1", "lblScore", "lbl2", "lblMaxScore"}, {"lblTijd3", "lblTijd", "lblTijd2"}};
    for (const auto& names : frameLines) {
        std::vector<QWidget*> line;
        for (const char* name : names)
            if (auto* w = screen->findChild<QWidget*>(QLatin1String(name)))
                line.push_back(w);
        phrases.push_back(line);
    }
    return phrases;
}

// Every phrase of which the child sees one part and not another: a label of it that shows a text
// is drawn, or lies whole under an open frame, while another is not.
QStringList phrasesInPart(QWidget* screen, const QString& state) {
    const ScreenLayers layers(screen);
    const QList<QWidget*> frames = openFrames(screen);
    auto seen = [&](QWidget* member) {
        const QRect ink = inkOf(layers, member);
        for (QWidget* frame : frames)
            if (layers.above(frame, member) && layers.placeOf(frame).contains(ink))
                return false;
        return !ink.isEmpty();
    };
    QStringList inPart;
    for (const std::vector<QWidget*>& phrase : phrasesOf(screen)) {
        QStringList onView, offView;
        for (QWidget* member : phrase)
            if (member->isVisible() && showsPhrasePart(member))
                (seen(member) ? onView : offView) << shownTextOf(member);
        if (!onView.isEmpty() && !offView.isEmpty())
            inPart << QStringLiteral("%1 %2 zonder %3 (%4)")
                          .arg(screen->objectName(), quoted(onView.join(QLatin1Char(' '))),
                               quoted(offView.join(QLatin1Char(' '))), state);
    }
    return inPart;
}

QStringList faultsWhileOpen(QWidget* screen, const QString& state) {
    return cutTexts(screen, state) + phrasesInPart(screen, state);
}

// The settings opened and checked; closed again, which ends the series.
QStringList settingsChecked(ExerciseForm* form, const QString& state) {
    form->imgInstellen_Click();
    const QStringList faults = faultsWhileOpen(form, state);
    form->cmdInstellen_Click();
    return faults;
}

// At the level chosen now: the settings opened during a series, a choice made where the child
// makes one, and after the verdict.
QStringList duringASeries(ExerciseForm* form, const QString& level) {
    QStringList faults;
    form->cmdStarten_Click();
    pickAQuestion(form);
    chooseAsChild(form, 0);
    faults += settingsChecked(form, level + QStringLiteral(", tijdens een reeks"));
    form->cmdStarten_Click();
    pickAQuestion(form);
    chooseAsChild(form, 1);
    if (form->questionOpen())
        answerShowingTheSolution(form);
    faults += settingsChecked(form, level + QStringLiteral(", na het oordeel"));
    return faults;
}

// Whether each text of the screen's phrases that shows a text is drawn.
bool phrasesDrawn(QWidget* screen) {
    const ScreenLayers layers(screen);
    for (const std::vector<QWidget*>& phrase : phrasesOf(screen))
        for (QWidget* member : phrase)
            if (member->isVisible() && showsText(member) && inkOf(layers, member).isEmpty())
                return false;
    return true;
}

} // namespace

class TestSettingsCover : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() { useProgramLook(); }
    void everyScreenWithSettings_data() {
        QTest::addColumn<QString>("screen");
        for (const ExerciseScreen& row : exerciseScreens())
            if (row.frame.settings)
                QTest::newRow(row.entry.name) << QString::fromLatin1(row.entry.name);
    }
    void everyScreenWithSettings() {
        QFETCH(QString, screen);
        AppFixture app;
        auto* form = qobject_cast<ExerciseForm*>(screens().show(screen));
        QVERIFY(form);
        QStringList faults;

        form->imgInstellen_Click();
        QVERIFY(!openFrames(form).isEmpty());
        faults += faultsWhileOpen(form, QStringLiteral("instellingen"));
        if (auto* box = form->findChild<QCheckBox*>(QStringLiteral("chkTijd"))) {
            box->click();
            faults += faultsWhileOpen(form, QStringLiteral("tijd uit"));
            box->click();
            faults += faultsWhileOpen(form, QStringLiteral("tijd aan"));
        }
        // A money twin's other level is another screen, checked on its own.
        auto* hard = LevelTwins::twinOf(screen).isEmpty()
                         ? form->findChild<QRadioButton*>(QStringLiteral("opt2"))
                         : nullptr;
        if (hard) {
            hard->click();
            faults += faultsWhileOpen(form, QStringLiteral("moeilijk"));
            form->findChild<QRadioButton*>(QStringLiteral("opt1"))->click();
        }
        form->cmdInstellen_Click();

        faults += duringASeries(form, QStringLiteral("niveau 1"));
        if (hard) {
            form->imgInstellen_Click();
            hard->click();
            form->cmdInstellen_Click();
            faults += duringASeries(form, QStringLiteral("niveau 2"));
        }
        faults.removeDuplicates();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

        // Closed again, the texts come back as they were.
        QVERIFY(openFrames(form).isEmpty());
        QVERIFY(phrasesDrawn(form));
    }

    // The menu's tune panel covers the hint lines beside it whole, and gives them back when the
    // child has chosen; a hint that changes while the panel is open stays covered.
    void menuTunePanel() {
        AppFixture app;
        frmMenu* menu = app.openMenu();
        QVERIFY(menu);
        auto* name = menu->findChild<QLineEdit*>(QStringLiteral("txtNaam"));
        name->setText(QStringLiteral("Lotte"));
        name->setFocus();
        menu->imgMuziek2_Click();
        QVERIFY(!openFrames(menu).isEmpty());
        QStringList faults = faultsWhileOpen(menu, QStringLiteral("muziekkeuze"));
        menu->imgOefening_MouseMove(1);
        faults += faultsWhileOpen(menu, QStringLiteral("muziekkeuze, over een ballon"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // The name box is kept from view with its label, and takes no typing meanwhile.
        QVERIFY(inkOf(ScreenLayers(menu), name).isEmpty());
        QTest::keyClick(name, Qt::Key_X);
        QCOMPARE(name->text(), QStringLiteral("Lotte"));

        menu->findChild<QPushButton*>(QStringLiteral("cmdMuziekKeuze"))->click();
        QVERIFY(openFrames(menu).isEmpty());
        const ScreenLayers layers(menu);
        for (const char* control : {"lblInfo", "Label1", "Label4", "txtNaam"})
            QVERIFY2(!inkOf(layers, menu->findChild<QWidget*>(QLatin1String(control))).isEmpty(),
                     control);
    }
};

QTEST_MAIN(TestSettingsCover)
#include "test_settings_cover.moc"
