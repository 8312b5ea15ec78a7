// Measures, in one process on the offscreen platform, how long the child waits for a balloon
// click to show its exercise screen and for "Juist ?" to show its verdict (clips left out).
#include "app/AppScreens.h"
#include "app/frmMenu.h"
#include "exercises/typed/TypedAnswerExercise.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/Paths.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Waits until the window has painted itself.
void waitForPaint(QWidget* window) {
    // Rendering into an off-screen image makes the window lay out and paint its whole tree at
    // once, so the time taken counts the drawing; processing events then carries out what the
    // click and the paint posted.
    QImage sink(window->size(), QImage::Format_ARGB32);
    window->render(&sink);
    QApplication::processEvents();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // The middle of the sorted times: with 15 opens that is the eighth smallest, so a few slow
    // rounds do not sway the figure.
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SystemClock clock;
    SystemRandom random(clock);
    SystemCursor cursor;
    // The seams get a real clock, random source and cursor before any screen is made, since
    // screens reach them through seams().
    Seams& s = seams();
    s.clock = &clock;
    s.random = &random;
    s.cursor = &cursor;
    Paths::setAppFolder(QDir::currentPath());
    registerScreens();

    auto* menu = qobject_cast<frmMenu*>(screens().show(QStringLiteral("frmMenu")));
    waitForPaint(menu);

    std::vector<double> opens;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer t;
        t.start();
        // Balloon 6 opens the mass topic, whose first screen the next line looks up by name.
        menu->imgOefening_Click(6); // mass
        Form* first = screens().find(QStringLiteral("frmMassa1"));
        waitForPaint(first);
        opens.push_back(t.nsecsElapsed() / 1e6);
        first->closeScreen();
        // Carries out the closed screen's pending deletion before the next round, so each round
        // opens the screen afresh.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        menu->show();
    }

    auto* drill = qobject_cast<TypedAnswerExercise*>(screens().show(QStringLiteral("frmMassa6")));
    std::vector<double> verdicts;
    auto* start = drill->findChild<QPushButton*>(QStringLiteral("cmdStarten"));
    auto* judge = drill->findChild<QPushButton*>(QStringLiteral("cmdControle"));
    auto* next = drill->findChild<QPushButton*>(QStringLiteral("cmdVolgende"));
    // The drill is started once; each round then types an answer, times only the judging click and
    // its repaint, and moves on.
    start->click();
    for (int q = 0; q < 19; ++q) {
        drill->answerBox()->setText(QStringLiteral("1,5"));
        QElapsedTimer t;
        t.start();
        judge->click();
        waitForPaint(drill);
        verdicts.push_back(t.nsecsElapsed() / 1e6);
        next->click();
    }
    std::printf("balloon click to exercise screen shown %.1f ms\n", median(opens));
    std::printf("\"Juist ?\" to verdict shown %.1f ms\n", median(verdicts));
    screens().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
