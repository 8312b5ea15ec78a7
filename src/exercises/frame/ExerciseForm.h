#pragma once
#include "exercises/frame/CheckedBank.h"
#include "exercises/frame/FileTexts.h"
#include "exercises/frame/LineFiles.h"
#include "platform/BankFields.h"
#include "platform/Picture.h"
#include "screens/FrameOptions.h"
#include "ui/Controls.h"
#include "ui/FixedFiles.h"
#include "ui/Form.h"

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <initializer_list>
#include <vector>

struct ExerciseEntry;
class ImageControl;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class FrameCover;
class ShapeControl;
class WatchingEyes;

// Where a screen puts the frame's own controls (twips); the rest of the frame is the same on
// every screen.
struct FrameLayout {
    QPoint actionPlace{1560, 3600};  // "Starten", "Juist ?", "Volgende" and "Verder"
    QPoint markPlace{3720, 3600};    // the right-or-wrong mark
    int countdownTop = 3120;         // "Je hebt nog" and "seconden over"; the number 120 higher
    QPoint scorePlace{1320, 6240};   // "JE SCORE IS", with the numbers beneath it
    QPoint settingsPlace{360, 6360}; // the time-limit frame, on screens without levels
    QRect decoration{6600, 0, 5295, 8175};
    QString decorationPicture; // in Beeld
    int toolBarLeft = 480;
};

// The question bank of a screen: its file (or a pair for the two levels) in Data below the
// current directory, the start draw A and B, and the last line used W.
struct BankSpec {
    QString level1File;
    QString level2File; // empty on screens without levels
    int a = 15;
    int b = 2;
    int lastLine = 25;
    int fields = 0;           // the fields every line must hold
    BankFields::Rules rules;  // what the fields of a line hold
    BankFields::Rules rules2; // the same for the level-2 file, where it differs
    // Every file a line makes the screen read, of the bank and of the lists it leads to: a line
    // whose file that is part of the question cannot be shown is refused with the bank.
    LineFileRow lineFiles = {};
    // Every picture of the screen's own that no line names, each with its part: the screen
    // shows it from here, and one that is part of the question is checked at "Starten".
    FixedFileRow fixedFiles = {};
};

// Pictures of a screen's own (not a line's) that are part of the question and cannot be shown:
// their names with their folder ("Beeld6/1cv.gif"), and what that means for the child.
struct UnseenPictures {
    QStringList names;
    QString consequence; // "Dat geld komt niet op het scherm en je kunt er niet mee betalen."
};

// What every exercise screen shares: the action buttons, the score, the right-or-wrong mark,
// the countdown, the settings and levels, help and pause, the tool bar, the eyes, the question
// bank and leaving with the score. An exercise kind derives from it and fills in its shares.
class ExerciseForm : public Form {
    Q_OBJECT
  public:
    ExerciseForm(const ExerciseEntry& entry, const FrameOptions& options, const FrameLayout& layout,
                 const BankSpec& bank);
    ~ExerciseForm() override;
    void Form_Load() override;

    // The series.
    void ResetExercise(bool keepScore = false);
    void cmdStarten_Click();
    void cmdVolgende_Click();
    void RecordVerdict(bool right);
    void CheckEndOfSeries();
    void OpenQuestionBank();
    bool LoadQuestion();

    // The countdown.
    void ShowTimeLabels();
    void RestartCountdown();
    void tmrTijd_Timer();
    void TimeOutAnswer();

    // Settings, levels, help and pause.
    void imgInstellen_Click();
    void HideActionButtons();
    void chkTijd_Click();
    void opt1_Click();
    void opt2_Click();
    void cmdInstellen_Click();
    void imgHelp_Click();
    void cmdPauze_Click();

    // The tool bar.
    void imgMuziek_Click();
    void imgRekenen_Click();
    void imgInfo_Click();
    void imgSpieken_Click();
    void imgVerder_Click();

    const FrameOptions& options() const { return options_; }
    const ExerciseEntry& entry() const { return entry_; }
    int questionsAsked() const { return QuestionsAsked; }
    int correctAnswers() const { return CorrectAnswers; }
    int secondsLeft() const { return SecondsLeft; }
    int currentLine() const { return CurrentLine; }
    QString questionBankPath() const { return QuestionBankPath; }
    const CheckedBank& checkedBank() const { return checked_; }
    // The texts of the open question's line, and when each comes on view.
    FileTexts openLineTexts() const { return kindFileTexts(QuestionFields); }
    const BankSpec& bankSpec() const { return bank_; }
    // How many characters the yellow answer box of the typed drills takes.
    static constexpr int kAnswerBoxLength = 7;
    // The files of the Data folder that the kind reads beside its bank.
    virtual QStringList otherDataFiles() const { return {}; }
    // The files the screen reads that no line names, each below the application folder or the
    // current directory ("Data/lengte2a.txt", "Beeld/kind04.wmf"): its banks and other files of
    // Data, and its fixed pictures; beside them only the clips that every screen has.
    QStringList fixedFiles() const;
    // The pictures the screen reads that no line names, each with its part: the frame's own (its
    // background, the marks, the tool bar, the eyes), the drawing beside the questions and those
    // the screen's row states.
    std::vector<FixedPicture> fixedPictures() const override;
    // What the fields of a line of `file` hold, for the bank and for the other files the kind
    // reads; nothing declared for a file the screen does not read.
    virtual BankFields::Rules rulesOf(const QString& file) const;
    bool questionOpen() const { return questionOpen_; }
    int timeLimit() const;
    // The box the child types the answer into (the first of the kind's answer boxes), or null
    // on a screen where the child types nothing.
    QLineEdit* answerBox() const;
    // How many boxes the child types the answer into.
    int answerBoxCount() const { return int(answerBoxes_.size()); }

  protected:
    // The exercise kind's shares of the frame's steps. "Juist ?" is the kind's to judge.
    virtual void cmdControle_Click() {}
    virtual void kindReset() {}
    virtual void kindLoadQuestion(const QStringList& fields) { Q_UNUSED(fields); }
    virtual void kindStart() {}
    virtual void kindNext() {}
    virtual void kindShowSolution() {}
    // Between counting a judged question and showing its mark: what the child must read first.
    virtual void kindBeforeMark(bool right) { Q_UNUSED(right); }
    // Whether "Juist ?" comes with an open question; screens whose harder level judges the
    // click itself keep it away there.
    virtual bool juistShown() const { return true; }
    // The texts a line puts on the screen, from its fields alone: the frame measures them when
    // the series starts and shows them at their moment (see FileTexts).
    virtual FileTexts kindFileTexts(const QStringList& fields) const {
        Q_UNUSED(fields);
        return {};
    }
    // What the kind reads beside the bank, line for line, checked with it when the series
    // starts: a line whose partner is broken is refused in `bank`.
    virtual void kindCheckBank(CheckedBank& bank) { Q_UNUSED(bank); }
    // The kind's own pictures that cannot be shown, as its bank check last found them: named
    // once in a run, heading the bank's one message.
    virtual UnseenPictures kindUnseenPictures() const { return {}; }
    // A kind that makes its own questions, at "Starten": whether it can ask one, and what the
    // one message must say of it (empty: nothing). When it cannot ask, the screen stays ready for
    // "Starten".
    struct OwnQuestions {
        bool canAsk = true;
        QString message; // whole, "Vraag je juf of meester om hulp." included
    };
    virtual OwnQuestions kindCanAsk() { return {}; }
    // The picture that field `field` of a line names, as the row states it (of the lines of
    // `list`, or of the bank); empty where the field names none or it cannot be shown.
    Picture linePicture(int field, const QStringList& fields, const char* list = nullptr) const;
    // Refuses in `bank` (the bank, or the list of that name) every good line one of whose files
    // that are part of the question cannot be shown, naming it.
    void refuseLinesWithoutFiles(CheckedBank& bank, const char* list = nullptr) const;
    // A second bank read beside the question, line for line: the kind takes its line of the
    // open question, good since the series started (kindCheckBank).
    virtual void kindLoadAnswerKey() {}
    // The settings were opened: anything the kind keeps running stops here.
    virtual void kindSettingsOpened() {}
    // After "gemakkelijk" or "moeilijk" was chosen in the settings.
    virtual void kindLevelChosen() {}
    // Puts the score's number at a screen's own place for it (left and top of its box).
    void placeScoreNumber(int left, int top);
    // A text in a label as wide as its text: fitted within `twips`, the room the label may
    // take, and the label then as wide as the text.
    static void showFileTextWithin(QLabel* label, const QRect& twips, const QString& text);

    QStringList QuestionFields;
    // A kind whose questions wait on the screen until the child picks one (the conversion
    // grid) opens the picked one itself; nothing opens while the settings are open.
    void openQuestion();

    // The kind's choice controls: whatever a click, drag or key on them chooses counts only
    // while a question is open, so they are enabled only then. Before "Starten", after the
    // verdict or the time-out and while the settings are open they are disabled: greyed, and
    // deaf to the mouse. A kind that locks a choice while its question is open may disable it
    // itself; the next question enables it again.
    void addChoiceControls(std::initializer_list<QWidget*> controls);
    template <class Controls> void addChoiceControls(const Controls& controls) {
        for (QWidget* control : controls)
            addChoiceControl(control);
    }

    // The boxes the child types the answer into, the answer box first. Whenever a question
    // opens the answer box has the keys, and whenever the window comes back while a question is
    // open, unless they are still in one of these boxes (the child was typing there).
    void addAnswerBoxes(std::initializer_list<QLineEdit*> boxes);
    void changeEvent(QEvent* event) override;

    // The frame's controls, under their own names.
    QPushButton* cmdStarten;
    QPushButton* cmdControle = nullptr;
    QPushButton* cmdVolgende;
    QPushButton* cmdPauze;
    ImageControl* imgControle;
    ImageControl* img1;
    QLabel* lbl1;
    QLabel* lblScore;
    QLabel* lbl2;
    QLabel* lblMaxScore;
    QGroupBox* fraInstellen = nullptr;
    QCheckBox* chkTijd = nullptr;
    QGroupBox* fraInstellen3 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;
    QPushButton* cmdInstellen = nullptr;
    QTimer* tmrTijd = nullptr;
    QLabel* lblTijd3 = nullptr;
    QLabel* lblTijd = nullptr;
    QLabel* lblTijd2 = nullptr;
    QLineEdit* txtStart;
    QLineEdit* txtAantalOef;
    QLineEdit* txtNiveau;
    WatchingEyes* eyes = nullptr;
    std::vector<ImageControl*> toolBar;

  private:
    void buildActionButtons();
    void buildScore();
    void buildCountdown();
    void buildSettings();
    void buildToolBar();
    void showAction(QPushButton* button, bool shown);
    static QRect scoreNumberTwips(int left, int top);
    void stackActionButtons();
    void writeSeconds(int seconds);
    bool timeLimitOn() const;
    void setQuestionOpen(bool open);
    // The bank of the series, checked whole; false, with one message, when it gives no question.
    bool checkBank();
    // What the box says of the pictures that are part of the question and cannot be shown:
    // the fixed ones and the kind's own (`kinds`), each named once in a run, or (`onlyNew` false,
    // when nothing can be asked) every one of them again.
    static QString unseenPicturesWords(const std::vector<FixedPicture>& unseenFixed,
                                       const UnseenPictures& kinds, bool onlyNew);
    // The fixed pictures that are part of the question and do not decode whole.
    std::vector<FixedPicture> unseenFixedPictures() const;
    BankFields::Rules bankRules() const;
    // The first text of the line that its control cannot show whole, measured, never shown.
    std::optional<LineFault> textFault(const QString& file, int line,
                                       const QStringList& fields) const;
    // Shows the texts of the open question's line that come on view at `when`.
    void showFileTexts(FileText::When when);
    void clearFileTexts(FileText::When when);
    void addChoiceControl(QWidget* control);
    // Gives the answer box the keys while a question is open and the box can be typed into;
    // with `keepBoxInUse`, the box the child was typing in takes them, else the first does.
    void answerBoxTakesKeys(bool keepBoxInUse);

    const ExerciseEntry& entry_;
    const FrameOptions& options_;
    FrameLayout layout_;
    BankSpec bank_;

    qint16 QuestionsAsked = 0;
    qint16 CorrectAnswers = 0;
    qint16 maxAantalOefeningen = 0;
    qint16 SecondsLeft = 0;
    int CurrentLine = 1;
    QString QuestionBankPath;
    CheckedBank checked_; // the bank of the series, read and checked at "Starten"
    bool levelTwoBank_ = false;
    Picture imgGoed; // the right and the wrong mark, loaded with the screen
    Picture imgFout;
    QByteArray GoodSound;
    QByteArray WrongSound;
    bool questionOpen_ = false;
    bool settingsOpen_ = false;
    FrameCover* settingsCover_ = nullptr; // keeps from view the texts the open settings would cut
    std::vector<QPointer<QWidget>> choiceControls_;
    std::vector<QPointer<QLineEdit>> answerBoxes_;
    // The answer box the child is typing in: the first as a question opens, then the one the
    // child clicked in or moved to with Tab.
    QPointer<QLineEdit> boxInUse_;
};
