#include "DamagePressed.h"

#include "AppFixture.h"
#include "ChildAnswers.h"
#include "ChildHands.h"
#include "DamageTable.h"
#include "FakeSeams.h"
#include "HeldTimers.h"
#include "TestHelpers.h"
#include "exercises/frame/ExerciseForm.h"
#include "screens/ScreenRegistry.h"
#include "services/AnimatedGifPlayer.h"
#include "services/Muziek.h"
#include "ui/ImageControl.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTimer>

namespace Damage {

namespace {

const QString kZorvali = QStringLiteral("Zorvali");

ImageControl* controlOf(const Form* form, const QString& name) {
    return form ? form->findChild<ImageControl*>(name) : nullptr;
}

bool onView(const QWidget* control) {
    return control->isVisibleTo(control->window()) && control->window()->isVisible();
}

// On view and on top where it lies: what a child's click on its middle reaches.
bool uncovered(const QWidget* control) {
    const QWidget* window = control->window();
    return onView(control) &&
           window->childAt(control->mapTo(window, control->rect().center())) == control;
}

// Whether anything but the screen's ground shows where the control lies.
bool inked(QWidget* control) {
    return !TestHelpers::onlyColour(control->grab().toImage(),
                                    control->window()->palette().color(QPalette::Window).rgb());
}

// A second passes: every timer the screen keeps running comes round once.
void secondPasses(Form* form) {
    for (QTimer* timer : form->findChildren<QTimer*>())
        if (timer->isActive())
            HeldTimers::tick(timer);
}

// The control on view that lies where `hidden` lies: the other face of a switch, or the frame
// of a blinking icon that covers it.
ImageControl* inItsPlace(Form* form, const ImageControl* hidden) {
    for (ImageControl* other : form->findChildren<ImageControl*>())
        if (other != hidden && uncovered(other) && other->geometry() == hidden->geometry())
            return other;
    return nullptr;
}

// Brings the control on view, uncovered, as a child meets it: after a second, or by pressing what
// lies in its place.
void bringOnView(Form* form, ImageControl* control) {
    if (uncovered(control))
        return;
    secondPasses(form);
    if (uncovered(control))
        return;
    if (ImageControl* other = inItsPlace(form, control))
        ChildHands::click(other);
}

// What a picture control draws, by its bytes: the same in every run that reads the same file.
QString drawn(const ImageControl* control) {
    const QImage image = control->picture().toImage();
    return QString::number(qHash(QByteArrayView(image.constBits(), image.sizeInBytes())), 16);
}

// The frames of the screen's animation, which step on the machine's own time: which of them is
// on view tells how long the run took, not what a press did.
QSet<const QWidget*> animationFrames(const Form* form) {
    QSet<const QWidget*> frames;
    for (const AnimatedGifPlayer* player : form->findChildren<AnimatedGifPlayer*>())
        for (const AnimGifElement& frame : player->imgAnimGif())
            frames.insert(frame.picture);
    return frames;
}

// What the program shows: its screens, what the screen that opened shows and which of its
// pictures are on view but its animation, with what they draw but for the target's `own`
// controls, the boxes since `box`, help opened since `help` was, and the music.
QString shown(const QPointer<Form>& form, const FakeSeams& fakes, qsizetype box, qsizetype help,
              const QStringList& own) {
    QStringList seen{AppFixture::visibleScreens().join(u',')};
    if (form) {
        for (QLabel* label : form->findChildren<QLabel*>())
            if (onView(label))
                seen << label->objectName() + QLatin1Char('=') + label->text();
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            if (onView(button))
                seen << button->objectName() + QLatin1Char('=') + button->text();
        const QSet<const QWidget*> animation = animationFrames(form);
        for (ImageControl* picture : form->findChildren<ImageControl*>())
            if (onView(picture) && !animation.contains(picture))
                seen << picture->objectName() + (own.contains(picture->objectName())
                                                     ? QString()
                                                     : QLatin1Char('=') + drawn(picture));
    }
    for (qsizetype k = box; k < fakes.boxes.shown.size(); ++k)
        seen << QStringLiteral("box %1: %2")
                    .arg(fakes.boxes.shown[k].title, fakes.boxes.shown[k].text);
    seen << QStringLiteral("help %1").arg(fakes.help.shown.size() - help);
    if (MidiPlayer* player = Muziek::player())
        seen << QStringLiteral("music %1").arg(player->playState());
    return seen.join(u'\n');
}

void closeAll() {
    screens().closeAll();
    AppFixture::settle();
}

// Whether the controls wait for a question: a choice the child makes (an arrow that moves a
// block) is disabled until "Starten".
bool waitForQuestion(const Form* form, const QStringList& names) {
    for (const QString& name : names)
        if (const ImageControl* control = controlOf(form, name); control && !control->isEnabled())
            return true;
    return false;
}

// Starts a series at level 1 on an exercise screen, as a child does.
Started start(Form* form, FakeSeams& fakes) {
    Started started;
    auto* exercise = qobject_cast<ExerciseForm*>(form);
    if (!exercise)
        return started;
    qsizetype box = fakes.boxes.shown.size();
    startAtLevel(exercise, 1);
    started.pressed = true;
    for (; box < fakes.boxes.shown.size(); ++box)
        started.texts << fakes.boxes.shown[box].text;
    started.asked = exercise->questionOpen();
    return started;
}

} // namespace

QStringList controlsShowing(const Form* form, const QString& path) {
    const QImage picture = Picture::load(path).toImage();
    QStringList names;
    if (picture.isNull())
        return names;
    for (const ImageControl* control : form->findChildren<ImageControl*>())
        if (control->picture().toImage() == picture)
            names << control->objectName();
    return names;
}

PressedRun runPressed(const Target& target, FakeSeams& fakes) {
    PressedRun run;
    // The music buttons act on the menu's player, which the menu installs where it is the screen.
    FakeMidiPlayer player;
    if (!Muziek::player())
        Muziek::setPlayer(&player);
    qsizetype box = fakes.boxes.shown.size();
    const QString screen = target.readers.front().screen;
    QPointer<Form> form = screens().show(screen);
    for (; box < fakes.boxes.shown.size(); ++box) {
        run.openTitles << fakes.boxes.shown[box].title;
        run.openTexts << fakes.boxes.shown[box].text;
    }
    if (waitForQuestion(form, target.controls))
        run.forThePress = start(form, fakes);
    ImageControl* pressed = nullptr;
    for (const QString& name : target.controls) {
        ImageControl* control = controlOf(form, name);
        if (!control) {
            run.failure = QStringLiteral("%1 has no control %2").arg(screen, name);
            break;
        }
        bringOnView(form, control);
        run.controls << ControlSeen{name,
                                    !control->picture().isNull(),
                                    control->showsStandIn(),
                                    control->standInWord(),
                                    inked(control),
                                    uncovered(control)};
        if (!pressed && uncovered(control))
            pressed = control;
    }
    box = fakes.boxes.shown.size();
    const qsizetype help = fakes.help.shown.size();
    run.before = shown(form, fakes, box, help, target.controls);
    // A control that takes double clicks (a switch) is pressed twice, which does both.
    if (pressed && pressed->hasDoubleClickHandler())
        ChildHands::doubleClick(pressed);
    else if (pressed)
        ChildHands::click(pressed);
    run.after = shown(form, fakes, box, help, target.controls);
    closeAll();

    box = fakes.boxes.shown.size();
    form = screens().show(screen);
    for (; box < fakes.boxes.shown.size(); ++box)
        run.againTitles << fakes.boxes.shown[box].title;
    if (form)
        run.again = start(form, fakes);
    closeAll();
    if (Muziek::player() == &player)
        Muziek::setPlayer(nullptr);
    return run;
}

namespace {

// What the boxes as the screen opened miss of naming the picture, once; empty when they name it.
QString namedAsItOpens(const PressedRun& whole, const PressedRun& damaged, const Target& target) {
    QStringList more = damaged.openTitles;
    for (const QString& title : whole.openTitles)
        more.removeOne(title);
    if (more != QStringList{kZorvali})
        return QStringLiteral("as the screen opens, boxes more: %1").arg(more.join(u", "));
    const QString quoted = QLatin1Char('"') + target.files.first() + QLatin1Char('"');
    const QString said = damaged.openTexts.join(u'\n');
    if (!said.contains(quoted) || !(said.contains(QStringLiteral("ontbreekt of is beschadigd")) ||
                                    said.contains(QStringLiteral("ontbreken of zijn beschadigd"))))
        return QStringLiteral("no box names %1: %2").arg(quoted, said);
    return {};
}

// What "Starten" did otherwise than with whole files: a box more that names the picture, or no
// question where one opened; empty when it did the same.
QString startedAsWhole(const Started& whole, const Started& damaged) {
    if (whole.pressed && !whole.asked)
        return QStringLiteral("with whole files already, no question opens at \"Starten\"");
    if (damaged.texts != whole.texts)
        return QStringLiteral("at \"Starten\", boxes: %1").arg(damaged.texts.join(u'\n'));
    if (damaged.asked != whole.asked)
        return QStringLiteral("at \"Starten\", no question opens");
    return {};
}

// The lines of `shown` that `other` does not show: where two runs differ.
QString linesNotIn(const QString& shown, const QString& other) {
    const QStringList theirs = other.split(u'\n');
    QStringList lines;
    for (const QString& line : shown.split(u'\n'))
        if (!theirs.contains(line))
            lines << line;
    return lines.join(u'\n');
}

} // namespace

QString judgePressed(const PressedRun& whole, const PressedRun& damaged, const Target& target) {
    if (!whole.failure.isEmpty())
        return QStringLiteral("with whole files already: ") + whole.failure;
    if (!damaged.failure.isEmpty())
        return damaged.failure;
    if (const QString unnamed = namedAsItOpens(whole, damaged, target); !unnamed.isEmpty())
        return unnamed;
    if (damaged.againTitles != whole.againTitles)
        return QStringLiteral("opened again, it names it again: %1")
            .arg(damaged.againTitles.join(u", "));
    for (const QString& otherwise : {startedAsWhole(whole.forThePress, damaged.forThePress),
                                     startedAsWhole(whole.again, damaged.again)})
        if (!otherwise.isEmpty())
            return otherwise;
    bool anyOnView = false;
    for (const ControlSeen& was : whole.controls)
        if (!was.picture)
            return QStringLiteral("%1 shows no picture with whole files").arg(was.name);
    for (const ControlSeen& now : damaged.controls) {
        if (!now.standIn || now.word.isEmpty() || !now.inked)
            return QStringLiteral("%1 shows no stand-in with a word").arg(now.name);
        anyOnView = anyOnView || now.onView;
    }
    if (!anyOnView)
        return QStringLiteral("no stand-in comes on view");
    if (whole.after == whole.before)
        return QStringLiteral("a press on the picture does nothing with whole files");
    if (damaged.after != whole.after)
        return QStringLiteral("a press on the stand-in does otherwise:\n%1\nnot\n%2")
            .arg(linesNotIn(damaged.after, whole.after), linesNotIn(whole.after, damaged.after));
    return {};
}

} // namespace Damage
