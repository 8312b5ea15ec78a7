// Screen code: frmTijd3
#include "exercises/time/WeekdayCalendarExercise.h"

#include "exercises/time/MonthCalendar.h"
#include "ui/ControlRoles.h"
#include "ui/Controls.h"
#include "ui/Phrases.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
const QColor kNavy(0, 0, 0x80);
const QColor kDarkBlue(0, 0, 0xC0);
const QColor kDarkRed(0xC0, 0, 0);
const QColor kBrown(0x80, 0, 0);
const QColor kYellow(0xFF, 0xFF, 0);
const QColor kPaleYellow(0xFF, 0xFF, 0xC0);
const char* const kWeekdays[7] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                  "donderdag", "vrijdag", "zaterdag"};

FrameLayout screenLayout() {
    FrameLayout l;
    l.actionPlace = {6600, 2400};
    l.markPlace = {7200, 3360};
    l.decoration = {8880, 1440, 3015, 6255};
    l.decorationPicture = QStringLiteral("kind18.wmf");
    l.settingsPlace = {3840, 7320}; // beside the calendar, not over it
    return l;
}

// Whether a weekday is the caption of one of the seven buttons.
bool isWeekdayButton(const QString& answer) {
    // Captions are compared exactly, so "Zondag" or " zondag" is not a button's weekday.
    for (const char* weekday : kWeekdays)
        if (answer == QLatin1String(weekday))
            return true;
    return false;
}

// The date, then its weekday as a button shows it.
constexpr BankFields::Rule kLineRules[] = {
    BankFields::named("de datum", BankFields::read(0, 0, BankFields::Role::Question)),
    BankFields::composed(1, isWeekdayButton)};

// Where the date may stand, its question mark behind it.
constexpr QRect kDateRoom{6960, 1320, 4440, 375};

// The fixed files are the calendar's two arrow pictures, which MonthCalendar loads when it builds
// its arrows.
BankSpec screenBank() {
    BankSpec b;
    b.level1File = QStringLiteral("tijd4.txt");
    b.a = 15;
    b.b = 2;
    b.lastLine = 25;
    b.rules = kLineRules;
    b.fixedFiles = {MonthCalendar::kBack, MonthCalendar::kOn};
    return b;
}

} // namespace

WeekdayCalendarExercise::WeekdayCalendarExercise(const ExerciseEntry& entry,
                                                 const FrameOptions& options)
    : TimeExercise(entry, options, screenLayout(), screenBank()) {
    const FontSpec text(15.75, true);
    makeLabel(this, QStringLiteral("Label1"),
              QStringLiteral("Je krijgt 20 oefeningen. Lees eerst goed de opgave."),
              {360, 120, 11895, 375}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("Je kunt zoeken door op de knopjes onder 'maand' en 'jaar' te klikken."),
        {360, 480, 11895, 375}, text, {kNavy});
    makeLabel(
        this, QStringLiteral("Label3"),
        QStringLiteral("Klik daarna op de gele knop met de juiste dag en vervolgens op 'Juist ?'."),
        {360, 840, 11895, 375}, text, {kNavy});
    // The calendar lays its controls on this screen, which as QObject parent owns it.
    calendar_ = new MonthCalendar(this);

    // Seven buttons from zondag down: each rounded shape is 720 below the last with its caption
    // 120 lower inside it, so zaterdag's shape starts at 2280 + 6 × 720 = 6600.
    for (int i = 0; i < 7; ++i) {
        auto* shape = new ShapeControl(this, QStringLiteral("shpWeekdag_%1").arg(i),
                                       ShapeControl::Kind::RoundedRectangle);
        shape->setGeometry(Twips::rect(5040, 2280 + 720 * i, 1335, 495));
        shape->setFill(kYellow);
        shape->setBorder(Qt::black, 1);
        QLabel* label = makeLabel(
            this, QStringLiteral("lblWeekdag_%1").arg(i), QString::fromLatin1(kWeekdays[i]),
            {5040, 2400 + 720 * i, 1335, 375}, {12, true}, {kNavy}, Qt::AlignHCenter);
        // Clicks on a caption arrive through eventFilter, which turns a left-button release into
        // lblWeekdag_Click.
        listenForClicks(label, this);
        label->setCursor(Qt::PointingHandCursor);
        shpWeekdag[static_cast<size_t>(i)] = shape;
        lblWeekdag[static_cast<size_t>(i)] = label;
    }
    // The captions are handed to the frame as this screen's choice controls.
    addChoiceControls(lblWeekdag);

    lblVraag2 = makeLabel(this, QStringLiteral("lblVraag2"), QStringLiteral("Dit is de opgave :"),
                          {360, 1320, 2655, 375}, {15.75, true, true}, {kDarkBlue});
    lblVraag3 =
        makeLabel(this, QStringLiteral("lblVraag3"), QStringLiteral("welke weekdag is het op"),
                  {3120, 1320, 3735, 375}, text, {kNavy}, Qt::AlignHCenter);
    // No wrapping, so the date stays on one line whose width placeQuestionMark can measure.
    lblVraag = makeLabel(this, QStringLiteral("lblVraag"), QString(), kDateRoom, text, {kDarkRed});
    lblVraag->setWordWrap(false);
    lblVraag4 = makeLabel(this, QStringLiteral("lblVraag4"), QStringLiteral("?"),
                          {9000, 1200, 375, 375 + 120}, {20.25, true}, {kNavy});
    lblAntwoord2 =
        makeLabel(this, QStringLiteral("lblAntwoord2"), QStringLiteral("Het juiste antwoord is :"),
                  {4320, 7320, 3615, 375}, {15.75, true, true}, {kDarkBlue});
    lblAntwoord3 = makeLabel(this, QStringLiteral("lblAntwoord3"), QString(),
                             {4320, 7800, 3495, 375}, text, {kDarkRed}, Qt::AlignRight);
    lblAntwoord4 = makeLabel(this, QStringLiteral("lblAntwoord4"), QStringLiteral("is een"),
                             {7920, 7800, 975, 375}, text, {kNavy}, Qt::AlignHCenter);
    lblAntwoord = makeLabel(this, QStringLiteral("lblAntwoord"), QString(), {9000, 7800, 1815, 375},
                            text, {kDarkRed});
    // "Het juiste antwoord is : 1 januari 2030 is een dinsdag"
    declarePhrase({lblAntwoord2, lblAntwoord3, lblAntwoord4, lblAntwoord});
    // Hidden values: txtAntwoord holds the chosen weekday, txtWoordA1 the date and txtWoordA2 the
    // expected weekday from the line.
    txtAntwoord = makeHiddenValue(this, QStringLiteral("txtAntwoord"), QString());
    txtWoordA1 = makeHiddenValue(this, QStringLiteral("txtWoordA1"), QString());
    txtWoordA2 = makeHiddenValue(this, QStringLiteral("txtWoordA2"), QString());
    placeCountdown(360, 8520);
    // The score goes to the right of the weekday buttons, which end at 6375.
    placeScore(6480, 4440);
}

// A left-button release on one of the seven captions is taken as its click and consumed; every
// other event goes on to the base filter.
bool WeekdayCalendarExercise::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 7; ++i)
            if (watched == lblWeekdag[static_cast<size_t>(i)]) {
                lblWeekdag_Click(i);
                return true;
            }
    }
    return TimeExercise::eventFilter(watched, event);
}

// Puts every caption back to navy on yellow, so no button looks chosen.
void WeekdayCalendarExercise::ResetWeekdayButtons() {
    for (QLabel* l : lblWeekdag)
        setTextColour(l, kNavy);
    for (ShapeControl* s : shpWeekdag)
        s->setFill(kYellow);
}

// A disabled caption ignores clicks. Otherwise the others are reset first, so only this one shows
// as chosen, and its caption becomes the answer.
void WeekdayCalendarExercise::lblWeekdag_Click(int index) {
    QLabel* label = lblWeekdag[static_cast<size_t>(index)];
    if (!label->isEnabled())
        return;
    ResetWeekdayButtons();
    setChosenColour(label, kBrown);
    shpWeekdag[static_cast<size_t>(index)]->setFill(kPaleYellow);
    txtAntwoord->setText(label->text());
}

// The question mark stands 80 twips behind the date, however long the date is.
void WeekdayCalendarExercise::placeQuestionMark() {
    // The label is shrunk to its text plus two pixels and its right edge turned into twips; at 15
    // twips a pixel, a label at 464 pixels with 200 pixels of text ends at 666 pixels, which is
    // 9990 twips, so the mark goes to 10070.
    const int width = QFontMetrics(lblVraag->font()).horizontalAdvance(lblVraag->text()) + 2;
    lblVraag->resize(width, lblVraag->height());
    const int endTwips = (lblVraag->x() + width) * Twips::perPixel;
    lblVraag4->move(Twips::px(endTwips + 80), lblVraag4->y());
}

void WeekdayCalendarExercise::kindReset() {
    for (QLabel* l : {lblVraag, lblVraag2, lblVraag3, lblVraag4, lblAntwoord, lblAntwoord2,
                      lblAntwoord3, lblAntwoord4})
        l->hide();
    txtAntwoord->clear();
    // Each reset puts the calendar back on today.
    calendar_->setUp();
    ResetWeekdayButtons();
}

void WeekdayCalendarExercise::kindLoadQuestion(const QStringList& fields) {
    txtWoordA1->setText(fields.value(0));
    txtWoordA2->setText(fields.value(1));
    // The mark is placed on load and again in kindStart, so it follows whatever date the label
    // holds at either point.
    placeQuestionMark();
}

// The date asked, and at the verdict the date again with its weekday.
FileTexts WeekdayCalendarExercise::kindFileTexts(const QStringList& fields) const {
    FileTexts texts;
    // The date is fitted within kDateRoom, the room the label was made with, and shown again at
    // the verdict beside the weekday from field 1.
    texts.questionWithin(lblVraag, kDateRoom, fields.value(0), 0);
    texts.atVerdict(lblAntwoord3, fields.value(0), 0, BankFields::Role::Question);
    texts.atVerdict(lblAntwoord, fields.value(1), 1, BankFields::Role::Answer);
    return texts;
}

void WeekdayCalendarExercise::kindStart() {
    for (QLabel* l : {lblVraag, lblVraag2, lblVraag3, lblVraag4})
        l->show();
    placeQuestionMark();
}

void WeekdayCalendarExercise::kindNext() {
    // The chosen day is cleared, so a new question has no answer until a button is pressed.
    txtAntwoord->clear();
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3, lblAntwoord4})
        l->hide();
    ResetWeekdayButtons();
}

void WeekdayCalendarExercise::kindShowSolution() {
    for (QLabel* l : {lblAntwoord, lblAntwoord2, lblAntwoord3, lblAntwoord4})
        l->show();
}

// Does nothing while no question is open; otherwise the chosen caption must equal the line's
// weekday exactly, and with no button pressed the empty answer is wrong whenever the line gives a
// weekday.
void WeekdayCalendarExercise::cmdControle_Click() {
    if (!questionOpen())
        return;
    RecordVerdict(txtAntwoord->text() == txtWoordA2->text());
}
