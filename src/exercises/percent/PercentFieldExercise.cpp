#include "exercises/percent/PercentFieldExercise.h"

#include "exercises/percent/PercentLogic.h"
#include "platform/DutchNumbers.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "services/SoundClips.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

PercentFieldExercise::PercentFieldExercise(const ExerciseEntry& entry, const FrameOptions& options,
                                           const FrameLayout& layout, const BankSpec& bank)
    : ExerciseForm(entry, options, layout, bank) {
    txtBeeld = makeHiddenValue(this, QStringLiteral("txtBeeld"), QStringLiteral("1"));
    for (int i = 0; i < 4; ++i)
        txtWoord[i] = makeHiddenValue(this, QStringLiteral("txtWoord%1").arg(i + 1),
                                      QStringLiteral("a%1").arg(i + 1));
    txtActief = makeHiddenValue(this, QStringLiteral("txtActief"), QStringLiteral("0"));
}

void PercentFieldExercise::listenToChoices() {
    for (QLabel* label : lblKeuzeN) {
        listenForClicks(label, this);
        label->setMouseTracking(true);
    }
    addChoiceControls(lblKeuzeN);
}

bool PercentFieldExercise::levelTwo() const {
    return txtNiveau->text() == QLatin1String("2");
}

int PercentFieldExercise::fieldCount() const {
    return static_cast<int>(DutchNumbers::leadingValue(txtBeeld->text()));
}

void PercentFieldExercise::kindReset() {
    txtActief->setText(QStringLiteral("0"));
    lblKeuze->clear();
    for (QLabel* label : lblKeuzeN)
        label->clear();
    lblAntwoord->clear();
    lblKeuze5->hide();
    for (QLabel* label : shownWithChoice)
        label->hide();
    BlipSound = LoadSoundFile(QStringLiteral("blip.wav"));
}

void PercentFieldExercise::kindLoadQuestion(const QStringList& fields) {
    txtBeeld->setText(fields.value(0));
    for (int i = 0; i < 4; ++i)
        txtWoord[i]->setText(fields.value(i + 1));
    ShuffleChoices();
    EnableChoices();
    showField();
}

// Each choice can land on any of the four labels, as the rotation drawn for the question falls,
// and once chosen in lblKeuze: it is measured in every one of them, since the labels of the grid
// differ in width. The right one is the answer, written only at the verdict.
FileTexts PercentFieldExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    for (int field = 1; field <= 4; ++field) {
        for (QLabel* label : lblKeuzeN)
            texts.byTheKind(label, fields.value(field), field, BankFields::Role::Choice);
        texts.byTheKind(lblKeuze, fields.value(field), field, BankFields::Role::Choice);
    }
    texts.atVerdict(lblAntwoord, fields.value(1), 1, BankFields::Role::Choice);
    return texts;
}

void PercentFieldExercise::ShuffleChoices() {
    double draw = 0;
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        draw = random->next();
    }
    ChoiceRotation = PercentLogic::choiceRotation(draw);
    std::array<QString, 4> texts;
    for (int i = 0; i < 4; ++i)
        texts[i] = txtWoord[i]->text();
    const std::array<QString, 4> shown = PercentLogic::rotatedChoices(texts, ChoiceRotation);
    for (int k = 0; k < 4; ++k)
        setFileText(lblKeuzeN[k], shown[k]);
}

// The choices themselves are enabled by the frame as the question opens.
void PercentFieldExercise::EnableChoices() {
    txtActief->setText(QStringLiteral("1"));
}

void PercentFieldExercise::kindNext() {
    lblAntwoord->hide();
    lblAntwoord2->hide();
    for (QLabel* label : shownWithAnswer)
        label->hide();
    txtActief->setText(QStringLiteral("1"));
    lblKeuze->clear();
}

void PercentFieldExercise::ChoiceClicked(int n) {
    if (n < 1 || n > 4)
        return;
    choiceChosen(n);
    PlaySoundClip(BlipSound);
    setFileText(lblKeuze, lblKeuzeN[n - 1]->text());
    // Shown before the verdict: a verdict that ends the series empties the screen after it.
    lblKeuze5->show();
    for (QLabel* label : shownWithChoice)
        label->show();
    if (levelTwo())
        LockChoices();
}

void PercentFieldExercise::LockChoices() {
    for (QLabel* label : lblKeuzeN)
        label->setEnabled(false);
    const bool waiting = txtActief->text() == QLatin1String("1");
    txtActief->setText(QStringLiteral("0"));
    if (waiting)
        CheckChoice();
}

void PercentFieldExercise::CheckChoice() {
    RecordVerdict(lblKeuze->text() == txtWoord[0]->text());
}

void PercentFieldExercise::cmdControle_Click() {
    RecordVerdict(lblKeuze->text() == txtWoord[0]->text());
}

// After every verdict and every time-out: the right text under its heading. At level 2 a
// time-out ends the question as a click does, without a second verdict.
void PercentFieldExercise::kindShowSolution() {
    lblAntwoord->show();
    lblAntwoord2->show();
    for (QLabel* label : shownWithAnswer)
        label->show();
    if (levelTwo())
        txtActief->setText(QStringLiteral("0"));
}

bool PercentFieldExercise::eventFilter(QObject* watched, QEvent* event) {
    for (int k = 0; k < 4; ++k) {
        if (watched != lblKeuzeN[k])
            continue;
        if (event->type() == QEvent::MouseMove)
            choiceHovered(k + 1);
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton &&
                lblKeuzeN[k]->rect().contains(mouse->position().toPoint()))
                ChoiceClicked(k + 1);
        }
        break;
    }
    return ExerciseForm::eventFilter(watched, event);
}
