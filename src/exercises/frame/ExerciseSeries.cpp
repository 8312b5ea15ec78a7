// The life of a series: reset, "Starten", the questions from the bank, the verdicts and the end.
#include "exercises/frame/ExerciseForm.h"

#include "exercises/frame/CountdownText.h"
#include "exercises/frame/QuestionOrder.h"
#include "exercises/frame/WatchingEyes.h"
#include "platform/DutchNumbers.h"
#include "platform/Paths.h"
#include "platform/RandomSource.h"
#include "platform/Seams.h"
#include "screens/ScreenTable.h"
#include "services/SoundClips.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Hiding and disabling go together, so a hidden button cannot be pressed from the keyboard either;
// a null button, such as cmdControle on a screen without one, is skipped.
void ExerciseForm::showAction(QPushButton* button, bool shown) {
    if (!button)
        return;
    button->setEnabled(shown);
    button->setVisible(shown);
}

void ExerciseForm::addChoiceControls(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        addChoiceControl(control);
}

// The control is held by QPointer, so one deleted later is skipped by setQuestionOpen; it takes
// the current state at once, so a control added while a question is open is enabled straight away.
void ExerciseForm::addChoiceControl(QWidget* control) {
    if (!control)
        return;
    choiceControls_.emplace_back(control);
    control->setEnabled(questionOpen_ && !settingsOpen_);
}

// The one place where a question opens and closes, and with it every choice of the screen.
void ExerciseForm::setQuestionOpen(bool open) {
    questionOpen_ = open;
    // Open settings keep the choices disabled even with a question open; imgInstellen_Click sets
    // settingsOpen_ first and then calls this with false.
    const bool choosing = questionOpen_ && !settingsOpen_;
    for (const QPointer<QWidget>& control : choiceControls_)
        if (control)
            control->setEnabled(choosing);
}

// With keepScore, as CheckEndOfSeries calls it, the finished series' score stays on view while
// everything else returns to the state before "Starten".
void ExerciseForm::ResetExercise(bool keepScore) {
    if (eyes)
        eyes->computeGeometry();
    imgControle->setPicture(Picture());
    img1->setPicture(Pictures::fromBeeld(layout_.decorationPicture));
    txtAantalOef->setText(QString::number(options_.seriesLength));
    if (!keepScore) {
        QuestionsAsked = 0;
        lblMaxScore->setText(QStringLiteral("0"));
        CorrectAnswers = 0;
        lblScore->setText(QStringLiteral("0"));
    }
    SecondsLeft = static_cast<qint16>(timeLimit());
    // writeSeconds writes into lblTijd and lblTijd2 without checking them, so it runs only on
    // screens that built the countdown.
    if (lblTijd)
        writeSeconds(SecondsLeft);
    // "0" here and "1" at "Starten" are what help and pause read to tell whether a series is
    // running.
    txtStart->setText(QStringLiteral("0"));
    setQuestionOpen(false);
    kindReset();
    GoodSound = LoadSoundFile(QStringLiteral("goed.wav"));
    WrongSound = LoadSoundFile(QStringLiteral("fout.wav"));
}

void ExerciseForm::cmdStarten_Click() {
    // The bank path must be chosen before checkBank reads it.
    OpenQuestionBank();
    // The bank is checked whole before anything of the series shows: a bank that gives no
    // question leaves the screen as it was, ready for "Starten".
    if (!checkBank())
        return;
    QuestionsAsked = 0;
    CorrectAnswers = 0;
    lblMaxScore->setText(QStringLiteral("0"));
    lblScore->setText(QStringLiteral("0"));
    txtStart->setText(QStringLiteral("1"));
    ShowTimeLabels();
    RestartCountdown();
    // With no question to ask, "Starten" stays visible.
    if (!LoadQuestion())
        return;
    showAction(cmdStarten, false);
    kindStart();
    answerBoxTakesKeys(false);
}

void ExerciseForm::cmdVolgende_Click() {
    imgControle->hide();
    // The next good line of the bank; a screen without one counts its questions alike.
    CurrentLine = bank_.level1File.isEmpty() ? QuestionOrder::nextLine(CurrentLine, bank_.lastLine)
                                             : checked_.nextGoodAfter(CurrentLine);
    SecondsLeft = static_cast<qint16>(timeLimit());
    if (lblTijd)
        writeSeconds(SecondsLeft);
    // RestartCountdown below stops the timer again when the time limit is off.
    if (tmrTijd)
        tmrTijd->start();
    kindNext();
    ShowTimeLabels();
    RestartCountdown();
    LoadQuestion();
    answerBoxTakesKeys(false);
}

void ExerciseForm::OpenQuestionBank() {
    if (bank_.level1File.isEmpty())
        return; // a screen that makes its own questions reads no bank
    // The start line is drawn only where a random source is provided; otherwise CurrentLine keeps
    // its value.
    if (RandomSource* random = seams().random) {
        random->seedFromClock();
        CurrentLine = QuestionOrder::startLine(random->next(), bank_.a, bank_.b);
    }
    const bool levelOne = DutchNumbers::leadingValue(txtNiveau->text()) == 1;
    // The level-2 file is used only with levels on, txtNiveau not 1 and a level-2 file named; for
    // example, txtNiveau "2" with an empty level2File reads level1File.
    levelTwoBank_ = options_.levels && !levelOne && !bank_.level2File.isEmpty();
    const QString file = levelTwoBank_ ? bank_.level2File : bank_.level1File;
    QuestionBankPath = Paths::underCurrent(QStringLiteral("Data/") + file);
    // A line drawn during a series (a screen that draws one for every question) is a good one.
    if (checked_.path() == QuestionBankPath && checked_.hasGoodLine())
        CurrentLine = checked_.firstGoodFrom(CurrentLine);
}

bool ExerciseForm::LoadQuestion() {
    // The series length is read afresh for each question; CheckEndOfSeries compares the count
    // against it.
    maxAantalOefeningen = static_cast<qint16>(DutchNumbers::leadingValue(txtAantalOef->text()));
    if (bank_.level1File.isEmpty()) {
        // No bank: the screen makes the question itself.
        QuestionFields.clear();
        kindLoadQuestion(QuestionFields);
        setQuestionOpen(true);
        showAction(cmdControle, true);
        showAction(cmdVolgende, false);
        return true;
    }
    CurrentLine = checked_.firstGoodFrom(CurrentLine);
    // firstGoodFrom gives 0 when the checked bank has no good line from here.
    if (CurrentLine == 0)
        return false; // no series started on this bank
    QuestionFields = checked_.fields(CurrentLine);
    // The previous question's verdict texts go before the new question's texts show.
    clearFileTexts(FileText::When::AtVerdict);
    showFileTexts(FileText::When::WithQuestion);
    kindLoadQuestion(QuestionFields);
    kindLoadAnswerKey();
    setQuestionOpen(true);
    showAction(cmdControle, juistShown());
    showAction(cmdVolgende, false);
    return true;
}

BankFields::Rules ExerciseForm::bankRules() const {
    // rules2 applies only to the level-2 bank, and only when it declares something.
    return levelTwoBank_ && !bank_.rules2.empty() ? bank_.rules2 : bank_.rules;
}

BankFields::Rules ExerciseForm::rulesOf(const QString& file) const {
    // A level-2 file with empty rules2 falls through to rules.
    if (file == bank_.level2File && !bank_.rules2.empty())
        return bank_.rules2;
    if (file == bank_.level1File || file == bank_.level2File)
        return bank_.rules;
    return {};
}

void ExerciseForm::RecordVerdict(bool right) {
    // Closing the question before counting it keeps a second click, or a time-out in the same
    // moment, from counting it twice.
    if (!questionOpen_)
        return; // a question is judged once, and only while it is open
    setQuestionOpen(false);
    ++QuestionsAsked;
    lblMaxScore->setText(QString::number(QuestionsAsked));
    if (tmrTijd)
        tmrTijd->stop();
    if (right)
        ++CorrectAnswers;
    lblScore->setText(QString::number(CorrectAnswers));
    kindBeforeMark(right);
    imgControle->setPicture(right ? imgGoed : imgFout);
    imgControle->show();
    if (options_.verdictSounds)
        PlaySoundClip(right ? GoodSound : WrongSound);
    showFileTexts(FileText::When::AtVerdict);
    kindShowSolution();
    showAction(cmdControle, false);
    CheckEndOfSeries();
}

void ExerciseForm::CheckEndOfSeries() {
    // The series ends when the count equals the length; with 10 questions, the 10th verdict shows
    // the message and resets with the score kept. Otherwise "Volgende" appears only if the options
    // allow it.
    if (QuestionsAsked != maxAantalOefeningen) {
        if (options_.volgende)
            showAction(cmdVolgende, true);
        return;
    }
    showAction(cmdVolgende, false);
    showAction(cmdStarten, true);
    const bool toMenu = QLatin1String(entry().next) == QLatin1String("frmMenu");
    showMessage(
        QStringLiteral("De %1 oefeningen werden gemaakt.\r\n").arg(options_.seriesLength) +
            (toMenu ? QStringLiteral("Klik op 'Starten' of keer terug naar het Menu.")
                    : QStringLiteral("Klik op 'Starten' of ga verder naar de volgende oefening.")),
        QStringLiteral("EINDE VAN DE OEFENING !"), BoxIcon::Information);
    ResetExercise(true);
}

bool ExerciseForm::timeLimitOn() const {
    // A screen without the checkbox has no time limit.
    return chkTijd && chkTijd->isChecked();
}

void ExerciseForm::writeSeconds(int seconds) {
    lblTijd2->setText(CountdownText::secondsWord(seconds));
    lblTijd->setText(QString::number(seconds));
}

void ExerciseForm::ShowTimeLabels() {
    if (!lblTijd)
        return;
    const bool on = timeLimitOn();
    lblTijd3->setVisible(on);
    lblTijd->setVisible(on);
    lblTijd2->setVisible(on);
}

// Without a timer there is no countdown and SecondsLeft is left as it is.
void ExerciseForm::RestartCountdown() {
    if (!tmrTijd)
        return;
    SecondsLeft = static_cast<qint16>(timeLimit());
    writeSeconds(SecondsLeft);
    if (timeLimitOn())
        tmrTijd->start();
    else
        tmrTijd->stop();
}

void ExerciseForm::tmrTijd_Timer() {
    if (!questionOpen_) {
        tmrTijd->stop(); // nothing left to count down
        return;
    }
    // With a limit of 3, the ticks show 2, 1 and 0, and the tick that reaches 0 times out the
    // question.
    --SecondsLeft;
    writeSeconds(SecondsLeft);
    if (SecondsLeft > 0)
        return;
    TimeOutAnswer();
}

void ExerciseForm::TimeOutAnswer() {
    // A time-out counts as an asked question and not a right one; it shows "Volgende" whatever the
    // options say, and CheckEndOfSeries hides it again at the series' end.
    if (!questionOpen_)
        return;
    setQuestionOpen(false);
    SecondsLeft = static_cast<qint16>(timeLimit());
    ++QuestionsAsked;
    lblMaxScore->setText(QString::number(QuestionsAsked));
    lblScore->setText(QString::number(CorrectAnswers));
    imgControle->setPicture(imgFout);
    imgControle->show();
    if (options_.timeOutSound)
        PlaySoundClip(WrongSound);
    tmrTijd->stop();
    showFileTexts(FileText::When::AtVerdict);
    kindShowSolution();
    showAction(cmdControle, false);
    showAction(cmdVolgende, true);
    CheckEndOfSeries();
}
