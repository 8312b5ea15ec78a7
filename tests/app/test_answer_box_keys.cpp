// On every screen where the child types the answer, the answer box has the keys at every moment a
// question opens, and when the screen comes back while one is open: the child brings the program
// there with the mouse and the keyboard, as a window system delivers them, with a window manager
// and on a bare X server, and a digit typed at once then lands in the box.
#include "AppFixture.h"
#include "ChildAnswers.h"
#include "ProgramRun.h"
#include "TestHelpers.h"
#include "TestSlice.h"
#include "WindowSystem.h"
#include "app/frmMenu.h"
#include "exercises/frame/ExerciseForm.h"
#include "platform/MessageBoxes.h"
#include "screens/ScreenRegistry.h"
#include "screens/ScreenTable.h"
#include "ui/WindowStack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <functional>

namespace {

// A run of the program at a typed screen.
struct Run : ProgramRun {
    using ProgramRun::ProgramRun;
    bool start() { return click("cmdStarten") && form->questionOpen(); }
    // Before each press the child has typed the first digit of an answer, where the answer box
    // takes it.
    bool typedFirst = false;
    void typeHalfAnAnswer() {
        QLineEdit* box = form ? form->answerBox() : nullptr;
        if (!typedFirst || !box || !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
            !box->text().isEmpty())
            return;
        hands.click(WindowSystem::middleOf(box));
        hands.type(QStringLiteral("1"));
    }
    bool click(const char* name, const char* window = nullptr) {
        typeHalfAnAnswer();
        return ProgramRun::click(name, window);
    }
};

// The boxes of the screen the child can type into now, in the order the screen made them.
QList<QLineEdit*> typingBoxes(const ExerciseForm* form) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    return boxes;
}

// Brings the program to the moment; gives the box that must then have the keys, or null where
// the screen has no such moment.
using Reach = std::function<QLineEdit*(Run&)>;
using Applies = bool (*)(const ExerciseScreen&);

struct Moment {
    const char* name;
    Applies applies; // whether the screen has the moment, told from its table row
    Reach reach;
    bool keepsTyping = false;  // what the child typed before may still stand in the box
    bool severalBoxes = false; // the moment is one of a screen with several answer boxes
};

QLineEdit* answerBoxOpen(Run& r) {
    return r.form && r.form->questionOpen() ? r.form->answerBox() : nullptr;
}

// A step and then the answer box, where the step could be taken.
Reach then(std::function<bool(Run&)> step) {
    return [step](Run& r) { return step(r) ? answerBoxOpen(r) : nullptr; };
}

// The child's answer to the open question, from the shipped bank where the screen reads one.
void answer(Run& r) {
    answerRightAsChild(r.form, [](const QString& path, int line) {
        return path.isEmpty() ? QStringList() : shippedFields(path, line);
    });
}

// A question judged, "Volgende" waiting: the answer typed, as a child types it.
bool judged(Run& r) {
    if (!r.start())
        return false;
    answer(r);
    pressJuist(r.form);
    return !r.form->questionOpen();
}

// The whole series answered; its end box closed with Enter.
bool seriesFinished(Run& r) {
    if (!r.start())
        return false;
    const QString end = QStringLiteral("EINDE VAN DE OEFENING !");
    for (int n = 0; n < r.form->options().seriesLength && !r.hands.boxesAnswered.contains(end);
         ++n) {
        answer(r);
        pressJuist(r.form);
        r.click("cmdVolgende");
    }
    return r.hands.boxesAnswered.contains(end);
}

// The countdown run out on the first question.
bool timedOut(Run& r) {
    if (!r.start())
        return false;
    for (int tick = 0; tick < 1000 && r.form->questionOpen(); ++tick)
        r.form->tmrTijd_Timer();
    return !r.form->questionOpen();
}

// The settings opened during a question and closed again, with the other level chosen there.
bool settingsClosed(Run& r, bool otherLevel) {
    if (!r.start() || !r.click("imgInstellen"))
        return false;
    // The level not chosen: on a screen whose other level is a screen of its own, that one.
    const auto* easy = r.form->findChild<QAbstractButton*>(QStringLiteral("opt1"));
    if (otherLevel && !(easy && r.click(easy->isChecked() ? "opt2" : "opt1")))
        return false;
    if (auto* shown = qobject_cast<ExerciseForm*>(TestHelpers::shownScreen()))
        r.form = shown;
    r.click("cmdInstellen");
    return true;
}

// A letter the answer box refuses, typed into the last box the child can type into: the box that
// says so is closed with Enter, and the keys are back in that box.
QLineEdit* refusedKeyBoxClosed(Run& r) {
    if (!r.start() || typingBoxes(r.form).isEmpty())
        return nullptr;
    QLineEdit* box = typingBoxes(r.form).last();
    r.hands.click(WindowSystem::middleOf(box));
    if (r.typedFirst)
        r.hands.type(QStringLiteral("1"));
    const qsizetype before = r.hands.boxesAnswered.size();
    r.hands.key(Qt::Key_A, QStringLiteral("a"));
    return r.hands.boxesAnswered.size() > before && r.form->questionOpen() ? box : nullptr;
}

// A bank whose first line is broken: the box that names it is closed with Enter at "Starten".
struct BrokenBank {
    explicit BrokenBank(const ExerciseForm& form) {
        const QDir staged(qEnvironmentVariable("ZORVALI_STAGE") + QStringLiteral("/Data"));
        for (const QString& name : staged.entryList(QDir::Files)) {
            QFile file(staged.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(name));
            QByteArray bytes = file.readAll();
            if (name == form.bankSpec().level1File)
                bytes = "kapot" + bytes.mid(bytes.indexOf('\n'));
            data.write(name, bytes);
        }
        data.showStagedPictures();
    }
    DataFolder data;
};

QLineEdit* bankBoxClosed(Run& r) {
    if (r.form->bankSpec().level1File.isEmpty())
        return nullptr;
    BrokenBank bank(*r.form);
    if (!r.start() || !r.hands.boxesAnswered.contains(QStringLiteral("Zorvali")))
        return nullptr;
    return answerBoxOpen(r);
}

// The information or the cheat sheet opened from the open question, and its pages gone through
// with their arrow until the exercise screen is back.
Reach backFromPages(const char* opener) {
    return then([opener](Run& r) {
        if (!r.start() || !r.click(opener))
            return false;
        for (int page = 0; page < 5 && TestHelpers::shownScreen() != r.form; ++page) {
            Form* onView = TestHelpers::shownScreen();
            if (!onView || !r.click("imgVerder", qPrintable(onView->objectName())))
                return false;
        }
        return TestHelpers::shownScreen() == r.form;
    });
}

// The child typed in the last box the screen offers, left the calculator open beside the screen
// where it has one, and went to the information and back. The press on the information's button
// brought the screen in front as it hid it: the window system gives a screen the keys after it
// has gone, and they move on to its next box. The box the child typed in has them again.
QLineEdit* backFromTheInformationWithTheLastBoxInUse(Run& r) {
    if (!r.start() || typingBoxes(r.form).isEmpty())
        return nullptr;
    QLineEdit* inUse = typingBoxes(r.form).last();
    r.typeHalfAnAnswer();
    r.hands.click(WindowSystem::middleOf(inUse));
    r.hands.type(QStringLiteral("1"));
    if (!r.click("imgRekenen"))
        r.click("imgRekenapparaat");
    if (!r.click("imgInfo", qPrintable(r.form->objectName())))
        return nullptr;
    // As X tells it, late: the screen gets the keys after it has gone, and loses them again; the
    // window in front takes them.
    QWindowSystemInterface::handleWindowActivated(r.form->windowHandle(),
                                                  Qt::ActiveWindowFocusReason);
    QWindowSystemInterface::handleWindowActivated(nullptr, Qt::ActiveWindowFocusReason);
    QCoreApplication::processEvents();
    if (QWidget* front = WindowStack::front())
        front->activateWindow();
    QCoreApplication::processEvents();
    // The one screen on view, the calculator aside.
    const auto onView = [] {
        QStringList visible = AppFixture::visibleScreens();
        visible.removeAll(QStringLiteral("frmRekenapparaat"));
        return visible.size() == 1 ? screens().find(visible.first()) : nullptr;
    };
    for (int page = 0; page < 5 && onView() != r.form; ++page)
        if (!onView() || !r.click("imgVerder", qPrintable(onView()->objectName())))
            return nullptr;
    return onView() == r.form && r.form->questionOpen() ? inUse : nullptr;
}

// The child typed in the first box, left a window open in front of the screen (help, or the
// calculator where the screen has one: the first of `openers` the screen shows), and clicked in
// the last box that window leaves on view. On a bare X server the click brings the screen
// forward, and the window system gives the screen the keys after the press, to the box that had
// them before: the box clicked has them.
Reach laterBoxClickedWithOpenInFront(std::initializer_list<const char*> openers) {
    return [openers = QList<const char*>(openers)](Run& r) -> QLineEdit* {
        if (!r.start() || typingBoxes(r.form).size() < 2)
            return nullptr;
        r.hands.click(WindowSystem::middleOf(typingBoxes(r.form).first()));
        r.hands.type(QStringLiteral("54"));
        if (std::none_of(openers.begin(), openers.end(),
                         [&r](const char* opener) { return r.click(opener); }))
            return nullptr;
        const QList<QLineEdit*> boxes = typingBoxes(r.form);
        const auto laterOnView = [&r, &boxes] {
            return std::find_if(boxes.rbegin(), boxes.rend() - 1, [&r](QLineEdit* box) {
                return r.hands.windowAt(WindowSystem::middleOf(box)) == r.form;
            });
        };
        // The test's screen is smaller than a school's: there the window stands beside the boxes.
        if (QWidget* front = WindowStack::front(); laterOnView() == boxes.rend() - 1 && front)
            front->move(front->screen()->geometry().right() - front->frameGeometry().width(),
                        front->y());
        const auto onView = laterOnView();
        if (onView == boxes.rend() - 1)
            return nullptr;
        r.hands.click(WindowSystem::middleOf(*onView));
        return r.form->questionOpen() ? *onView : nullptr;
    };
}

// A question of the grid picked after a verdict on the one before.
bool nextPicked(Run& r) {
    if (!r.start() || !r.click("cmdKnop_0"))
        return false;
    r.hands.key(Qt::Key_1, QStringLiteral("1"));
    return r.click("cmdControle") && r.click("cmdKnop_1");
}

bool always(const ExerciseScreen&) {
    return true;
}

const Moment kMoments[] = {
    {"the first Starten", always, then([](Run& r) { return r.start(); }), true},
    {"Starten after a finished series", always,
     then([](Run& r) { return seriesFinished(r) && r.start(); })},
    {"Volgende", [](const ExerciseScreen& s) { return s.frame.volgende; },
     then([](Run& r) { return judged(r) && r.click("cmdVolgende"); })},
    {"Volgende after a time-out", [](const ExerciseScreen& s) { return s.frame.timeLimit > 0; },
     then([](Run& r) { return timedOut(r) && r.click("cmdVolgende"); })},
    {"Starten after the settings", [](const ExerciseScreen& s) { return s.frame.settings; },
     then([](Run& r) { return settingsClosed(r, false) && r.start(); }), true},
    {"Starten at the other level", [](const ExerciseScreen& s) { return s.frame.levels; },
     then([](Run& r) { return settingsClosed(r, true) && r.start(); })},
    {"a refused key's box closed", always, refusedKeyBoxClosed, true},
    {"the bank's box closed at Starten", always, bankBoxClosed, true},
    {"back from the information", [](const ExerciseScreen& s) { return s.frame.information; },
     backFromPages("imgInfo"), true},
    {"back from the cheat sheet",
     [](const ExerciseScreen& s) { return s.frame.cheatSheetCode != 0; },
     backFromPages("imgSpieken"), true},
    {"back from the calculator", [](const ExerciseScreen& s) { return s.frame.calculator; },
     then([](Run& r) {
         return r.start() && r.click("imgRekenen") && r.click("cmdSluiten2", "frmRekenapparaat") &&
                TestHelpers::shownScreen() == r.form;
     }),
     true},
    {"back from the information with the last box in use",
     [](const ExerciseScreen& s) { return s.frame.information; },
     backFromTheInformationWithTheLastBoxInUse, true},
    {"a later box clicked with help open in front", always,
     laterBoxClickedWithOpenInFront({"imgHelp"}), false, true},
    {"a later box clicked with the calculator open in front",
     [](const ExerciseScreen& s) { return s.frame.calculator || s.entry.calculator; },
     laterBoxClickedWithOpenInFront({"imgRekenen", "imgRekenapparaat"}), false, true},
    {"Verder after help", always,
     then([](Run& r) { return r.start() && r.click("imgHelp") && r.click("cmdPauze"); }), true},
    {"a grid's next question picked",
     [](const ExerciseScreen& s) { return s.kind == ExerciseKind::ConversionGrid; },
     then(nextPicked)},
};

// The screens of the table whose answer the child types, each with its number of answer boxes.
const QList<std::pair<QString, int>>& typedScreens() {
    static const QList<std::pair<QString, int>> typed = [] {
        QList<std::pair<QString, int>> screensTyped;
        AppFixture app;
        for (const ExerciseScreen& s : exerciseScreens()) {
            const QString name = QString::fromLatin1(s.entry.name);
            if (auto* form = qobject_cast<ExerciseForm*>(screens().load(name));
                form && form->answerBox())
                screensTyped.append({name, form->answerBoxCount()});
            screens().closeAll();
            AppFixture::settle();
        }
        return screensTyped;
    }();
    return typed;
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("no control");
}

} // namespace

class TestAnswerBoxKeys : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Also with a digit typed before each press: the digit lands after what the box
    // holds, never in its place.
    void atEveryMomentAQuestionOpens_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("moment");
        QTest::addColumn<bool>("typedFirst");
        QTest::addColumn<WindowSystem::Desktop>("desktop");
        int row = 0;
        for (const auto& [name, boxes] : typedScreens())
            for (int m = 0; m < int(std::size(kMoments)); ++m)
                for (const bool half : {false, true})
                    for (const auto& [desktopName, desktop] : kDesktops)
                        if (kMoments[m].applies(*findExerciseScreen(name)) &&
                            (!half || kMoments[m].keepsTyping) &&
                            (boxes > 1 || !kMoments[m].severalBoxes) && inThisSlice(row++))
                            QTest::addRow("%s, %s%s, %s", qPrintable(name), kMoments[m].name,
                                          half ? ", a digit typed before" : "", desktopName)
                                << name << m << half << desktop;
    }
    // A screen that offers a box to type into once its question is open names its answer box, so
    // the table above leaves none out.
    void everyScreenWithABoxNamesItsAnswerBox_data() {
        QTest::addColumn<QString>("screen");
        for (int row = 0; const ExerciseScreen& s : exerciseScreens())
            if (inThisSlice(row++))
                QTest::newRow(s.entry.name) << QString::fromLatin1(s.entry.name);
    }
    void everyScreenWithABoxNamesItsAnswerBox() {
        QFETCH(QString, screen);
        Run r(screen);
        QVERIFY(r.start());
        QCOMPARE(r.form->answerBox(), typingBoxes(r.form).value(0));
    }

    void atEveryMomentAQuestionOpens() {
        QFETCH(QString, screen);
        QFETCH(int, moment);
        QFETCH(bool, typedFirst);
        QFETCH(WindowSystem::Desktop, desktop);
        Run r(screen, desktop);
        r.typedFirst = typedFirst;
        QLineEdit* box = kMoments[moment].reach(r);
        if (!box)
            QSKIP("the screen has no such moment");
        // The child types at once, as quickly after the press before as a double click.
        const QString before = box->text();
        r.hands.key(Qt::Key_7, QStringLiteral("7"), WindowSystem::kDoubleClickGap);
        const QWidget* active = QApplication::activeWindow();
        QVERIFY2(active == r.form,
                 qPrintable(QStringLiteral("the active window is %1")
                                .arg(active ? active->objectName() + QLatin1Char(' ') +
                                                  active->windowTitle()
                                            : QStringLiteral("none"))));
        QVERIFY2(QApplication::focusWidget() == box,
                 qPrintable(QStringLiteral("the keys are in %1, not in %2")
                                .arg(focusName(), box->objectName())));
        QCOMPARE(box->text(), before + QStringLiteral("7"));
    }
};

QTEST_MAIN(TestAnswerBoxKeys)
#include "test_answer_box_keys.moc"
