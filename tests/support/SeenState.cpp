/*
 * Turns what is on view into sorted lines of text, so that two moments can be compared line by
 * line. seenState visits each visible top-level window other than tool tips and heads its block
 * with the window's name. It adds the score of an exercise screen, then what the window's controls
 * say. It then sorts the blocks and puts a line naming the windows and the focus in front.
 * seenDifference splits two such texts into lines and keeps those found in only one of them.
 */
#include "SeenState.h"

#include "FakeSeams.h"

#include "exercises/frame/ExerciseForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace {

// A window is named by its object name, or by its title when it has none.
QString nameOf(const QWidget* window) {
    return window->objectName().isEmpty() ? window->windowTitle() : window->objectName();
}

// The buttons, labels and boxes of a window: what each says, and whether it can be pressed now.
QStringList controlsOf(const QWidget* window) {
    QStringList said;
    // Each button line reads name "text", with " disabled" and " checked" added only when they
    // hold; hidden buttons and labels are left out.
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible())
            said << QStringLiteral("%1 \"%2\"%3%4")
                        .arg(b->objectName(), b->text(),
                             b->isEnabled() ? QString() : QStringLiteral(" disabled"),
                             b->isChecked() ? QStringLiteral(" checked") : QString());
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible())
            said << QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text());
    // Boxes are told whether shown or not, so a hidden box still adds its line.
    for (const QLineEdit* e : window->findChildren<QLineEdit*>())
        said << QStringLiteral("%1 = \"%2\"").arg(e->objectName(), e->text());
    // Every child named imgControle gives a line saying shown or hidden, so a mark that appears or
    // goes away changes the text.
    for (const QWidget* w : window->findChildren<QWidget*>(QStringLiteral("imgControle")))
        said << QStringLiteral("imgControle %1").arg(w->isVisible() ? "shown" : "hidden");
    return said;
}

QString scoreOf(const ExerciseForm* form) {
    return QStringLiteral("score %1 op %2, line %3, question %4")
        .arg(form->correctAnswers())
        .arg(form->questionsAsked())
        .arg(form->currentLine())
        .arg(form->questionOpen() ? "open" : "closed");
}

} // namespace

QString seenState(const FakeSeams& fakes) {
    QStringList seen;
    QStringList windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::ToolTip)
            continue;
        windows << nameOf(window);
        QStringList about{QStringLiteral("[%1]").arg(nameOf(window))};
        if (const auto* form = qobject_cast<const ExerciseForm*>(window))
            about << scoreOf(form);
        about << controlsOf(window);
        seen << about.join(QStringLiteral("\n  "));
    }
    // Sorting makes the text the same whatever order the windows come in; the summary line is put
    // in front only after sorting, so it stays first.
    seen.sort();
    windows.sort();
    const QWidget* focus = QApplication::focusWidget();
    seen.prepend(QStringLiteral("on view: %1; focus: %2")
                     .arg(windows.join(QStringLiteral(", ")),
                          focus ? focus->objectName() : QStringLiteral("none")));
    // The seam counts go last; -1 stands for no music player made yet, which tells it apart from a
    // player that was asked nothing.
    seen << QStringLiteral("boxes %1, help %2, music %3, ended %4")
                .arg(fakes.boxes.shown.size())
                .arg(fakes.help.shown.size())
                .arg(fakes.lastMidiPlayer ? fakes.lastMidiPlayer->operations.size() : -1)
                .arg(fakes.programEnded);
    return seen.join(QLatin1Char('\n'));
}

QString seenDifference(const QString& once, const QString& twice) {
    const QStringList before = once.split(QLatin1Char('\n'));
    const QStringList after = twice.split(QLatin1Char('\n'));
    QStringList said{QStringLiteral("what was seen differs:")};
    // Each line is looked up in the whole other list, so a line said twice in one moment and once
    // in the other counts as present in both.
    for (const QString& line : before)
        if (!after.contains(line))
            said << QStringLiteral("  after one press only: ") + line;
    for (const QString& line : after)
        if (!before.contains(line))
            said << QStringLiteral("  after two only: ") + line;
    if (said.size() == 1) // the same lines, in another order or number
        said << QStringLiteral("after one press:") << once << QStringLiteral("after two:") << twice;
    return said.join(QLatin1Char('\n'));
}
