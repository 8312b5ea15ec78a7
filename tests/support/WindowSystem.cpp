#include "WindowSystem.h"

#include "platform/Desktop.h"
#include "platform/Seams.h"
#include "ui/WindowStack.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <utility>

namespace {

// The box that is up, when it keeps the keys from `window`.
QWidget* boxBefore(const QWidget* window) {
    QWidget* box = WindowStack::boxUp();
    return box != window ? box : nullptr;
}

// A window that is not the program's (the desktop, another program's), shown at `place`.
std::unique_ptr<QWindow> foreignWindow(const QRect& place) {
    auto window = std::make_unique<QWindow>();
    window->setFlag(Qt::FramelessWindowHint);
    window->setGeometry(place);
    window->show();
    return window;
}

} // namespace

// The pointer is told of as the system tells of it, here from the program's own windows.
struct WindowSystem::Told : SystemDesktop {
    explicit Told(bool runs) : runs(runs), before(seams().desktop) { seams().desktop = this; }
    ~Told() override { seams().desktop = before; }
    bool windowManagerRuns() const override { return runs; }
    bool runs;
    ::Desktop* before;
};

namespace {

// The test platform stacks no windows and says so each time the program raises one, as it
// does where no window manager runs; the stack is played here.
QtMessageHandler nextHandler = nullptr;
void raiseUnheard(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()") && nextHandler)
        nextHandler(type, context, message);
}

} // namespace

WindowSystem::WindowSystem(Desktop desktop)
    : desktop_(desktop), told_(std::make_unique<Told>(desktop == Desktop::WindowManager)) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            stack_ << window;
    qApp->installEventFilter(this);
    nextHandler = qInstallMessageHandler(raiseUnheard);
}

WindowSystem::~WindowSystem() {
    qInstallMessageHandler(nextHandler);
    qApp->removeEventFilter(this);
}

bool WindowSystem::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !static_cast<QWidget*>(watched)->isWindow())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::Show:
        if (desktop_ == Desktop::Bare) {
            // X puts a window on top as it is made; one shown again comes back where it lay.
            if (!stack_.contains(window))
                toTop(window);
            break;
        }
        toTop(window);
        // A window manager gives a window the keys as it comes on view (a box that is up keeps
        // them).
        if (WindowStack::isWorkWindow(window) && !boxBefore(window))
            window->activateWindow();
        break;
    case QEvent::ShowToParent:
        // On the screen by now: a window the program does not give the keys does not take them.
        if (desktop_ == Desktop::Bare && WindowStack::isWorkWindow(window))
            shownWithoutTheKeys(window->windowHandle());
        break;
    case QEvent::WindowActivate:
        // A window manager raises the window it gives the keys; X alone does not.
        if (desktop_ == Desktop::WindowManager)
            toTop(window);
        break;
    case QEvent::ZOrderChange:
        toTop(window);
        break;
    case QEvent::Hide:
        // The window that had the keys has gone: the window manager gives them to the window on
        // top. With none, they fall to the window under the pointer.
        if (desktop_ == Desktop::Bare)
            break;
        if (QWidget* active = QApplication::activeWindow();
            !active || active == window || !active->isVisible())
            for (qsizetype i = stack_.size() - 1; i >= 0; --i)
                if (stack_[i] && stack_[i] != window && stack_[i]->isVisible() &&
                    WindowStack::isWorkWindow(stack_[i])) {
                    stack_[i]->activateWindow();
                    break;
                }
        break;
    default:
        break;
    }
    return false;
}

void WindowSystem::toTop(QWidget* window) {
    stack_.removeAll(window);
    stack_.removeAll(nullptr);
    stack_ << window;
}

QWidget* WindowSystem::windowAt(QPoint global) const {
    for (qsizetype i = stack_.size() - 1; i >= 0; --i) {
        QWidget* window = stack_[i];
        if (window && window->isVisible() && WindowStack::isWorkWindow(window) &&
            window->frameGeometry().contains(global))
            return window;
    }
    return nullptr;
}

QWidget* WindowSystem::keyWindow() const {
    QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus == other_.get())
        return nullptr;
    const bool toNone = focus && focus == desktopWindow_.get();
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && !toNone)
        return active;
    // The keys may be with no window of the program; with no window manager they fall to the
    // window under the pointer.
    return desktop_ == Desktop::Bare ? windowAt(pointer_) : nullptr;
}

void WindowSystem::shownWithoutTheKeys(QWindow* handle) {
    if (!handle || handle->isModal())
        return; // a box that is up takes the keys as it comes: the program asks for them
    // The test platform gives a window the keys as it shows it; X gives them to none, and they
    // fall to the window under the pointer unless the program gives them to a window itself.
    // Asked now, before the program can ask: a window the program had given them may be about to
    // hide, and one that is gone never has the keys again.
    keysToNone();
}

void WindowSystem::keysToNone() {
    if (!desktopWindow_)
        desktopWindow_ = foreignWindow(QRect(0, 0, 1, 1));
    desktopWindow_->requestActivate();
}

bool WindowSystem::onOtherProgram(QPoint global) const {
    return other_ && other_->isVisible() && other_->geometry().contains(global);
}

void WindowSystem::otherProgramAt(const QRect& place) {
    other_ = foreignWindow(place);
    QCoreApplication::processEvents();
    // It came up on top, but the keys stay where they were.
    if (QWidget* keys = keyWindow())
        activate(keys);
}

QPoint WindowSystem::middleOf(const QWidget* control) {
    return control->mapToGlobal(control->rect().center());
}

void WindowSystem::activate(QWidget* window) {
    if (QWidget* box = boxBefore(window))
        window = box; // the box keeps the keys
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QCoreApplication::processEvents();
    }
}

void WindowSystem::clickedOn(QWidget* window) {
    if (desktop_ == Desktop::Bare)
        return; // no one raises or activates a window for a click
    if (onOtherProgram(pointer_)) {
        deliver([this] {
            other_->requestActivate();
            QCoreApplication::processEvents();
        });
        return;
    }
    if (!window) {
        // The bare desktop takes the keys.
        deliver([this] {
            keysToNone();
            QCoreApplication::processEvents();
        });
        return;
    }
    toTop(window);
    if (QWidget* box = boxBefore(window))
        toTop(box);
    deliver([window = QPointer<QWidget>(window)] {
        if (window && window->isVisible())
            activate(window);
    });
}

namespace {

// The left button pressed or let go at the middle of a control, told to its window.
void atMiddleOf(const QWidget* control, QEvent::Type type, unsigned long time) {
    const QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    const QPoint middle = control->rect().center();
    const bool press = type == QEvent::MouseButtonPress;
    qt_handleMouseEvent(handle, control->mapTo(window, middle), control->mapToGlobal(middle),
                        press ? Qt::LeftButton : Qt::NoButton, Qt::LeftButton, type, Qt::NoModifier,
                        int(time));
}

} // namespace

void WindowSystem::pressOn(const QWidget* control) {
    now_ += kApart;
    QWidget* window = control->window();
    if (window->isVisible())
        activate(window);
    atMiddleOf(control, QEvent::MouseButtonPress, now_);
}

void WindowSystem::releaseOn(const QWidget* control) {
    now_ += kHeld;
    atMiddleOf(control, QEvent::MouseButtonRelease, now_);
}

void WindowSystem::clickOn(const QWidget* control) {
    pressOn(control);
    releaseOn(control);
}

void WindowSystem::caughtUp() {
    // What the window system did before a press (a window shown and activated) reaches the
    // program before the press, unless the program is busy.
    if (!busy_)
        QCoreApplication::processEvents();
}

void WindowSystem::deliver(std::function<void()> delivery) {
    if (busy_)
        waiting_.push_back(std::move(delivery));
    else
        delivery();
}

void WindowSystem::mouse(QWidget* window, QPoint global, int type, Qt::MouseButtons buttons) {
    if (!window || !window->windowHandle())
        return;
    deliver(
        [handle = QPointer<QWindow>(window->windowHandle()), global, type, buttons, time = now_] {
            if (!handle)
                return;
            qt_handleMouseEvent(handle, handle->mapFromGlobal(global), global, buttons,
                                Qt::LeftButton, QEvent::Type(type), Qt::NoModifier, int(time));
            QCoreApplication::processEvents();
        });
}

void WindowSystem::press(QPoint global, int after) {
    now_ += unsigned(after);
    caughtUp();
    pointer_ = global;
    // The program may ask the window system where the pointer is.
    QCursor::setPos(global);
    grab_ = onOtherProgram(global) ? nullptr : windowAt(global);
    clickedOn(grab_);
    mouse(grab_, global, QEvent::MouseButtonPress, Qt::LeftButton);
}

void WindowSystem::release() {
    now_ += kHeld;
    // The window that took the press takes its release, while it is there.
    QWidget* window = grab_ && grab_->isVisible() ? grab_.data()
                      : onOtherProgram(pointer_)  ? nullptr
                                                  : windowAt(pointer_);
    grab_ = nullptr;
    mouse(window, pointer_, QEvent::MouseButtonRelease, Qt::NoButton);
}

void WindowSystem::click(QPoint global, int after) {
    press(global, after);
    release();
}

void WindowSystem::clicks(QPoint global, int times, int gap) {
    click(global);
    for (int n = 1; n < times; ++n)
        click(global, gap - kHeld);
}

void WindowSystem::keyEvent(int type, int key, const QString& text, bool repeat) {
    // X sends the key to the window that has the keys as it is pressed, however late the program
    // gets to it.
    QWidget* window = keyWindow();
    if (!window || !window->windowHandle())
        return;
    deliver(
        [handle = QPointer<QWindow>(window->windowHandle()), type, key, text, repeat, time = now_] {
            if (!handle)
                return;
            // Through Qt's own door from the window system, as the window system's keys come: Qt
            // drops a key meant for a window that a box blocks, unless the program takes it first.
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                handle, time, QEvent::Type(type), key, Qt::NoModifier, text, repeat);
            QCoreApplication::processEvents();
        });
}

namespace {
QString keyText(int key, const QString& text) {
    return text.isEmpty() && key == Qt::Key_Return ? QStringLiteral("\r") : text;
}
} // namespace

void WindowSystem::key(int key, const QString& text, int after, int held) {
    now_ += unsigned(after);
    const QString typed = keyText(key, text);
    caughtUp();
    keyEvent(QEvent::KeyPress, key, typed);
    now_ += unsigned(held);
    keyEvent(QEvent::KeyRelease, key, typed);
}

void WindowSystem::keyHeld(int key, int held, const QString& text, int after) {
    now_ += unsigned(after);
    const QString typed = keyText(key, text);
    caughtUp();
    keyEvent(QEvent::KeyPress, key, typed);
    keepHolding(key, typed, held);
}

void WindowSystem::keepHolding(int key, const QString& text, int held) {
    int down = 0;
    for (int repeat = kRepeatDelay; repeat < held; repeat += kRepeatEvery) {
        now_ += unsigned(repeat - down);
        down = repeat;
        caughtUp();
        // X repeats a held key as a release and a press at one moment; the first repeat reaches
        // the program unmarked as such when a window has just come on view.
        const bool marked = repeat != kRepeatDelay;
        keyEvent(QEvent::KeyRelease, key, text, marked);
        keyEvent(QEvent::KeyPress, key, text, marked);
    }
    now_ += unsigned(held - down);
    keyEvent(QEvent::KeyRelease, key, text);
}

void WindowSystem::holdOnAfterTheBox() {
    // The box's own loop ends once the program has handled the press; the repeats come after.
    const int boxLoop = QThread::currentThread()->loopLevel();
    auto* holding = new QTimer(this);
    holding->setInterval(0);
    QObject::connect(holding, &QTimer::timeout, this, [this, holding, boxLoop] {
        if (QThread::currentThread()->loopLevel() >= boxLoop)
            return;
        holding->stop();
        holding->deleteLater();
        caughtUp();
        keepHolding(Qt::Key_Return, keyText(Qt::Key_Return, QString()), boxHold_);
    });
    holding->start();
}

void WindowSystem::keys(int key, int times, int gap) {
    this->key(key);
    for (int n = 1; n < times; ++n)
        this->key(key, QString(), gap - kHeld);
}

void WindowSystem::type(const QString& text, int after, int gap) {
    for (const QChar c : text) {
        const int code = c.isDigit()        ? Qt::Key_0 + c.digitValue()
                         : c == QChar('\b') ? int(Qt::Key_Backspace)
                                            : QKeySequence(QString(c))[0].key();
        key(code, QString(c), after, kHeld);
        after = gap - kHeld;
    }
}

void WindowSystem::clickAgain() {
    click(pointer_, kDoubleClickGap - kHeld);
}

void WindowSystem::keyAgain(int key) {
    this->key(key, QString(), kChildPausesBetween, kChildHolds);
}

void WindowSystem::enterHeld(int times) {
    for (int n = 0; n < times; ++n)
        key(Qt::Key_Return, QString(), n == 0 ? kApart : kChildPausesBetween, kChildHolds);
}

void WindowSystem::whileBusy(const std::function<void()>& presses) {
    caughtUp();
    busy_ = true;
    presses();
    busy_ = false;
    for (auto& delivery : std::exchange(waiting_, {}))
        delivery();
}

void WindowSystem::answerBoxesWithEnter() {
    boxes_.setInterval(0);
    QObject::connect(&boxes_, &QTimer::timeout, this, &WindowSystem::answerBoxUp,
                     Qt::UniqueConnection);
    boxes_.start();
}

void WindowSystem::answerBoxUp() {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || answering_)
        return;
    answering_ = true;
    caughtUp(); // the child reads the box first
    if (auto meanwhile = std::exchange(meanwhile_, nullptr))
        meanwhile();
    if (box && box == QApplication::activeModalWidget()) {
        if (keyWindow() == box) {
            boxesAnswered << box->windowTitle();
            if (boxHold_ < kRepeatDelay) {
                key(Qt::Key_Return, QString(), kApart, boxHold_);
            } else {
                now_ += kApart;
                caughtUp();
                keyEvent(QEvent::KeyPress, Qt::Key_Return, keyText(Qt::Key_Return, QString()));
                holdOnAfterTheBox();
            }
        } else if (QPushButton* ok = box->defaultButton()) {
            // Enter would go elsewhere: only a click on its button goes on.
            boxesAnswered << box->windowTitle() + QStringLiteral(" (without the keys)");
            click(middleOf(ok));
        }
    }
    answering_ = false;
}
