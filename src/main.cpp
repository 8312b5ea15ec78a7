// Starts Zorvali: fonts, Dutch texts, the real seams, audio, and the start-up screen.
#include "app/AppScreens.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/SdlAudio.h"
#include "platform/SdlMidiPlayer.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"
#include "ui/AppWatcher.h"
#include "ui/LineBreaks.h"

#include <QApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Runs an action once, right after the window has been painted for the first time.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            // Queued, so the paint itself is not held up.
            QTimer::singleShot(0, this, std::exchange(action_, nullptr));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvali"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    // Screens leave only through the program's own buttons, never by closing the last window.
    app.setQuitOnLastWindowClosed(false);
    // No window can be lost, with a window manager or without; a quick second press counts only
    // on what the child saw; a text box the program gives the keys keeps what the child typed.
    AppWatcher::installAll();

    QTranslator dutch;
    if (dutch.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dutch);

    SystemClock clock;
    SystemRandom random(clock);
    SystemCursor cursor;
    QtMessageBoxes messageBoxes(LineBreaks::keptWhole);
    QtHelpViewer help;
    std::unique_ptr<SdlAudio> audio;

    Seams& s = seams();
    s.clock = &clock;
    s.random = &random;
    s.cursor = &cursor;
    s.messageBoxes = &messageBoxes;
    s.helpViewer = &help;
    s.makeMidiPlayer = [] { return std::make_unique<SdlMidiPlayer>(); };
    s.endProgram = [&app] {
        screens().closeAll();
        app.quit();
    };

    registerScreens();
    Form* intro = screens().show(QStringLiteral("frmIntro"));
    // Audio opens once the first window is on the screen (opening a device takes a while); the
    // menu's music needs it three seconds later.
    const bool reportStart = qEnvironmentVariableIsSet("ZORVALI_REPORT_START");
    auto openAudio = [&audio, reportStart] {
        if (reportStart) // for the benchmark: when the first window was shown, ms since the epoch
            std::fprintf(stderr, "first-window-shown %lld\n",
                         static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        audio = SdlAudio::open();
        seams().sound = audio.get();
    };
    if (intro)
        new AfterFirstPaint(intro, openAudio);
    else
        openAudio();

    const int result = app.exec();
    screens().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    seams().sound = nullptr;
    return result;
}
