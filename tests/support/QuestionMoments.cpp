/*
 * Drives an exercise screen through each action after which a question should open, and lists the
 * controls that give an answer away. drive takes its steps in a fixed order, because each one
 * starts from the state the step before it left. The helpers press buttons and click pictures only
 * when those are usable, and let the event loop settle after each.
 */
#include "QuestionMoments.h"

#include "AppFixture.h"
#include "exercises/frame/ExerciseForm.h"
#include "info/InfoForm.h"
#include "screens/ScreenRegistry.h"
#include "ui/ImageControl.h"
#include "ui/TextRooms.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace QuestionMoments {

namespace {

// Visible relative to its own window, so a control counts even while that window is hidden; null
// counts as unusable.
bool usable(const QWidget* w) {
    return w && w->isVisibleTo(w->window()) && w->isEnabled();
}

bool press(QWidget* form, const char* name) {
    auto* button = form->findChild<QAbstractButton*>(QLatin1String(name));
    if (!usable(button))
        return false;
    button->click();
    AppFixture::settle();
    return true;
}

// Unlike press, this also needs the form itself to be visible.
bool clickPicture(QWidget* form, const char* name) {
    auto* picture = form->findChild<ImageControl*>(QLatin1String(name));
    if (!usable(picture) || !form->isVisible())
        return false;
    QTest::mouseClick(picture, Qt::LeftButton);
    AppFixture::settle();
    return true;
}

// Only forms that own a QTimer named tmrTijd count time.
bool countsTime(const ExerciseForm* form) {
    return form->findChild<QTimer*>(QStringLiteral("tmrTijd"));
}

// The seconds run out, one tick at a time.
void timeOut(ExerciseForm* form) {
    // The cap of 1000 ticks ends the loop if the question never closes.
    for (int tick = 0; tick < 1000 && form->questionOpen(); ++tick)
        form->tmrTijd_Timer();
}

// cmdControle is used where it is usable. Otherwise a form that counts time is timed out, and any
// other form records a wrong verdict directly.
void defaultVerdict(ExerciseForm* form) {
    if (press(form, "cmdControle"))
        return;
    if (countsTime(form))
        timeOut(form);
    else
        form->RecordVerdict(false);
}

void defaultNext(ExerciseForm* form) {
    press(form, "cmdVolgende");
}

// The information screen, and its back button (an explanation page's leads on to the next
// page, whose back button comes back).
bool backFromInformation(ExerciseForm* form) {
    if (!clickPicture(form, "imgInfo"))
        return false;
    // At most three pages are followed through imgVerder while the exercise stays hidden. The walk
    // stops when the single visible screen is not an InfoForm or its imgVerder cannot be clicked.
    for (int page = 0; page < 3 && form->isHidden(); ++page) {
        const QStringList shown = AppFixture::visibleScreens();
        auto* info =
            shown.size() == 1 ? qobject_cast<InfoForm*>(screens().find(shown.first())) : nullptr;
        if (!info || !clickPicture(info, "imgVerder"))
            break;
    }
    // True once the information picture was clicked, whatever the walk back reached.
    return true;
}

bool backFromCalculator(ExerciseForm* form) {
    if (!clickPicture(form, "imgRekenen"))
        return false;
    // The calculator is closed where it is registered; the result only says whether the picture
    // could be clicked.
    if (Form* calculator = screens().find(QStringLiteral("frmRekenapparaat")))
        press(calculator, "cmdSluiten2");
    return true;
}

// The settings opened, `inside` done there, "Sluiten" and "Starten".
bool throughSettings(ExerciseForm* form, const std::function<void()>& inside) {
    if (!clickPicture(form, "imgInstellen"))
        return false;
    inside();
    press(form, "cmdInstellen");
    return press(form, "cmdStarten");
}

// Joins lines with a space and collapses runs of white space, so "12\n +  3" becomes "12 + 3".
QString flat(QString text) {
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

QStringList drive(ExerciseForm* form, const Steps& steps,
                  const std::function<void(const QString& moment)>& look) {
    // Steps left empty fall back to the defaults.
    const auto verdict = steps.verdict ? steps.verdict : defaultVerdict;
    const auto next = steps.next ? steps.next : defaultNext;
    QStringList unopened;
    // A moment whose action could not be taken is left out altogether. One that was taken but left
    // no question open is returned.
    auto at = [&](const QString& moment, bool happened) {
        if (!happened)
            return;
        if (form->questionOpen())
            look(moment);
        else
            unopened << moment;
    };
    at(QStringLiteral("the first Starten"), press(form, "cmdStarten"));
    verdict(form);
    next(form);
    // Counted as having happened whether or not the next step could press anything.
    at(QStringLiteral("Volgende"), true);
    at(QStringLiteral("back from the information screen"), backFromInformation(form));
    const bool counts = countsTime(form);
    // A form that counts time is timed out, any other is judged, before the settings round trip
    // reopens a question.
    counts ? timeOut(form) : verdict(form);
    at(counts ? QStringLiteral("a time-out, the settings, Sluiten and Starten")
              : QStringLiteral("a verdict, the settings, Sluiten and Starten"),
       throughSettings(form, [] {}));
    // Only for options with levels; && skips the settings round trip otherwise, so the moment is
    // neither looked at nor reported.
    at(QStringLiteral("a level change"),
       form->options().levels && throughSettings(form, [form] { press(form, "opt2"); }));
    at(QStringLiteral("back from the calculator"), backFromCalculator(form));
    auto* starten = form->findChild<QAbstractButton*>(QStringLiteral("cmdStarten"));
    // Judges, and where Starten is still unusable moves on, until Starten becomes usable at the
    // end of the series; 100 questions cap the loop.
    for (int question = 0; question < 100 && !usable(starten); ++question) {
        verdict(form);
        if (!usable(starten))
            next(form);
    }
    at(QStringLiteral("Starten after a finished series"), press(form, "cmdStarten"));
    return unopened;
}

QStringList answersOnView(const ExerciseForm* form) {
    struct Answer {
        QString text;
        const QWidget* control;
        bool worked; // a solution, which no other text holds
    };
    std::vector<Answer> answers;
    QSet<const QWidget*> questionControls;
    // Texts shown with the question only mark controls for the second pass to skip. Answer and
    // solution texts are flattened, and empty ones are dropped.
    const FileTexts texts = form->openLineTexts();
    for (const FileText& t : texts.items()) {
        if (t.when == FileText::When::WithQuestion)
            questionControls.insert(t.control);
        else if (t.role == BankFields::Role::Answer || t.role == BankFields::Role::Solution)
            if (const QString text = flat(t.text(t.control->font())); !text.isEmpty())
                answers.push_back({text, t.control, t.role == BankFields::Role::Solution});
    }
    // A control is on view only if it would be visible within the form and shows text that is not
    // blank.
    auto onView = [form](const QWidget* w) {
        return w->isVisibleTo(form) && !flat(shownTextOf(w)).isEmpty();
    };
    QStringList found;
    // Each answer control is reported with what it shows now, not with the line's text.
    for (const Answer& a : answers)
        if (onView(a.control))
            found << a.control->objectName() + QStringLiteral(" \"") +
                         flat(shownTextOf(a.control)) + QLatin1Char('"');
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if ((!qobject_cast<const QLabel*>(w) && !qobject_cast<const QAbstractButton*>(w)) ||
            questionControls.contains(w) || !onView(w))
            continue;
        // A bare number may stand anywhere as a count or a score; a worked solution may not.
        const QString shown = flat(shownTextOf(w));
        for (const Answer& a : answers)
            if (a.worked && a.text.size() > 3 && shown.contains(a.text))
                found << w->objectName() + QStringLiteral(" \"") + shown + QLatin1Char('"');
    }
    // An answer control can be found by both passes, and one control can hold several solutions,
    // so duplicates are dropped.
    found.removeDuplicates();
    return found;
}

} // namespace QuestionMoments
