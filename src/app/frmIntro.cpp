#include "app/frmIntro.h"

#include "screens/ScreenRegistry.h"
#include "ui/Controls.h"
#include "ui/ImageControl.h"
#include "ui/Pictures.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWindow>

frmIntro::frmIntro() : Form(QStringLiteral("frmIntro"), 7110, 5145, Placement::Centred) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    const QColor grey(0xE0, 0xE0, 0xE0);
    const QColor blue(0, 0, 0xFF);
    const QColor red(0xFF, 0, 0);

    // A frame without a caption: an etched border round the screen's own grey, on which its
    // labels lie unseen (a group box's style would tint its ground darker than theirs).
    auto* FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setGeometry(Twips::rect(240, 240, 6600, 4650));
    FrameIntro->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QPalette ground = FrameIntro->palette();
    ground.setColor(QPalette::Window, grey);
    FrameIntro->setPalette(ground);
    FrameIntro->setAutoFillBackground(true);
    imgZiobra = new ImageControl(FrameIntro, QStringLiteral("imgZiobra"));
    imgZiobra->setGeometry(Twips::rect(120, 240, 3495, 2175));
    makeLabel(FrameIntro, QStringLiteral("Label3"), QStringLiteral("Zorvali"),
              {3960, 240, 2400, 765}, {32.25, true}, {red, grey}, Qt::AlignCenter);
    makeLabel(FrameIntro, QStringLiteral("lblVersion"), QStringLiteral("Versie 1.0"),
              {4560, 1800, 1125, 285}, {12, true}, {blue, grey}, Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(FrameIntro, QStringLiteral("lblIntro3"),
              QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO ZIBORA\" "
                             "VOOR MEER UITLEG."),
              {600, 3240, 5055, 615}, {9.75, true}, {blue, grey}, Qt::AlignHCenter | Qt::AlignTop);
    makeLabel(FrameIntro, QStringLiteral("lblWemo"),
              QStringLiteral("Met dank aan : alle leerkrachten, ouders en kinderen die Zorvali "
                             "uitproberen, verbeteren en vrij verder geven."),
              {240, 3840, 5655, 615}, {9.75, true}, {red, grey});

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &frmIntro::Timer1_Timer);
}

void frmIntro::Form_Load() {
    imgZiobra->setPicture(Pictures::design(QStringLiteral("logo.png")));
    Timer1->start();
}

void frmIntro::Timer1_Timer() {
    Timer1->stop();
    // The menu comes before this screen goes, so that the desktop never shows between the two:
    // this screen goes once the menu is on view, which a window manager grants a while after the
    // menu is shown.
    const Form* menu = screens().show(QStringLiteral("frmMenu"));
    QWindow* shown = menu && menu->isVisible() ? menu->windowHandle() : nullptr;
    if (!shown || shown->isExposed()) {
        closeScreen();
        return;
    }
    shown->installEventFilter(this);
}

bool frmIntro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        closeScreen();
    }
    return Form::eventFilter(watched, event);
}
