// The exercise frame's controls and their places.
#include "exercises/frame/ExerciseForm.h"

#include "exercises/frame/FramePictures.h"
#include "exercises/frame/WatchingEyes.h"
#include "screens/ScreenTable.h"
#include "ui/Controls.h"
#include "ui/FrameCover.h"
#include "ui/ImageControl.h"
#include "ui/Phrases.h"
#include "ui/Pictures.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {
// Colours shared by the score, countdown and settings controls.
const QColor kBlue(0, 0, 0xFF);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kRed(0xFF, 0, 0);
const QColor kYellow(0xFF, 0xFF, 0xC0);
// All four action buttons share one place and this size (twips) and lie stacked; which one shows
// decides the action.
constexpr int kActionWidth = 1935;
constexpr int kActionHeight = 735;
} // namespace

ExerciseForm::ExerciseForm(const ExerciseEntry& entry, const FrameOptions& options,
                           const FrameLayout& layout, const BankSpec& bank)
    : Form(QString::fromLatin1(entry.name), 15630, 11175), entry_(entry), options_(options),
      layout_(layout), bank_(bank) {
    setCaption(QString::fromLatin1(entry.caption));
    img1 = new ImageControl(this, QStringLiteral("img1"));
    const QRect d = layout_.decoration;
    img1->setGeometry(Twips::rect(d.x(), d.y(), d.width(), d.height()));

    // Hidden values hold series state as text; `txtNiveau` starts at "1", which `timeLimit` reads
    // as the easy level.
    txtStart = makeHiddenValue(this, QStringLiteral("txtStart"), QStringLiteral("0"));
    txtAantalOef = makeHiddenValue(this, QStringLiteral("txtAantalOef"), QString());
    txtNiveau = makeHiddenValue(this, QStringLiteral("txtNiveau"), QStringLiteral("1"));

    buildScore();
    buildCountdown();
    buildActionButtons();
    buildSettings();
    buildToolBar();
    if (options_.eyes)
        eyes = new WatchingEyes(this, options_.eyesPlace);
}

ExerciseForm::~ExerciseForm() = default;

void ExerciseForm::Form_Load() {
    // The background is set before `ResetExercise`, and the eyes start only after it.
    setBackgroundPicture(FixedFiles::load(FramePictures::kBackground));
    ResetExercise();
    if (eyes)
        eyes->start();
}

int ExerciseForm::timeLimit() const {
    // The second limit applies only when it is positive and the level is not "1". Example: limits
    // 30 and 20, level "2", gives 20; with a second limit of 0 it gives 30.
    if (options_.timeLimitLevel2 > 0 && txtNiveau->text() != QLatin1String("1"))
        return options_.timeLimitLevel2;
    return options_.timeLimit;
}

void ExerciseForm::buildActionButtons() {
    const QPoint at = layout_.actionPlace;
    const QRect place(at.x(), at.y(), kActionWidth, kActionHeight);
    // "Juist ?" exists only on screens that check an answer, so `cmdControle` stays null otherwise
    // and the loops below skip it.
    if (options_.juist) {
        cmdControle = makeButton(this, QStringLiteral("cmdControle"), QStringLiteral("Juist ?"),
                                 place, {18, true}, QColor(0xFF, 0xFF, 0));
        connect(cmdControle, &QPushButton::clicked, this, [this] { cmdControle_Click(); });
    }
    cmdVolgende = makeButton(this, QStringLiteral("cmdVolgende"), QStringLiteral("Volgende"), place,
                             {18, true}, QColor(0, 0xFF, 0));
    cmdPauze = makeButton(this, QStringLiteral("cmdPauze"), QStringLiteral("Verder"), place, {18},
                          QColor(0xFF, 0x80, 0xFF));
    cmdStarten = makeButton(this, QStringLiteral("cmdStarten"), QStringLiteral("Starten"), place,
                            {18, true}, QColor(0, 0xFF, 0));
    connect(cmdVolgende, &QPushButton::clicked, this, &ExerciseForm::cmdVolgende_Click);
    connect(cmdPauze, &QPushButton::clicked, this, &ExerciseForm::cmdPauze_Click);
    connect(cmdStarten, &QPushButton::clicked, this, &ExerciseForm::cmdStarten_Click);
    // The other buttons start hidden; "Starten" stays visible.
    for (QPushButton* b : {cmdControle, cmdVolgende, cmdPauze})
        if (b)
            showAction(b, false);
    stackActionButtons();
    switch (options_.defaultButton) {
    case DefaultAction::Juist:
        setDefaultButton(cmdControle);
        break;
    case DefaultAction::Volgende:
        setDefaultButton(cmdVolgende);
        break;
    case DefaultAction::None:
        break;
    }

    imgGoed = FixedFiles::load(FramePictures::kRightMark);
    imgFout = FixedFiles::load(FramePictures::kWrongMark);
    // The right and wrong marks are loaded once and shown in this 735-twip square at the mark
    // place.
    imgControle = new ImageControl(this, QStringLiteral("imgControle"));
    imgControle->setGeometry(Twips::rect(layout_.markPlace.x(), layout_.markPlace.y(), 735, 735));
}

// "Starten" lies on top everywhere; where "Verder" lies differs per screen.
void ExerciseForm::stackActionButtons() {
    // Buttons are raised bottom first, so the last raised lies on top; absent buttons are skipped.
    std::vector<QPushButton*> bottomUp;
    switch (options_.pause) {
    case PauseStacking::AboveBoth:
        bottomUp = {cmdControle, cmdVolgende, cmdPauze};
        break;
    case PauseStacking::BetweenJuistAndVolgende:
        bottomUp = {cmdVolgende, cmdPauze, cmdControle};
        break;
    case PauseStacking::BeneathBoth:
        bottomUp = {cmdPauze, cmdControle, cmdVolgende};
        break;
    }
    for (QPushButton* b : bottomUp)
        if (b)
            b->raise();
    cmdStarten->raise();
}

// The score's number at the place a screen gives it (a box 615 twips wide), widened 120 twips to
// the left with its right edge kept, so that "10" to "20" read whole at its size.
QRect ExerciseForm::scoreNumberTwips(int left, int top) {
    // Example: left 1800 gives a box from 1680 to 2415, whose right edge matches the 615-wide box
    // at 1800.
    return {left - 120, top, 735, 615};
}

void ExerciseForm::placeScoreNumber(int left, int top) {
    const QRect r = scoreNumberTwips(left, top);
    lblScore->setGeometry(Twips::rect(r.x(), r.y(), r.width(), r.height()));
}

void ExerciseForm::buildScore() {
    const int x = layout_.scorePlace.x();
    const int y = layout_.scorePlace.y();
    lbl1 = makeLabel(this, QStringLiteral("lbl1"), QStringLiteral("JE SCORE IS"), {x, y, 2415, 375},
                     {15.75, true}, {kBlue}, Qt::AlignHCenter | Qt::AlignTop);
    // `buildScore` passes x + 120, so the widened number box starts at x, under "JE SCORE IS", and
    // ends at x + 735, where "op" begins at x + 720.
    lblScore = makeLabel(this, QStringLiteral("lblScore"), QStringLiteral("0"),
                         scoreNumberTwips(x + 120, y + 360), {27.75, true}, {kBlue},
                         Qt::AlignRight | Qt::AlignTop);
    lbl2 =
        makeLabel(this, QStringLiteral("lbl2"), QStringLiteral("op"), {x + 720, y + 360, 975, 615},
                  {24, true}, {kRed}, Qt::AlignHCenter | Qt::AlignTop);
    lblMaxScore = makeLabel(this, QStringLiteral("lblMaxScore"), QStringLiteral("0"),
                            {x + 1680, y + 360, 735, 615}, {27.75, true}, {kBlue});
    declarePhrase({lbl1, lblScore, lbl2, lblMaxScore});
}

void ExerciseForm::buildCountdown() {
    // Without a time limit there are no countdown labels and no timer, so `tmrTijd` stays unset.
    if (options_.timeLimit <= 0)
        return;
    const int top = layout_.countdownTop;
    lblTijd3 = makeLabel(this, QStringLiteral("lblTijd3"), QStringLiteral("Je hebt nog"),
                         {360, top, 1935, 495}, {15.75, true}, {kDarkBlue});
    lblTijd = makeLabel(this, QStringLiteral("lblTijd"), QString::number(options_.timeLimit),
                        {2280, top - 120, 495, 495}, {21.75, true}, {kRed}, Qt::AlignCenter);
    lblTijd2 = makeLabel(this, QStringLiteral("lblTijd2"), QStringLiteral("seconden over"),
                         {2880, top, 2415, 495}, {15.75, true}, {kDarkBlue});
    declarePhrase({lblTijd3, lblTijd, lblTijd2});
    tmrTijd = new QTimer(this);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    // The timer ticks each second but is not started here.
    tmrTijd->setInterval(1000);
    connect(tmrTijd, &QTimer::timeout, this, &ExerciseForm::tmrTijd_Timer);
}

void ExerciseForm::buildSettings() {
    if (!options_.settings)
        return;
    const Colours frameColours{kDarkBlue, kYellow};
    const Colours boxColours{kRed, kYellow};
    QWidget* closeHolder = nullptr;
    if (options_.timeLimit > 0) {
        // With levels, the time frame sits at a fixed place above the levels frame at 6120;
        // otherwise it sits at the screen's settings place.
        const QPoint place = options_.levels ? QPoint(360, 5160) : layout_.settingsPlace;
        fraInstellen = makeFrame(this, QStringLiteral("fraInstellen"),
                                 QStringLiteral("oplossen binnen de tijd ? "),
                                 {place.x(), place.y(), 3735, 975}, {14.25}, frameColours);
        chkTijd = makeCheckBox(fraInstellen, QStringLiteral("chkTijd"),
                               QStringLiteral("%1 seconden").arg(options_.timeLimit),
                               {120, 360, 2415, 420}, {15.75, true}, boxColours);
        chkTijd->setChecked(true);
        connect(chkTijd, &QCheckBox::clicked, this, &ExerciseForm::chkTijd_Click);
        fraInstellen->hide();
        // The close button goes in the levels frame when there is one, else in the time frame.
        if (!options_.levels)
            closeHolder = fraInstellen;
    }
    if (options_.levels) {
        fraInstellen3 = makeFrame(this, QStringLiteral("fraInstellen3"),
                                  QStringLiteral("hoe wil je de oefeningen ? "),
                                  {360, 6120, 3735, 1215}, {14.25}, frameColours);
        // "gemakkelijk" ends where "moeilijk" begins, so that no part of it chooses the other.
        opt1 = makeOption(fraInstellen3, QStringLiteral("opt1"), QStringLiteral("gemakkelijk"),
                          {120, 360, 2175, 360}, {15.75, true}, boxColours);
        opt2 = makeOption(fraInstellen3, QStringLiteral("opt2"), QStringLiteral("moeilijk"),
                          {120, 720, 2175, 390}, {15.75, true}, boxColours);
        opt1->setChecked(true);
        connect(opt1, &QRadioButton::clicked, this, &ExerciseForm::opt1_Click);
        connect(opt2, &QRadioButton::clicked, this, &ExerciseForm::opt2_Click);
        fraInstellen3->hide();
        closeHolder = fraInstellen3;
    }
    // The cover is made whenever settings exist, even when neither frame is made and no close
    // button follows.
    settingsCover_ = new FrameCover(this);
    if (!closeHolder)
        return;
    const QRect closePlace =
        closeHolder == fraInstellen3 ? QRect(2520, 600, 1095, 495) : QRect(2520, 360, 1095, 495);
    cmdInstellen = makeButton(closeHolder, QStringLiteral("cmdInstellen"),
                              QStringLiteral("Sluiten"), closePlace, {15.75}, QColor(0, 0xFF, 0));
    connect(cmdInstellen, &QPushButton::clicked, this, &ExerciseForm::cmdInstellen_Click);
}

namespace {
// A button of the tool bar: whether the screen has it, its name, tip, picture and handler.
struct Tool {
    bool present;
    const char* name;
    const char* toolTip;
    FixedFile icon;
    void (ExerciseForm::*click)();
};

std::vector<Tool> toolsOf(const FrameOptions& options, const ExerciseEntry& entry) {
    using FixedFiles::pressed;
    // On the last exercise, whose next screen is the main menu, the forward tool turns into a
    // back-to-menu tool with its own picture.
    const bool last = QLatin1String(entry.next) == QLatin1String("frmMenu");
    return {
        {true, "imgHelp", "HELP : Uitleg", pressed("Beeld/design/help.png"),
         &ExerciseForm::imgHelp_Click},
        {true, "imgMuziek", "MUZIEK : aan / uit", pressed("Beeld/design/muziek.png"),
         &ExerciseForm::imgMuziek_Click},
        {options.calculator, "imgRekenen", "REKENAPPARAATJE", pressed("Beeld/design/rekenen.png"),
         &ExerciseForm::imgRekenen_Click},
        {options.information, "imgInfo", "INFORMATIE over deze MATEN",
         pressed("Beeld/design/informatie.png"), &ExerciseForm::imgInfo_Click},
        {options.cheatSheetCode != 0, "imgSpieken", "SPIEKEN : een beetje hulp",
         pressed("Beeld/design/spieken.png"), &ExerciseForm::imgSpieken_Click},
        {options.settings, "imgInstellen", "INSTELLINGEN", pressed("Beeld/design/instellingen.png"),
         &ExerciseForm::imgInstellen_Click},
        {true, "imgVerder",
         last ? "TERUG : naar het HOOFDMENU" : "VERDER : naar de VOLGENDE oefening",
         pressed(last ? "Beeld/design/terug.png" : "Beeld/design/verder.png"),
         &ExerciseForm::imgVerder_Click},
    };
}
} // namespace

std::vector<FixedPicture> ExerciseForm::fixedPictures() const {
    // The same `toolsOf` list as `buildToolBar` is used, so exactly the icons shown are among the
    // pictures tested.
    std::vector<FixedFile> files{FramePictures::kBackground, FramePictures::kRightMark,
                                 FramePictures::kWrongMark};
    for (const Tool& t : toolsOf(options_, entry_))
        if (t.present)
            files.push_back(t.icon);
    if (options_.eyes)
        files.insert(files.end(), WatchingEyes::kPictures.begin(), WatchingEyes::kPictures.end());
    files.insert(files.end(), bank_.fixedFiles.begin(), bank_.fixedFiles.end());
    std::vector<FixedPicture> pictures = FixedFiles::picturesOf(files);
    // The decoration is added only when the layout names one, taken from the `Beeld` folder.
    if (!layout_.decorationPicture.isEmpty())
        pictures.push_back(
            FixedFiles::decorationNamed(Pictures::inBeeld(layout_.decorationPicture)));
    return pictures;
}

void ExerciseForm::buildToolBar() {
    const std::vector<Tool> tools = toolsOf(options_, entry_);
    int count = 0;
    for (const Tool& t : tools)
        count += t.present ? 1 : 0;
    auto* shp1 = new ShapeControl(this, QStringLiteral("shp1"));
    // The yellow strip fits the present tools: 720 twips each plus 135. Example: 5 tools give
    // 3735.
    shp1->setGeometry(Twips::rect(360, 7440, 720 * count + 135, 855));
    shp1->setFill(kYellow);
    shp1->setSystemTextBorder();

    int left = layout_.toolBarLeft;
    for (const Tool& t : tools) {
        if (!t.present)
            continue;
        auto* icon = new ImageControl(this, QString::fromLatin1(t.name));
        // Icons are 630 twips square at a 720-twip pitch from the screen's tool bar left.
        icon->setGeometry(Twips::rect(left, 7560, 630, 630));
        icon->setToolTip(QString::fromLatin1(t.toolTip));
        icon->setPressedPicture(FixedFiles::load(t.icon));
        // Each icon calls its tool's member handler on this form.
        connect(icon, &ImageControl::Click, this, t.click);
        toolBar.push_back(icon);
        left += 720;
    }
}
