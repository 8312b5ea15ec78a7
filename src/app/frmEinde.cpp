#include "app/frmEinde.h"

#include "platform/Clock.h"
#include "platform/Seams.h"
#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QTimer>
#include <utility>

namespace {
constexpr double kNamePoints = 21.75;
constexpr QRect kNameLine{5400, 6120, 8190, 495}; // the name may run to the window's right edge
constexpr int kTwoLinesHigh = 1035;
constexpr QPoint kClosingPlace{3960, 6600};
constexpr int kGoodbyeMs = 3500;
} // namespace

frmEinde::frmEinde() : Form(QStringLiteral("frmEinde"), 13950, 9075) {
    setCaption(QStringLiteral("  ZORVALI"));
    const QColor red(0xFF, 0, 0);
    imgKat = new ImageControl(this, QStringLiteral("imgKat"));
    imgKat->setGeometry(Twips::rect(4080, 120, 4575, 5775));
    makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Bedankt,  "), {3960, 6240, 1455, 375},
              {15.75, true}, {red});
    lblNaam = makeLabel(this, QStringLiteral("lblNaam"), QStringLiteral("vriendje"), kNameLine,
                        {kNamePoints, true}, {QColor(0, 0, 0xC0)});
    // Each phrase stands on a line of its own (the runs of blanks between them did that once).
    Label1 = makeLabel(
        this, QStringLiteral("Label1"),
        QStringLiteral("Vond je het de moeite waard ?\nFijn zo !\nBedankt voor je moeite en ...\n"
                       "tot een volgende keer !"),
        {kClosingPlace.x(), kClosingPlace.y(), 4815, 1575}, {15.75, true}, {red});
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kGoodbyeMs);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &frmEinde::Timer1_Timer);
}

void frmEinde::Form_Load() {
    imgKat->setPicture(Pictures::fromBeeld(QStringLiteral("kind09.wmf")));
}

// A name too long for its line takes a second one, the closing lines standing that much lower in
// the room below them; only a name too long for two lines gets a smaller font.
void frmEinde::setChildName(const QString& name) {
    const QRect line = kNameLine;
    lblNaam->setText(name);
    lblNaam->setGeometry(Twips::rect(line.x(), line.y(), line.width(), line.height()));
    lblNaam->setFont(fontOf({kNamePoints, true}));
    const bool twoLines = !showsTextWhole(lblNaam);
    if (twoLines)
        lblNaam->resize(lblNaam->width(), Twips::px(kTwoLinesHigh));
    Label1->move(twoLines ? Twips::point(kClosingPlace.x(), line.y() + kTwoLinesHigh)
                          : Twips::point(kClosingPlace.x(), kClosingPlace.y()));
    fitFontToText(lblNaam, kNamePoints);
}

QString frmEinde::childName() const {
    return lblNaam->text();
}

void frmEinde::showGoodbye() {
    showScreen();
    if (const Clock* clock = seams().clock)
        shownAt_ = clock->steadyMsecs();
    waitingForView_ = true;
    Timer1->start(kGoodbyeMs);
}

// The child sees the screen once it is drawn, which may be a moment after it was shown: its time
// counts from then.
void frmEinde::paintEvent(QPaintEvent* event) {
    Form::paintEvent(event);
    if (!std::exchange(waitingForView_, false))
        return;
    if (const Clock* clock = seams().clock)
        shownAt_ = clock->steadyMsecs();
}

qint64 frmEinde::timeLeft() const {
    const Clock* clock = seams().clock;
    return clock ? kGoodbyeMs - (clock->steadyMsecs() - shownAt_) : 0;
}

bool frmEinde::timerRunning() const {
    return Timer1->isActive();
}

// A timer may fire a little early: the program ends only once the screen has been shown for its
// whole time, the timer waiting out what is left.
void frmEinde::Timer1_Timer() {
    Timer1->stop();
    if (const qint64 left = timeLeft(); left > 0) {
        Timer1->start(static_cast<int>(left));
        return;
    }
    if (seams().endProgram)
        seams().endProgram();
}
