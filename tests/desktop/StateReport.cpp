// The program as it ships, with one addition for the tests that drive it on a real X server:
// it answers questions about what is on view on its standard input, one line a question, and
// writes each answer to its standard output, ended by a line ".". It never presses anything;
// `open` only brings the program to a screen the way the menu would.
//
//   state          the windows on view, the active one, the focus, a box that is up, and the
//                  score, question and answer boxes of the screen on view
//   at W C         the middle of control C of window W on the screen ("x y"), or "none"
//   open S         hides the menu and opens screen S
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "ui/PressScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <unistd.h>

namespace {

QString nameOf(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("none");
    return widget->objectName().isEmpty() ? widget->windowTitle() : widget->objectName();
}

QStringList screenState(const ExerciseForm* form) {
    QStringList said{QStringLiteral("screen %1: score %2 op %3, question %4")
                         .arg(form->objectName())
                         .arg(form->correctAnswers())
                         .arg(form->questionsAsked())
                         .arg(form->questionOpen() ? "open" : "closed")};
    for (const QLineEdit* box : form->findChildren<QLineEdit*>())
        if (box->isVisible())
            said << QStringLiteral("box %1 = \"%2\"").arg(box->objectName(), box->text());
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        if (button->isVisible() && button->objectName().startsWith(QLatin1String("cmd")))
            said << QStringLiteral("button %1").arg(button->objectName());
    return said;
}

QStringList state() {
    QStringList said;
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && PressScene::isWorkWindow(window))
            windows << nameOf(window);
    windows.sort();
    said << QStringLiteral("windows: %1").arg(windows.join(QLatin1Char(' ')));
    said << QStringLiteral("active: %1").arg(nameOf(QApplication::activeWindow()));
    said << QStringLiteral("focus: %1").arg(nameOf(QApplication::focusWidget()));
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        said << QStringLiteral("box: %1").arg(box->windowTitle());
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<ExerciseForm*>(window); form && form->isVisible())
            said << screenState(form);
    return said;
}

QStringList at(const QString& window, const QString& control) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || nameOf(top) != window)
            continue;
        QWidget* widget = control == nameOf(top) ? top : top->findChild<QWidget*>(control);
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

QStringList answer(const QString& question) {
    const QStringList words = question.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.value(0) == QLatin1String("state"))
        return state();
    if (words.value(0) == QLatin1String("at") && words.size() == 3)
        return at(words[1], words[2]);
    if (words.value(0) == QLatin1String("open") && words.size() == 2)
        return open(words[1]);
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

void startStateReport() {
    // Once the program has set itself up, as the first thing its event loop does.
    QTimer::singleShot(0, [] { new StateReport; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startStateReport)
