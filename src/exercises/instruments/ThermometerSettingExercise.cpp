// Screen code: frmTemperatuur1
#include "exercises/instruments/ThermometerSettingExercise.h"

#include "exercises/instruments/InstrumentLayout.h"
#include "exercises/instruments/ThermometerTable.h"
#include "exercises/instruments/Thermometers.h"
#include "platform/Paths.h"
#include "services/SoundClips.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/MessageBox.h"
#include "ui/Pictures.h"
#include "ui/PressedFace.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {1200, 5280};
    l.markPlace = {1800, 4440};
    l.decoration = {7440, 960, 4575, 7215};
    l.decorationPicture = QStringLiteral("kind12.wmf");
    return l;
}

// The question, the temperature for the message, the index whose picture shows it.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::read(0, 0, BankFields::Role::Question),
    BankFields::as(BankFields::Role::Solution, BankFields::text(1, 1)),
    BankFields::as(BankFields::Role::Answer,
                   BankFields::integer(2, 0, ThermometerTable::kHighestIndex))};

// The thermometer the line asks for, named by its number.
constexpr LineFile kLineFiles[] = {LineFiles::numbered(
    2, ThermometerSettingExercise::kSettingPictures.pattern, 0, ThermometerTable::kHighestIndex)};

BankSpec bank() {
    BankSpec b;
    b.lineFiles = kLineFiles;
    b.fixedFiles = {ThermometerSettingExercise::kSettingPictures,
                    ThermometerSettingExercise::kArrowUp, ThermometerSettingExercise::kArrowDown,
                    ThermometerSettingExercise::kHoliday};
    b.level1File = QStringLiteral("temperatuur3.txt");
    b.a = 15;
    b.b = 2;
    b.lastLine = 25;
    b.fields = 3;
    b.rules = kLineRules;
    return b;
}

// The scale beside the thermometer: label text, label left and width, and the line's height.
struct ScaleMark {
    const char* text;
    int left;
    int top;
    int width;
    int lineY;
};
constexpr ScaleMark kScale[] = {
    {"45 °C", 6480, 1125, 855, 1320},  {"40 °C", 6480, 1620, 855, 1800},
    {"35 °C", 6480, 2100, 855, 2280},  {"30 °C", 6480, 2595, 855, 2775},
    {"25 °C", 6480, 3075, 855, 3255},  {"20 °C", 6480, 3555, 855, 3735},
    {"15 °C", 6480, 4080, 855, 4245},  {"10 °C", 6480, 4560, 855, 4725},
    {"5 °C", 6480, 5040, 855, 5205},   {"0 °C", 6600, 5520, 735, 5700},
    {"-5 °C", 6480, 6000, 855, 6195},  {"-10 °C", 6360, 6480, 975, 6705},
    {"-15 °C", 6360, 6960, 975, 7185},
};
// The names the labels and lines carry, in the order of kScale.
constexpr int kLabelNumbers[] = {15, 14, 13, 12, 11, 10, 9, 8, 7, 3, 4, 5, 6};
constexpr int kLineNumbers[] = {13, 12, 11, 10, 9, 8, 7, 6, 5, 1, 2, 3, 4};
} // namespace

ThermometerSettingExercise::ThermometerSettingExercise(const ExerciseEntry& entry,
                                                       const FrameOptions& options)
    : ExerciseForm(entry, options, screenLayout(), bank()) {
    placeControl(lbl1, {1080, 6240, 2175, 375});
    placeScoreNumber(1080, 6600);
    placeControl(lbl2, {1680, 6600, 975, 615});
    placeControl(lblMaxScore, {2640, 6600, 735, 615});
    buildInstructions();
    buildQuestion();
    buildScale();

    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"),
                                  QString::number(ThermometerTable::kStartIndex));
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    txtWoordB1 = makeHiddenValue(this, QStringLiteral("txtWoordB1"), QString());
    tmrBewegen = new QTimer(this);
    tmrBewegen->setObjectName(QStringLiteral("tmrBewegen"));
    tmrBewegen->setInterval(100);
    connect(tmrBewegen, &QTimer::timeout, this, &ThermometerSettingExercise::tmrBewegen_Timer);
}

void ThermometerSettingExercise::buildInstructions() {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label2"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 495}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Gebruik de pijltjes (omhoog of omlaag) tot je de juiste temperatuur hebt,"),
        {360, 480, 10935, 495}, text, {kNavy});
    makeLabel(this, QStringLiteral("Label16"), QStringLiteral("en dan op de knop 'Juist ?'."),
              {360, 840, 5055, 495}, text, {kNavy});
}

void ThermometerSettingExercise::buildQuestion() {
    img02 = new ImageControl(this, QStringLiteral("img02"));
    placeControl(img02, {360, 1320, 4095, 3735});
    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1440, 2775, 495}, {15.75, true, true}, {kDarkBlue});
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), {360, 1800, 4575, 735},
                         {15.75, true}, {kDarkRed});
    lblVraag->setWordWrap(true);
    shp01 = new ShapeControl(this, QStringLiteral("shp01"));
    placeControl(shp01, {1680, 2760, 975, 1335});
    shp01->setFill(QColor(0xE0, 0xE0, 0xE0));
    shp01->setBorder(kDarkRed, 5);
    imgB1 = new ImageControl(this, QStringLiteral("imgB1"));
    placeControl(imgB1, {1920, 3000, 465, 435});
    imgB1->setPressedPicture(FixedFiles::load(kArrowUp),
                             PressedFace::arrowWord(PressedFace::Arrow::Up));
    imgO1 = new ImageControl(this, QStringLiteral("imgO1"));
    placeControl(imgO1, {1920, 3480, 465, 435});
    imgO1->setPressedPicture(FixedFiles::load(kArrowDown),
                             PressedFace::arrowWord(PressedFace::Arrow::Down));
    for (ImageControl* arrow : {imgB1, imgO1})
        listenForClicks(arrow, this);
    addChoiceControls({imgB1, imgO1});
}

void ThermometerSettingExercise::buildScale() {
    imgTemp1 = new ImageControl(this, QStringLiteral("imgTemp1"));
    placeControl(imgTemp1, {4920, 960, 1215, 6975});
    for (int i = 0; i < int(std::size(kScale)); ++i) {
        const ScaleMark& m = kScale[i];
        makeLabel(this, QStringLiteral("Label%1").arg(kLabelNumbers[i]), QString::fromUtf8(m.text),
                  {m.left, m.top, m.width, 375}, {15.75, true}, {kNavy},
                  Qt::AlignRight | Qt::AlignTop);
        auto* line = new LineControl(this, QStringLiteral("Line%1").arg(kLineNumbers[i]), 6000,
                                     m.lineY, 6360, m.lineY, Qt::black, 2);
        line->raise(); // over the thermometer's right edge
    }
}

void ThermometerSettingExercise::kindReset() {
    img02->setPicture(FixedFiles::load(kHoliday));
    txtAntwoord->setText(QString::number(ThermometerTable::kStartIndex));
    ShowThermometerPicture();
    for (QWidget* w :
         {static_cast<QWidget*>(shp01), static_cast<QWidget*>(imgB1), static_cast<QWidget*>(imgO1)})
        w->hide();
    img02->show();
    lblVraag->clear();
    lblVraag2->hide();
    imgControle->hide();
    ClickSound = LoadSoundFile(QStringLiteral("klik.wav"));
}

void ThermometerSettingExercise::kindLoadQuestion(const QStringList& fields) {
    txtWoordA1->setText(fields.value(0));
    txtWoordA2->setText(fields.value(1));
    txtWoordB1->setText(fields.value(2));
    openOnAShownStand();
}

// A question opens on a thermometer the child sees: where the stand it would open on cannot be
// shown (the start stand 0 °C, say), on the nearest that can. "Juist ?" then judges what is on
// view, and the arrows go on from there.
void ThermometerSettingExercise::openOnAShownStand() {
    txtAntwoord->setText(Thermometers::nearestShownIndex(txtAntwoord->text(), standShown));
    ShowThermometerPicture();
}

// The temperature of the message after a miss is no label's: a message box takes any length.
FileTexts ThermometerSettingExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    texts.question(lblVraag, fields.value(0), 0);
    return texts;
}

void ThermometerSettingExercise::kindStart() {
    for (QWidget* w :
         {static_cast<QWidget*>(lblVraag), static_cast<QWidget*>(lblVraag2),
          static_cast<QWidget*>(shp01), static_cast<QWidget*>(imgB1), static_cast<QWidget*>(imgO1)})
        w->show();
    img02->hide();
}

void ThermometerSettingExercise::imgB1_MouseDown() {
    MovingDown = false;
    MovingUp = true;
    startMoving();
}

void ThermometerSettingExercise::imgO1_MouseDown() {
    MovingUp = false;
    MovingDown = true;
    startMoving();
}

// A press steps once at once, then at every tick while the arrow is held: a quick click is one
// step. The ticks count from the end of that first step.
void ThermometerSettingExercise::startMoving() {
    tmrBewegen_Timer();
    if (questionOpen())
        tmrBewegen->start();
}

void ThermometerSettingExercise::arrow_MouseUp() {
    tmrBewegen->stop();
}

// A held arrow moves the thermometer only while the question is open.
void ThermometerSettingExercise::tmrBewegen_Timer() {
    if (!questionOpen()) {
        tmrBewegen->stop();
        return;
    }
    if (MovingUp)
        step(1);
    if (MovingDown)
        step(-1);
}

// One step to the next thermometer that can be shown: the child never sets one it cannot see.
void ThermometerSettingExercise::step(int direction) {
    PlaySoundClip(ClickSound);
    txtAntwoord->setText(Thermometers::stepIndex(txtAntwoord->text(), direction, standShown));
    ShowThermometerPicture();
}

bool ThermometerSettingExercise::standShown(int index) {
    return Pictures::readable(Paths::underApp(FixedFiles::nameOf(kSettingPictures, index)));
}

void ThermometerSettingExercise::ShowThermometerPicture() {
    if (const std::optional<int> index = Thermometers::settingIndex(txtAntwoord->text()))
        imgTemp1->setPicture(FixedFiles::load(kSettingPictures, *index));
}

void ThermometerSettingExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    RecordVerdict(txtAntwoord->text() == txtWoordB1->text());
}

// A wrong answer is counted first; its message comes before the mark and the sound.
void ThermometerSettingExercise::kindBeforeMark(bool right) {
    if (!right)
        showMessage(QStringLiteral("Sorry ! Je moest ") + txtWoordA2->text() +
                        QStringLiteral(" °C aanduiden !"),
                    QStringLiteral("Oeps ! Een foutje !"), BoxIcon::Warning);
}

// Any mouse button pressed on an arrow moves the thermometer until that button is released,
// wherever the pointer is by then.
bool ThermometerSettingExercise::eventFilter(QObject* watched, QEvent* event) {
    if (watched == imgB1 || watched == imgO1) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            if (watched == imgB1)
                imgB1_MouseDown();
            else
                imgO1_MouseDown();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            arrow_MouseUp();
            return true;
        }
    }
    return ExerciseForm::eventFilter(watched, event);
}
