// The program as it ships, with one addition for the tests that drive it on a real X server:
// it answers questions about what is on view on its standard input, one line a question, and
// writes each answer to its standard output, ended by a line ".". It never presses anything;
// `open` only brings the program to a screen the way the menu would.
//
//   state          the windows on view, the active one (and the window Qt gives the keys to),
//                  the focus, a box that is up ("box coming" until it is drawn), the score,
//                  question and answer boxes of the screen on view (text, selection, cursor), and
//                  the text boxes of the other windows on view (the menu's name)
//   at W C         the middle of control C of window W on the screen ("x y"), or "none"; a
//                  button without a name (a box's) is found by its text
//   open S         hides the menu and opens screen S
//   ids            each window on view with its X window number ("frmLand2 4194310")
//   heard          what the window system delivered since the last time asked: presses,
//                  releases and key repeats with the window each came to and the X server's time
//                  of each, and the window the keys went to
//
// The start-up screen's three seconds are cut short once the program has its sound: the rows
// start at the menu.
#include "exercises/frame/ExerciseForm.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"
#include "ui/WindowStack.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

QString nameOf(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("none");
    return widget->objectName().isEmpty() ? widget->windowTitle() : widget->objectName();
}

QString nameOf(QWindow* window) {
    if (!window)
        return QStringLiteral("none");
    QWidget* widget = QWidget::find(window->winId());
    return widget ? nameOf(widget) : window->objectName();
}

QString boxState(const QLineEdit* box) {
    return QStringLiteral("box %1 = \"%2\" selected \"%3\" cursor %4")
        .arg(box->objectName(), box->text(), box->selectedText())
        .arg(box->cursorPosition());
}

QStringList screenState(const ExerciseForm* form) {
    QStringList said{QStringLiteral("screen %1: score %2 op %3, question %4")
                         .arg(form->objectName())
                         .arg(form->correctAnswers())
                         .arg(form->questionsAsked())
                         .arg(form->questionOpen() ? "open" : "closed")};
    for (const QLineEdit* box : form->findChildren<QLineEdit*>())
        if (box->isVisible())
            said << boxState(box);
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->objectName().startsWith(QLatin1String("cmd")))
            said << QStringLiteral("button %1").arg(button->objectName());
    return said;
}

QList<QWidget*> windowsOnView() {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && WindowStack::isWorkWindow(window))
            windows << window;
    return windows;
}

QStringList state() {
    QStringList said;
    QStringList windows;
    for (QWidget* window : windowsOnView())
        windows << nameOf(window);
    windows.sort();
    said << QStringLiteral("windows: %1").arg(windows.join(QLatin1Char(' ')));
    said << QStringLiteral("active: %1").arg(nameOf(QApplication::activeWindow()));
    said << QStringLiteral("keys window: %1").arg(nameOf(QGuiApplication::focusWindow()));
    said << QStringLiteral("focus: %1").arg(nameOf(QApplication::focusWidget()));
    // A box is on view once the window system has shown it and the program has drawn it; until
    // then the child sees the window beneath.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        const bool onView = box->windowHandle() && box->windowHandle()->isExposed();
        said << (onView ? QStringLiteral("box: ") : QStringLiteral("box coming: ")) +
                    box->windowTitle();
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<ExerciseForm*>(window); form && form->isVisible())
            said << screenState(form);
        else if (window->isVisible() && !qobject_cast<QMessageBox*>(window))
            for (const QLineEdit* box : window->findChildren<QLineEdit*>())
                if (box->isVisible())
                    said << boxState(box);
    }
    return said;
}

QStringList ids() {
    QStringList said;
    for (QWidget* window : windowsOnView())
        said << QStringLiteral("%1 %2").arg(nameOf(window)).arg(window->winId());
    return said;
}

QStringList at(const QString& window, const QString& control) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || nameOf(top) != window)
            continue;
        QWidget* widget = control == nameOf(top) ? top : top->findChild<QWidget*>(control);
        // A box's buttons have no names: they are found by what they say.
        if (!widget)
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
                if (button->text().remove(QLatin1Char('&')) == control)
                    widget = button;
        if (widget && widget->isVisible()) {
            const QPoint middle = widget->mapToGlobal(widget->rect().center());
            return {QStringLiteral("%1 %2").arg(middle.x()).arg(middle.y())};
        }
    }
    return {QStringLiteral("none")};
}

QStringList open(const QString& screen) {
    if (QWidget* menu = screens().find(QStringLiteral("frmMenu")))
        menu->hide();
    return {screens().show(screen) ? QStringLiteral("opened") : QStringLiteral("none")};
}

// What the window system delivers, as it comes: it hears everything before the program does.
class Hearing : public QObject {
  public:
    Hearing() : QObject(qApp) {
        clock_.start();
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* window) { note(QStringLiteral("keys to ") + nameOf(window)); });
    }

    QStringList takeHeard() { return std::exchange(heard_, {}); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched->isWindowType() && event->spontaneous())
            hear(static_cast<QWindow*>(watched), event);
        return false;
    }

  private:
    void hear(QWindow* window, QEvent* event) {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool press = event->type() == QEvent::KeyPress;
            note(QStringLiteral("key %1 %2%3 at %4")
                     .arg(QKeySequence(key->key()).toString(),
                          press ? QStringLiteral("down") : QStringLiteral("up"),
                          key->isAutoRepeat() ? QStringLiteral(" (repeat)") : QString(),
                          nameOf(window)),
                 key->timestamp());
            break;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const char* what = event->type() == QEvent::MouseButtonRelease ? "up"
                               : event->type() == QEvent::MouseButtonPress ? "down"
                                                                           : "double";
            note(QStringLiteral("mouse %1 at %2").arg(QLatin1String(what), nameOf(window)),
                 static_cast<QMouseEvent*>(event)->timestamp());
            break;
        }
        default:
            break;
        }
    }

    // When the program heard it, and when the X server took it in (its own clock, in ms).
    void note(const QString& what, std::optional<quint64> serverTime = {}) {
        heard_ << QStringLiteral("%1 ms: %2").arg(clock_.elapsed(), 6).arg(what) +
                      (serverTime ? QStringLiteral(" [X %1]").arg(*serverTime) : QString());
        if (heard_.size() > 80)
            heard_.removeFirst();
    }

    QElapsedTimer clock_;
    QStringList heard_;
};

Hearing* hearing = nullptr;

QStringList answer(const QString& question) {
    const QStringList words = question.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("state"))
        return state();
    if (words.value(0) == QLatin1String("at") && words.size() >= 3) // a title may hold blanks
        return at(words.mid(1, words.size() - 2).join(QLatin1Char(' ')), words.last());
    if (words.value(0) == QLatin1String("open") && words.size() == 2)
        return open(words[1]);
    if (words.value(0) == QLatin1String("ids"))
        return ids();
    if (words.value(0) == QLatin1String("heard"))
        return hearing->takeHeard();
    return {QStringLiteral("unknown: ") + question};
}

// Reads the questions as they come, also while a message box holds its own event loop.
class StateReport : public QObject {
  public:
    StateReport() : QObject(qApp), input_(STDIN_FILENO, QSocketNotifier::Read, this) {
        connect(&input_, &QSocketNotifier::activated, this, &StateReport::readQuestion);
    }

  private:
    void readQuestion() {
        char line[512];
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0) {
            input_.setEnabled(false);
            return;
        }
        pending_ += QString::fromUtf8(line, int(n));
        while (pending_.contains(QLatin1Char('\n'))) {
            const qsizetype end = pending_.indexOf(QLatin1Char('\n'));
            const QString question = pending_.left(end).trimmed();
            pending_.remove(0, end + 1);
            for (const QString& said : answer(question))
                std::printf("%s\n", qPrintable(said));
            std::printf(".\n");
            std::fflush(stdout);
        }
    }

    QSocketNotifier input_;
    QString pending_;
};

// The start-up screen waits three seconds for nothing a row needs: once the sound is open (or
// cannot be), its wait ends at once.
void cutStartShort() {
    auto* waiting = new QTimer(qApp);
    auto* since = new QElapsedTimer;
    since->start();
    QObject::connect(waiting, &QTimer::timeout, [waiting, since] {
        if (!seams().sound && since->elapsed() < 2000)
            return;
        waiting->deleteLater();
        delete since;
        if (QWidget* intro = screens().find(QStringLiteral("frmIntro")))
            if (auto* wait = intro->findChild<QTimer*>(QStringLiteral("Timer1"));
                wait && wait->isActive())
                wait->start(0);
    });
    waiting->start(20);
}

void startStateReport() {
    // Once the program has set itself up, as the first thing its event loop does.
    QTimer::singleShot(0, [] {
        hearing = new Hearing;
        new StateReport;
        cutStartShort();
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startStateReport)
