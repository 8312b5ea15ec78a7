// A press counts on what the child saw, on every screen. At every moment where a press makes
// something else stand where it landed (a button in its place, a screen, a box, the menu), the
// child presses again as quickly as a double click or Enter pressed twice, as a window system
// delivers it: the program must stand as after one press, with the same score, the same focus
// and the same windows on view.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "ProgramRun.h"
#include "SeenState.h"
#include "TestHelpers.h"
#include "TestSlice.h"
#include "WindowSystem.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"

#include <QLineEdit>
#include <QTest>
#include <functional>
#include <tuple>

namespace {

// The press made again: a click as quick as a double click, Enter as a child presses it twice,
// the click again 250 ms later while the program is still busy with the first, or Enter held
// down for a second, so that it repeats, where it presses or answers the box the press brings.
enum class Again { Click, Enter, BusyClick, EnterHeld };
using DesktopKind = WindowSystem::Desktop;
constexpr int kHeldASecond = 1000;

// A run of the program, from the menu or a screen it leads to.
struct Run : ProgramRun {
    using ProgramRun::ProgramRun;
    int enterHeld = WindowSystem::kChildHolds; // how long the child holds Enter down
    QString state() const {
        return seenState(app.fakes) + QStringLiteral("\nboxes answered: ") +
               hands.boxesAnswered.join(QStringLiteral(", "));
    }
    bool start() {
        startAtLevel(form, 1);
        return form->questionOpen();
    }
    void answer() { answerRightAsChild(form, shippedFields); }
};

QWidget* inWindow(const char* window, const char* name) {
    Form* screen = screens().find(QString::fromLatin1(window));
    return screen ? screen->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

// Brings the program to a moment (false where the screen has no such moment), or makes the
// first press there (false where there is nothing to press).
using Step = std::function<bool(Run&)>;
using Applies = bool (*)(const ExerciseScreen&);

struct Moment {
    const char* name;
    Applies applies; // whether the screen can have the moment, told from its table row
    Step reach;
    Step press;
    Again again;
    // The keys go from window to window between the presses, so that where they land hangs on
    // the window manager: the moment runs on a bare X server too.
    bool keysMove = false;
    Step then = nullptr; // what the child does next, after one press or two
};

bool always(const ExerciseScreen&) {
    return true;
}
bool judges(const ExerciseScreen& s) {
    return s.frame.juist;
}
bool judgesOnEnter(const ExerciseScreen& s) {
    return s.frame.juist && s.frame.defaultButton == DefaultAction::Juist;
}
bool offersNext(const ExerciseScreen& s) {
    return s.frame.volgende;
}
bool warnsOnLeaving(const ExerciseScreen& s) {
    return s.entry.warning != LeaveWarning::None;
}
bool hasCalculator(const ExerciseScreen& s) {
    return s.frame.calculator;
}
bool hasInformation(const ExerciseScreen& s) {
    return s.frame.information;
}
bool hasCheatSheet(const ExerciseScreen& s) {
    return s.frame.cheatSheetCode != 0;
}

Step clicking(const char* control) {
    return [control](Run& r) { return r.click(control); };
}
bool enter(Run& r) {
    r.hands.keyHeld(Qt::Key_Return, r.enterHeld);
    return true;
}
bool nothing(Run&) {
    return true;
}

// A question open and answered, waiting for "Juist ?".
bool answered(Run& r) {
    if (!r.start())
        return false;
    r.answer();
    return true;
}

// A question judged, "Volgende" waiting.
bool judged(Run& r) {
    if (!answered(r))
        return false;
    pressJuist(r.form);
    return true;
}

// The series up to its last question, answered and waiting for "Juist ?".
bool lastAnswered(Run& r) {
    if (!r.start())
        return false;
    const int last = r.form->options().seriesLength;
    for (int n = 1; n < last && r.form->questionOpen(); ++n) {
        r.answer();
        pressJuist(r.form);
        clickIfThere(r.form, "cmdVolgende");
    }
    if (r.form->questionsAsked() != last - 1 || !r.form->questionOpen())
        return false;
    r.answer();
    return true;
}

// The box the child types into, with the focus and the keys.
QLineEdit* answerBox(Run& r) {
    for (QLineEdit* box : r.form->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            return box;
    return nullptr;
}

// A question open, with "4" typed where the child types.
bool fourTyped(Run& r) {
    if (!r.start())
        return false;
    if (QLineEdit* box = answerBox(r)) {
        box->setFocus();
        r.hands.key(Qt::Key_4, QStringLiteral("4"));
    }
    return true;
}

bool calculatorOpen(Run& r) {
    return fourTyped(r) && r.click("imgRekenen");
}

bool fourTypedInABox(Run& r) {
    return fourTyped(r) && answerBox(r);
}

// A letter the box refuses: a box says so.
bool refusedKey(Run& r) {
    r.hands.key(Qt::Key_A, QStringLiteral("a"));
    return !r.hands.boxesAnswered.isEmpty();
}

// A question open, and an information screen opened from it.
Step openedWith(const char* opener) {
    return [opener](Run& r) { return r.start() && r.click(opener); };
}

const Moment kExerciseMoments[] = {
    {"Starten", always, nothing, clicking("cmdStarten"), Again::Click},
    {"Juist ?", judges, answered, clicking("cmdControle"), Again::Click},
    {"Enter on a question", judgesOnEnter, answered, enter, Again::Enter, true},
    {"Volgende", offersNext, judged, clicking("cmdVolgende"), Again::Click},
    {"the last Juist ?", judges, lastAnswered, clicking("cmdControle"), Again::Click, true},
    {"Enter on the last question", judgesOnEnter, lastAnswered, enter, Again::Enter, true},
    {"the next arrow", always, nothing, clicking("imgVerder"), Again::Click},
    {"the next arrow on a busy machine", always, nothing, clicking("imgVerder"), Again::BusyClick},
    {"the next arrow, its box answered", warnsOnLeaving, nothing, clicking("imgVerder"),
     Again::Enter, true},
    {"the calculator double-clicked, then Enter", hasCalculator, fourTyped, clicking("imgRekenen"),
     Again::Click, true, enter},
    {"help double-clicked", always, fourTyped, clicking("imgHelp"), Again::Click, true},
    {"the calculator closed with Enter", hasCalculator, calculatorOpen, enter, Again::Enter, true},
    {"the calculator closed with Enter held", hasCalculator, calculatorOpen, enter,
     Again::EnterHeld, true},
    {"a refused key's box answered", always, fourTypedInABox, refusedKey, Again::Enter, true},
    {"a refused key's box answered with Enter held", always, fourTypedInABox, refusedKey,
     Again::EnterHeld, true},
    {"the last Juist ?, its box answered with Enter held", judges, lastAnswered,
     clicking("cmdControle"), Again::EnterHeld, true},
    {"the next arrow, its box answered with Enter held", warnsOnLeaving, nothing,
     clicking("imgVerder"), Again::EnterHeld, true},
    {"back from the information", hasInformation, openedWith("imgInfo"), clicking("imgVerder"),
     Again::Click},
    {"back from the cheat sheet", hasCheatSheet, openedWith("imgSpieken"), clicking("imgVerder"),
     Again::Click},
};

// The first explanation page, opened from the ladder of the length screens.
bool toExplanationPages(Run& r) {
    return r.click("imgInfo") && r.click("cmdInfo");
}

// Moments between the screens: the balloons, the about page, the way out, the explanation pages.
// The program runs from the menu where no screen is named.
struct WayMoment {
    const char* name;
    const char* screen;
    Step reach;
    Step press;
    Again again = Again::Click;
};

const WayMoment kWayMoments[] = {
    {"the about page closed on its left part", "",
     [](Run& r) {
         r.menu->ShowMenuTips();
         r.menu->imgInfo_Click();
         return true;
     },
     [](Run& r) {
         // Where the menu's blinking tips icon lies beneath.
         QWidget* button = inWindow("frmGebruik", "cmdSluit");
         r.hands.click(button->mapToGlobal(QPoint(8, button->height() / 2)));
         AppFixture::settle();
         return true;
     }},
    {"the exit door", "", nothing, clicking("imgSluiten")},
    {"the exit door, its box answered with Enter held", "", nothing, clicking("imgSluiten"),
     Again::EnterHeld},
    {"the score board closed", "",
     [](Run& r) {
         r.menu->hide();
         return screens().show(QStringLiteral("frmScore")) != nullptr;
     },
     clicking("cmdSluiten")},
    {"VERDER on the first explanation page", "frmLengte1", toExplanationPages,
     clicking("imgVerder")},
    {"back on the last explanation page", "frmLengte1",
     [](Run& r) { return toExplanationPages(r) && r.click("imgVerder"); }, clicking("imgVerder")},
};

// The program after the first press, and after the first and a quick second one, or the first
// held.
void compareOnceAndTwice(const QString& screen, const Moment& moment, DesktopKind desktop) {
    QString once;
    {
        Run r(screen, desktop);
        if (!moment.reach(r) || !moment.press(r))
            QSKIP("the screen has no such moment");
        if (moment.then)
            QVERIFY(moment.then(r));
        once = r.state();
    }
    Run r(screen, desktop);
    QVERIFY(moment.reach(r));
    if (moment.again == Again::EnterHeld) {
        r.enterHeld = kHeldASecond;
        r.hands.answerBoxesHolding(kHeldASecond);
    }
    // A box the first press brings up is on view when the second press comes.
    bool againWhileBoxUp = false;
    if (moment.again == Again::Click)
        r.hands.whileNextBoxIsUp([&r, &againWhileBoxUp] {
            againWhileBoxUp = true;
            r.hands.clickAgain();
        });
    if (moment.again == Again::BusyClick)
        r.hands.whileBusy([&r, &moment] {
            QVERIFY(moment.press(r));
            r.hands.click(r.hands.pointer(), 250 - WindowSystem::kHeld);
        });
    else
        QVERIFY(moment.press(r));
    r.hands.whileNextBoxIsUp(nullptr);
    if (moment.again == Again::Enter)
        r.hands.keyAgain(Qt::Key_Return);
    else if (moment.again == Again::Click && !againWhileBoxUp)
        r.hands.clickAgain();
    AppFixture::settle();
    if (moment.then)
        QVERIFY(moment.then(r));
    const QString twice = r.state();
    QVERIFY2(twice == once, qPrintable(seenDifference(once, twice)));
}

// The first screen of a kind in the screen table.
QString firstOfKind(ExerciseKind kind) {
    for (const ExerciseScreen& s : exerciseScreens())
        if (s.kind == kind)
            return QString::fromLatin1(s.entry.name);
    return {};
}

// Brings the program to a control that means something each time it is pressed.
using ToControl = std::function<QWidget*(Run&)>;

QWidget* onScreenAfterStart(Run& r, const char* name) {
    return r.start() ? r.form->findChild<QWidget*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace

Q_DECLARE_METATYPE(ToControl)

class TestQuickPressesEverywhere : public QObject {
    Q_OBJECT
    static constexpr int kInAnotherSlice = 1000;

  private Q_SLOTS:
    // Every moment with a window manager, and where the keys move on a bare X server too.
    void onEveryExerciseScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("moment");
        QTest::addColumn<DesktopKind>("desktop");
        int row = 0;
        for (const ExerciseScreen& s : exerciseScreens())
            for (int m = 0; m < int(std::size(kExerciseMoments)); ++m)
                for (const auto& [desktopName, desktop] : kDesktops)
                    if (kExerciseMoments[m].applies(s) &&
                        (desktop == DesktopKind::WindowManager || kExerciseMoments[m].keysMove) &&
                        inThisSlice(row++))
                        QTest::addRow("%s, %s, %s", s.entry.name, kExerciseMoments[m].name,
                                      desktopName)
                            << QString::fromLatin1(s.entry.name) << m << desktop;
    }
    void onEveryExerciseScreen() {
        QFETCH(QString, screen);
        QFETCH(int, moment);
        QFETCH(DesktopKind, desktop);
        compareOnceAndTwice(screen, kExerciseMoments[moment], desktop);
    }

    // The rows are dealt out over the slices; a slice without one says so.
    void betweenScreens_data() {
        QTest::addColumn<int>("moment");
        QTest::addColumn<DesktopKind>("desktop");
        int row = 0;
        bool any = false;
        const auto add = [&](int moment, DesktopKind desktop, const QString& name) {
            if (!inThisSlice(row++))
                return;
            QTest::newRow(qPrintable(name)) << moment << desktop;
            any = true;
        };
        for (const auto& [desktopName, desktop] : kDesktops) {
            for (int b = 1; b <= frmMenu::kBalloons; ++b)
                add(-b, desktop, QStringLiteral("balloon %1, %2").arg(b).arg(desktopName));
            for (int m = 0; m < int(std::size(kWayMoments)); ++m)
                add(m, desktop, QStringLiteral("%1, %2").arg(kWayMoments[m].name, desktopName));
        }
        if (!any)
            QTest::newRow("in another slice") << kInAnotherSlice << DesktopKind::WindowManager;
    }
    void betweenScreens() {
        QFETCH(int, moment);
        QFETCH(DesktopKind, desktop);
        if (moment == kInAnotherSlice)
            QSKIP("runs in another slice");
        if (moment < 0) {
            const QByteArray balloon = "imgOefening" + QByteArray::number(-moment);
            compareOnceAndTwice({},
                                {"", always, nothing,
                                 [balloon](Run& r) { return r.click(balloon.constData()); },
                                 Again::Click},
                                desktop);
            return;
        }
        const WayMoment& m = kWayMoments[moment];
        compareOnceAndTwice(QString::fromLatin1(m.screen),
                            {m.name, always, m.reach, m.press, m.again}, desktop);
    }

    // A control that means something each time it is pressed takes both presses of a double
    // click, as it takes two presses a second apart.
    void bothPressesOfWhatStayedCount_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<ToControl>("control");
        const QList<std::tuple<const char*, QString, ToControl>> rows{
            {"a calculator digit", QStringLiteral("frmLengte5"),
             [](Run& r) {
                 return r.click("imgRekenen") ? inWindow("frmRekenapparaat", "cmdCijfer_5")
                                              : nullptr;
             }},
            {"the arrow that moves a unit block", firstOfKind(ExerciseKind::UnitOrder),
             [](Run& r) -> QWidget* {
                 QWidget* block = onScreenAfterStart(r, "lblBlokje_6");
                 if (!block)
                     return nullptr;
                 r.hands.click(WindowSystem::middleOf(block));
                 return r.form->findChild<QWidget*>(QStringLiteral("imgLinks"));
             }},
            {"a clock digit", firstOfKind(ExerciseKind::ClockPhrase),
             [](Run& r) { return onScreenAfterStart(r, "cmdTijd1_0"); }},
            {"the calendar's next month", firstOfKind(ExerciseKind::WeekdayCalendar),
             [](Run& r) { return onScreenAfterStart(r, "imgVolgendM"); }},
            {"a ladder's arrow", QStringLiteral("frmLengte1"),
             [](Run& r) { return r.click("imgInfo") ? inWindow("frmSchaal1", "imgO1") : nullptr; }},
        };
        if (!inThisSlice(0)) {
            QTest::newRow("in the first slice") << QString() << ToControl();
            return;
        }
        for (const auto& [name, screen, control] : rows)
            QTest::newRow(name) << screen << control;
    }
    void bothPressesOfWhatStayedCount() {
        QFETCH(QString, screen);
        QFETCH(ToControl, control);
        if (!control)
            QSKIP("runs in the first slice");
        QString apart;
        {
            Run r(screen);
            QWidget* pressed = control(r);
            QVERIFY(pressed && pressed->isVisible());
            r.hands.click(WindowSystem::middleOf(pressed));
            const QString once = r.state();
            r.hands.click(WindowSystem::middleOf(pressed));
            apart = r.state();
            QVERIFY2(apart != once, "the second press a second later does nothing here");
        }
        Run r(screen);
        QWidget* pressed = control(r);
        QVERIFY(pressed);
        r.hands.clicks(WindowSystem::middleOf(pressed));
        QCOMPARE(r.state(), apart);
    }
};

QTEST_MAIN(TestQuickPressesEverywhere)
#include "test_quick_presses_everywhere.moc"
