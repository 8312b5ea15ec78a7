// Starts Zorvali: fonts, Dutch texts, the real seams, audio, and the start-up screen.
#include "app/AppScreens.h"
#include "app/ScreenRegistry.h"
#include "platform/Clock.h"
#include "platform/Cursor.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBoxes.h"
#include "platform/RandomSource.h"
#include "platform/SdlAudio.h"
#include "platform/SdlMidiPlayer.h"
#include "platform/Seams.h"

#include <QApplication>
#include <QDateTime>
#include <QLibraryInfo>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// For the benchmark: tells on stderr when the first window has been painted (ms since the epoch).
class FirstPaintReporter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            std::fprintf(stderr, "first-window-shown %lld\n",
                         static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool reported_ = false;
};

void reportFirstPaint(QWidget* window) {
    window->installEventFilter(new FirstPaintReporter(window));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvali"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Arial"), 9));
    // Screens leave only through the program's own buttons, never by closing the last window.
    app.setQuitOnLastWindowClosed(false);

    QTranslator dutch;
    if (dutch.load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&dutch);

    SystemClock clock;
    SystemRandom random(clock);
    SystemCursor cursor;
    QtMessageBoxes messageBoxes;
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
    if (intro && qEnvironmentVariableIsSet("ZORVALI_REPORT_START"))
        reportFirstPaint(intro);
    // Audio opens once the first window is on the screen; the menu's music needs it 3 s later.
    QTimer::singleShot(0, &app, [&audio] {
        audio = SdlAudio::open();
        seams().sound = audio.get();
    });

    const int result = app.exec();
    screens().closeAll();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    seams().sound = nullptr;
    return result;
}
