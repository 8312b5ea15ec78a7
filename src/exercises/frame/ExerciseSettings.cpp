// Settings, levels, help and pause, and the tool bar's other buttons.
#include "exercises/frame/ExerciseForm.h"

#include "calculator/frmRekenapparaat.h"
#include "platform/Cursor.h"
#include "platform/DutchNumbers.h"
#include "platform/HelpViewer.h"
#include "platform/Paths.h"
#include "platform/Seams.h"
#include "screens/Navigation.h"
#include "screens/ScreenTable.h"
#include "services/Muziek.h"
#include "ui/FrameCover.h"
#include "ui/ImageControl.h"
#include "ui/TextMeasure.h"
#include "ui/TextRooms.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {
// Where a control shows something: a label with a text only where its words stand (the lines at
// the top run in boxes across the screen), any other control its whole box.
QRect shownPart(const QWidget* w) {
    // An empty label, or a control other than a label, counts with its whole box; a label with
    // text counts only the ink of its text, in the form's coordinates.
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty())
        return w->geometry();
    const TextRoom room = labelTextRoom(label, label->font());
    return measureText(label->font(), room.rect, room.flags, label->text())
        .ink.translated(label->pos());
}

// The part of the screen where the child works, in screen pixels: every control of the screen,
// shown now or later, but its decoration picture.
QRect workingArea(const QWidget* form, const QWidget* decoration) {
    QRect used;
    // Only direct children count, leaving out the decoration and any separate windows.
    for (const QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != decoration && !w->isWindow())
            used |= shownPart(w);
    return QRect(form->mapToGlobal(used.topLeft()), used.size());
}

QRect screenArea(const QWidget* form) {
    // A screen size given by the cursor seam comes before the real screen's geometry.
    if (const Cursor* cursor = seams().cursor)
        return QRect(QPoint(0, 0), cursor->screenSize());
    return form->screen()->geometry();
}
} // namespace

void ExerciseForm::imgInstellen_Click() {
    if (tmrTijd)
        tmrTijd->stop();
    if (settingsCover_)
        settingsCover_->open({fraInstellen, fraInstellen3});
    // settingsOpen_ is set before setQuestionOpen, so the choice controls end up disabled.
    settingsOpen_ = true;
    setQuestionOpen(false); // a waiting question can no longer be judged
    HideActionButtons();
    kindSettingsOpened();
}

void ExerciseForm::HideActionButtons() {
    for (QPushButton* b : {cmdPauze, cmdStarten, cmdControle, cmdVolgende})
        showAction(b, false);
}

void ExerciseForm::chkTijd_Click() {
    ShowTimeLabels();
}

void ExerciseForm::opt1_Click() {
    // txtNiveau is set first because OpenQuestionBank reads the level from it, and it also draws a
    // new start line.
    opt1->setChecked(true);
    txtNiveau->setText(QStringLiteral("1"));
    OpenQuestionBank();
    kindLevelChosen();
}

void ExerciseForm::opt2_Click() {
    opt2->setChecked(true);
    txtNiveau->setText(QStringLiteral("2"));
    OpenQuestionBank();
    kindLevelChosen();
}

void ExerciseForm::cmdInstellen_Click() {
    if (settingsCover_)
        settingsCover_->close();
    // Closing the settings resets the series and its score, leaving only "Starten" to press.
    settingsOpen_ = false;
    imgControle->hide();
    showAction(cmdStarten, true);
    showAction(cmdControle, false);
    maxAantalOefeningen = static_cast<qint16>(DutchNumbers::leadingValue(txtAantalOef->text()));
    ResetExercise();
}

void ExerciseForm::imgHelp_Click() {
    if (tmrTijd)
        tmrTijd->stop();
    // "Pauze" appears only while a series runs, so the child can restart the countdown the help
    // stopped.
    if (txtStart->text() == QLatin1String("1"))
        showAction(cmdPauze, true);
    if (HelpViewer* help = seams().helpViewer)
        help->showContents(Paths::underApp(QStringLiteral("Data/Zorvali.html")),
                           HelpViewer::placeBeside(workingArea(this, img1), screenArea(this)));
}

void ExerciseForm::cmdPauze_Click() {
    showAction(cmdPauze, false);
    // The countdown resumes from the SecondsLeft it stopped at, and only while a question is open
    // and the settings are closed.
    if (tmrTijd && txtStart->text() == QLatin1String("1") && timeLimitOn() && questionOpen_ &&
        !settingsOpen_)
        tmrTijd->start();
}

void ExerciseForm::imgMuziek_Click() {
    Muziek::ToggleMusic();
}

void ExerciseForm::imgRekenen_Click() {
    showCalculator();
}

void ExerciseForm::imgInfo_Click() {
    Navigation::openInformation(this, entry());
}

void ExerciseForm::imgSpieken_Click() {
    Navigation::openCheatSheet(this, options().cheatSheetCode);
}

void ExerciseForm::imgVerder_Click() {
    const bool levelTwo = DutchNumbers::leadingValue(txtNiveau->text()) == 2;
    // For a score of 7 and a factor of 2, "14" is passed on; with no question asked, "-" is passed
    // instead.
    const int factor = bonusFactor(entry().bonus, timeLimitOn(), levelTwo);
    const long long score = static_cast<long long>(DutchNumbers::leadingValue(lblScore->text()));
    lblScore->setText(QString::number(score * factor));
    if (DutchNumbers::leadingValue(lblMaxScore->text()) == 0)
        lblScore->setText(QStringLiteral("-"));
    Navigation::leaveExercise(this, entry(), lblScore->text());
}
